#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void LayoutGroup::Awake() { RectTransform::Ensure(gameObject()); }

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(gameObject()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  for (Transform* child : transform().children()) {
    Object* o = child->gameObject();
    if (!o->activeInHierarchy()) continue;
    RectTransform* r = RectTransform::Of(o);
    if (!r || LayoutUtility::IgnoresLayout(r)) continue;
    rectChildren_.push_back(r);
  }
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  RectTransform* r = rectTransform();
  float available = r ? At(r->size(), axis) : 0;
  float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  At(totalMin_, axis) = totalMin;
  At(totalPreferred_, axis) = totalPreferred;
  At(totalFlexible_, axis) = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
  if (!rect) return;
  SetChildAlongAxis(rect, axis, pos, At(rect->sizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
  if (!rect) return;
  rect->SetAnchors({0, 1}, {0, 1});
  Vec2 sd = rect->sizeDelta();
  At(sd, axis) = size;
  rect->SetSizeDelta(sd);
  Vec2 ap = rect->anchoredPosition();
  float p = At(rect->pivot(), axis);
  At(ap, axis) = axis == 0 ? pos + size * p : -pos - size * (1 - p);
  rect->SetAnchoredPosition(ap);
}

}  // namespace engine::ui
