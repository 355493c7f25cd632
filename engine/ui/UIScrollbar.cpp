#include "engine/ui/UIScrollbar.h"

#include "engine/core/Object.h"

namespace engine::ui {

void UIScrollbar::SetValue(float v) {
  v = Clamp01(v);
  if (v == value_) return;
  value_ = raw_ = v;
  UpdateThumbPosition();
  OnScroll.Invoke(this);
}

void UIScrollbar::SetScrollPercentWithoutEvent(float v) {
  value_ = raw_ = Clamp01(v);
  UpdateThumbPosition();
}

void UIScrollbar::SetRawScrollPercent(float raw) {
  raw_ = raw;
  value_ = Clamp01(raw);
  UpdateThumbPosition();
}

void UIScrollbar::UpdateThumbPosition() {
  Object* t = thumb.get();
  if (!t) return;
  float travel = barLength - thumbLength;
  Vec3 p = t->transform().localPosition();
  if (scrollAxes == Axes::YAxis)
    p.y = -value_ * travel;
  else
    p.x = value_ * travel;
  t->transform().SetLocalPosition(p);
}

}  // namespace engine::ui
