#include "src/scene/ui/IosNotchOffsetSafeAreaExtension.h"

#include "engine/app/Application.h"
#include "engine/app/Screen.h"

namespace SvcModule::Utility {

bool IosNotchOffsetSafeAreaExtension::IsNotchDevice() {
  if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) return false;
  engine::Rect area = engine::Screen::safeArea();
  float dw = area.width - static_cast<float>(engine::Screen::width());
  float dh = area.height - static_cast<float>(engine::Screen::height());
  return dw * dw + dh * dh >= 1e-10f;
}

void IosNotchOffsetSafeAreaExtension::ChangeSafeAreaInRatio(engine::Rect& safeArea) {
  if (IsNotchDevice() || (engine::Application::isEditor() && fakeDevice)) ChangeOffset(safeArea);
}

void IosNotchOffsetSafeAreaExtension::ChangeOffset(engine::Rect& safeArea) const {
  // Each edge moves by itself: the bottom one drags y, the top one only the height.
  safeArea.y += bottomRatioOffset;
  safeArea.height -= bottomRatioOffset;
  safeArea.height += topRatioOffset;
}

}  // namespace SvcModule::Utility
