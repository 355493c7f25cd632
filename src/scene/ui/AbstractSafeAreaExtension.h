#pragma once
// A step that adjusts the safe area before a rectangle is fitted to it; the area is a
// rectangle (x, y, width, height) in pixels, then in fractions of the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace SvcModule::Utility {

class AbstractSafeAreaExtension : public engine::Component {
 public:
  // True when the area should be fitted again.
  virtual bool NeedUpdate() = 0;
  virtual void ChangeSafeAreaInPixel(engine::Rect& safeArea) = 0;
  virtual void ChangeSafeAreaInRatio(engine::Rect& safeArea) = 0;
};

}  // namespace SvcModule::Utility
