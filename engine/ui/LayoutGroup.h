#pragma once
// Base of the layout groups: places the object's active children (those with a
// rectangle that do not ignore layout) inside its rectangle less the padding, aligned by
// childAlignment, and asks its own parent for the room that takes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void Awake() override;

  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return totalMin_.x; }
  float preferredWidth() const override { return totalPreferred_.x; }
  float flexibleWidth() const override { return totalFlexible_.x; }
  float minHeight() const override { return totalMin_.y; }
  float preferredHeight() const override { return totalPreferred_.y; }
  float flexibleHeight() const override { return totalFlexible_.y; }

  RectTransform* rectTransform() const;
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

 protected:
  // Where children start along `axis`, given the room they need without padding.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // 0 (left or top), 0.5 or 1 (right or bottom).
  float GetAlignmentOnAxis(int axis) const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Anchors the child to the upper-left corner and puts its edge `pos` in from the
  // padding side along `axis`, keeping its size, or setting it too.
  static void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
  static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);

  std::vector<RectTransform*> rectChildren_;
  Vec2 totalMin_, totalPreferred_, totalFlexible_;
};

}  // namespace engine::ui
