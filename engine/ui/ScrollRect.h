#pragma once
// A view over content larger than it: dragging moves the content rectangle inside the
// viewport (its own rectangle when none is set) along the allowed axes. At the end of a
// drag the content glides on (inertia, slowing by decelerationRate per second) and,
// when Elastic, springs back within `elasticity` seconds from past the edges it was
// pulled over (resisting the pull meanwhile); Clamped never lets it past them;
// Unrestricted lets it go anywhere.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/UIEvent.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  UIEvent<Vec2> onValueChanged;  // the normalized position

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }
  RectTransform* viewRect() const;

  // 0 at the left (bottom) end of the content, 1 at the right (top) end.
  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 value);
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
  };
  void UpdateBounds();
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 position);
  void SetNormalizedPosition(float value, int axis);
  static float RubberDelta(float overStretching, float viewSize);

  Bounds viewBounds_, contentBounds_, prevViewBounds_, prevContentBounds_;
  Vec2 velocity_;
  Vec2 pointerStartLocalCursor_;
  Vec2 contentStartPosition_;
  Vec2 prevPosition_;
  bool dragging_ = false;
  bool havePrev_ = false;
};

}  // namespace engine::ui
