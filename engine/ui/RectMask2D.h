#pragma once
// Confines everything drawn under its object to its rectangle (a scroll view's
// viewport), and lets pointers reach graphics under it only inside that rectangle.
// It keeps a clip box on the object in step with the rectangle at every interface pass.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ClipRect.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RectMask2D : public Component, public ICanvasRaycastFilter {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Brings the clip box to the rectangle; the interface pass calls it.
  void UpdateClip();
  bool IsRaycastLocationValid(Vec2 screenPx, Camera* eventCamera) const override;
  ClipRect* clip() const { return clip_.get(); }

 private:
  Ref<ClipRect> clip_;
};

}  // namespace engine::ui
