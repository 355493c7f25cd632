#pragma once
// The sprite toolkit's scroll bar: a thumb `thumbLength` long moving along a bar
// `barLength` long (world units) as the value goes from 0 to 1: down from the bar's
// origin for a vertical bar, right for a horizontal one. A scrollable area drives it and
// also tells it the raw fraction, which runs past 0 and 1 while the content is pulled
// past its ends.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/UIEvent.h"

namespace engine::ui {

class UIScrollbar : public Component {
 public:
  enum class Axes { XAxis, YAxis };

  Axes scrollAxes = Axes::YAxis;
  float barLength = 1;
  float thumbLength = 0.1f;
  Ref<Object> thumb;  // what moves; nothing moves without it
  UIEvent<UIScrollbar*> OnScroll;

  float value() const { return value_; }
  // Clamped to 0..1; announces a change.
  void SetValue(float v);
  void SetScrollPercentWithoutEvent(float v);
  float rawScrollPercent() const { return raw_; }
  // The fraction as it is, past the ends too; the clamped value follows without an event.
  void SetRawScrollPercent(float raw);

 protected:
  virtual void UpdateThumbPosition();

 private:
  float value_ = 0;
  float raw_ = 0;
};

}  // namespace engine::ui
