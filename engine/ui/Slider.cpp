#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, false);
  UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::Clamp(float v) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  const float next = Clamp(v);
  if (next == value_) {
    UpdateVisuals();
    return;
  }
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
}

void Slider::UpdateVisuals() {
  const int axis = direction == Direction::LeftToRight ? 0 : 1;
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Vec2 max = fill->anchorMax();
    At(max, axis) = n;
    Vec2 min = fill->anchorMin();
    At(min, axis) = 0;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 min = handle->anchorMin(), max = handle->anchorMax();
    At(min, axis) = n;
    At(max, axis) = n;
    handle->SetAnchors(min, max);
  }
}

RectTransform* Slider::Container() const {
  if (RectTransform* h = handleRect.get(); h && h->parentRect()) return h->parentRect();
  if (RectTransform* f = fillRect.get(); f && f->parentRect()) return f->parentRect();
  return RectTransform::Of(gameObject());
}

void Slider::UpdateDrag(const PointerEventData& data) {
  RectTransform* area = Container();
  Vec2 local;
  if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, data.position, data.pressEventCamera(),
                                                                          local))
    return;
  const Rect r = area->rect();
  const int axis = direction == Direction::LeftToRight ? 0 : 1;
  const float start = axis == 0 ? r.x : r.y;
  const float length = axis == 0 ? r.width : r.height;
  if (length <= 0) return;
  SetNormalizedValue((At(local, axis) - start) / length);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data) {
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  UpdateDrag(data);
}

}  // namespace engine::ui
