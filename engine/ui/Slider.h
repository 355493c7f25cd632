#pragma once
// A value between minValue and maxValue chosen by pressing or dragging along the
// slider: the fill rectangle grows from the start to the value and the handle sits at
// it. The pointer is read against the handle's parent rectangle (else the fill's, else
// the slider's own). With wholeNumbers the value is rounded to a whole number.
#include "engine/core/Ref.h"
#include "engine/input/UIEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, BottomToTop };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  UIEvent<float> onValueChanged;

  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  float value() const { return value_; }
  void SetValue(float v);  // announces a change
  void SetValueWithoutNotify(float v);
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  void OnEnable() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& data);
  RectTransform* Container() const;

  float value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace engine::ui
