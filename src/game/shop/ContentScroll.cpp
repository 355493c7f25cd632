#include "src/game/shop/ContentScroll.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace game::shop {

float ContentScroll::MaxOffset() const { return std::max(0.0f, length - (viewTop - viewBottom)); }

void ContentScroll::Update() {
  engine::Object* list = content.get();
  engine::Camera* cam = camera.get();
  if (!list || !cam) return;
  const float y = cam->ScreenToWorldPoint(engine::Input::mousePosition()).y;
  if (engine::Input::GetMouseButtonDown(0) && y <= viewTop && y >= viewBottom) {
    dragging_ = true;
    grabY_ = y;
    startOffset_ = list->transform().localPosition().y;
  }
  if (!engine::Input::GetMouseButton(0)) dragging_ = false;
  if (!dragging_) return;
  engine::Vec3 at = list->transform().localPosition();
  at.y = std::clamp(startOffset_ + (y - grabY_), 0.0f, MaxOffset());
  list->transform().SetLocalPosition(at);
}

}  // namespace game::shop
