#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {


void ScrollRect::Awake() { RectTransform::Ensure(gameObject()); }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return RectTransform::Of(gameObject());
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize == 0) return 0;
  float sign = overStretching < 0 ? -1.0f : 1.0f;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  if (!view) return;
  Rect vr = view->rect();
  viewBounds_ = {{vr.x, vr.y}, {vr.xMax(), vr.yMax()}};
  RectTransform* c = content.get();
  if (!c) {
    contentBounds_ = {};
    return;
  }
  Vec3 corners[4];
  c->GetWorldCorners(corners);
  Affine2D toView = view->transform().WorldToLocal();
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 hi{-lo.x, -lo.y};
  for (const Vec3& w : corners) {
    Vec2 p = toView.Apply(w).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view acts as if it filled the view, placed by its pivot.
  Vec2 size = hi - lo, centre = (lo + hi) * 0.5f, excess = viewBounds_.size() - size;
  Vec2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis)
    if (At(excess, axis) > 0) {
      At(centre, axis) -= At(excess, axis) * (At(pivot, axis) - 0.5f);
      At(size, axis) = At(viewBounds_.size(), axis);
    }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vec2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float maxOffset = At(viewBounds_.max, axis) - At(max, axis);
    float minOffset = At(viewBounds_.min, axis) - At(min, axis);
    if (minOffset < -0.001f)
      At(offset, axis) = minOffset;
    else if (maxOffset > 0.001f)
      At(offset, axis) = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 now = c->anchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!isActiveAndEnabled() || !content) return;
  UpdateBounds();
  pointerStartLocalCursor_ = {};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position, data.pressEventCamera(),
                                                           pointerStartLocalCursor_);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position, data.pressEventCamera(),
                                                                local))
    return;
  UpdateBounds();
  Vec2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  Vec2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  float dt = static_cast<float>(Time::unscaledDeltaTime());
  Vec2 offset = CalculateOffset({});
  if (dt > 0 && !dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = At(velocity_, axis);
        At(position, axis) = SmoothDamp(At(c->anchoredPosition(), axis), At(c->anchoredPosition(), axis) + At(offset, axis),
                                        speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, axis) = speed;
      } else if (inertia) {
        At(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
        At(position, axis) += At(velocity_, axis) * dt;
      } else {
        At(velocity_, axis) = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    Vec2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vec2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
  }
  Vec2 now = c->anchoredPosition();
  bool moved = !havePrev_ || now != prevPosition_ || viewBounds_.min != prevViewBounds_.min ||
               viewBounds_.max != prevViewBounds_.max || contentBounds_.min != prevContentBounds_.min ||
               contentBounds_.max != prevContentBounds_.max;
  if (moved && havePrev_) onValueChanged.Invoke(normalizedPosition());
  prevPosition_ = now;
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  havePrev_ = true;
}

Vec2 ScrollRect::normalizedPosition() {
  UpdateBounds();
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    if (hidden <= 0) {
      At(out, axis) = At(viewBounds_.min, axis) > At(contentBounds_.min, axis) ? 1.0f : 0.0f;
      continue;
    }
    At(out, axis) = (At(viewBounds_.min, axis) - At(contentBounds_.min, axis)) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
  float wantMin = At(viewBounds_.min, axis) - value * hidden;
  Vec3 local = c->transform().localPosition();
  float now = axis == 0 ? local.x : local.y;
  float next = now + wantMin - At(contentBounds_.min, axis);
  if (std::fabs(now - next) > 0.01f) {
    if (axis == 0)
      local.x = next;
    else
      local.y = next;
    c->transform().SetLocalPosition(local);
    At(velocity_, axis) = 0;
    UpdateBounds();
  }
}

}  // namespace engine::ui
