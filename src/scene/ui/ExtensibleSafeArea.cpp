#include "src/scene/ui/ExtensibleSafeArea.h"

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace SvcModule::Utility {

void ExtensibleSafeArea::Start() {
  _rectTransform = engine::ui::RectTransform::Of(gameObject());
  _extensions.clear();
  for (auto* e : gameObject()->GetComponents<AbstractSafeAreaExtension>()) _extensions.emplace_back(e);
  _started = true;
  Apply();
}

void ExtensibleSafeArea::Update() {
  if (!_started) return;
  for (auto& e : _extensions)
    if (e && e->NeedUpdate()) {
      Apply();
      break;
    }
}

void ExtensibleSafeArea::Apply() {
  engine::ui::RectTransform* rt = _rectTransform.get();
  if (!rt) return;
  engine::Rect area = engine::Screen::safeArea();
  float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  if (engine::Application::isEditor() && fakeNotch) {
    area.y += h * 0.05f;
    area.height -= h * 0.1f;
  }
  for (auto& e : _extensions)
    if (e) e->ChangeSafeAreaInPixel(area);
  if (w > 0 && h > 0) {
    area.x /= w;
    area.width /= w;
    area.y /= h;
    area.height /= h;
  }
  for (auto& e : _extensions)
    if (e) e->ChangeSafeAreaInRatio(area);
  rt->SetAnchors({area.x, area.y}, {area.x + area.width, area.y + area.height});
}

}  // namespace SvcModule::Utility
