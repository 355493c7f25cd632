#pragma once
// Drags a list up and down inside a window of the popup: the content's local y runs from
// 0 (its top in view) to its length less the window's height.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game::shop {

class ContentScroll : public engine::Component {
 public:
  engine::Ref<engine::Object> content;
  engine::Ref<engine::Camera> camera;
  float length = 0;      // the list's height in world units
  float viewTop = 6.6f;  // the window, in the popup's world y
  float viewBottom = -6.2f;

  float MaxOffset() const;
  void Update() override;

 private:
  bool dragging_ = false;
  float grabY_ = 0;
  float startOffset_ = 0;
};

}  // namespace game::shop
