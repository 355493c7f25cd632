#include "engine/ui/RectMask2D.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

void RectMask2D::Awake() {
  RectTransform::Ensure(gameObject());
  clip_ = gameObject()->AddComponent<ClipRect>();
  UpdateClip();
}

void RectMask2D::OnEnable() {
  if (ClipRect* c = clip_.get()) c->SetEnabled(true);
}

void RectMask2D::OnDisable() {
  if (ClipRect* c = clip_.get()) c->SetEnabled(false);
}

void RectMask2D::OnDestroy() {
  if (ClipRect* c = clip_.get(); c && !gameObject()->isDestroying()) Object::Destroy(c);
}

void RectMask2D::UpdateClip() {
  ClipRect* c = clip_.get();
  RectTransform* rt = RectTransform::Of(gameObject());
  if (c && rt) c->rect = rt->rect();
}

bool RectMask2D::IsRaycastLocationValid(Vec2 screenPx, Camera* eventCamera) const {
  return RectTransformUtility::RectangleContainsScreenPoint(RectTransform::Of(gameObject()), screenPx, eventCamera);
}

}  // namespace engine::ui
