#pragma once
// A rectangle laid out against its parent's rectangle: anchors (fractions of the parent's
// rectangle), a pivot (fraction of its own), the pivot's offset from the anchors'
// reference point (anchoredPosition) and the size beyond what the anchors span
// (sizeDelta). The object's Transform stays the truth for position: anchoredPosition is
// kept in step with localPosition both ways, so code that moves the transform directly
// and code that sets anchoredPosition agree. When a rectangle changes, its children are
// re-placed at once against the new one.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

inline float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

class RectTransform : public Component {
 public:
  // The rectangle of `o`, or nullptr; Ensure adds one when missing.
  static RectTransform* Of(const Object* o);
  static RectTransform* Ensure(Object* o);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const;
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  // Lower-left and upper-right corners relative to the anchors.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // The size along one axis, whatever the anchors span.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // In local units, relative to the pivot: x, y of the lower-left corner, width, height.
  Rect rect() const;
  Vec2 size() const;
  // Lower-left, upper-left, upper-right, lower-right.
  void GetLocalCorners(Vec3 out[4]) const;
  void GetWorldCorners(Vec3 out[4]) const;

  // The parent's rectangle, or nullptr when the parent has none (or there is no parent).
  RectTransform* parentRect() const;

  // Re-places the transform from anchoredPosition (after a parent change the rectangle
  // did not see); the UI pass calls it on every rectangle it walks.
  void Refresh();

  void Awake() override;

 private:
  Vec2 parentSize() const;
  Vec2 AnchorReference() const;
  void Sync() const;
  void Apply();
  // Around any change of this rectangle: children take up their anchoredPosition against
  // the old rectangle first, and are re-placed against the new one after.
  void BeginChange();
  void EndChange();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 anchoredPosition_{};
  mutable Vec2 written_{};  // local x, y last written to (or read from) the transform
};

}  // namespace engine::ui
