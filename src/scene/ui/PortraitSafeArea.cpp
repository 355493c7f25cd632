#include "src/scene/ui/PortraitSafeArea.h"

#include "engine/app/Screen.h"

namespace SvcModule::Utility {

bool PortraitSafeArea::NeedUpdate() {
  int w = engine::Screen::width(), h = engine::Screen::height();
  if (w == previousWidth && h == previousHeight) return false;
  previousWidth = w;
  previousHeight = h;
  return true;
}

void PortraitSafeArea::ChangeSafeAreaInRatio(engine::Rect& safeArea) {
  float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  if (!(h > 0) || !(maxScreenHeight > 0)) return;
  float a = w / h, m = maxScreenWidth / maxScreenHeight;
  if (a <= m) return;
  float cut = (a - m) / a;
  safeArea.x += cut / 2;
  safeArea.width -= cut;
}

}  // namespace SvcModule::Utility
