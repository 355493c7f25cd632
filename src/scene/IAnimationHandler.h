#pragma once
// A popup's show and hide animations. The popup stack runs CoShowAnimation after the popup
// has entered and CoHideAnimation before it leaves, and waits for each to end. Implemented
// by a component on the popup object; the routines are started on that component, so they
// die with it.
#include "engine/routine/Routine.h"

namespace scene {

class IAnimationHandler {
 public:
  virtual ~IAnimationHandler() = default;
  virtual engine::Routine CoShowAnimation() = 0;
  virtual engine::Routine CoHideAnimation() = 0;
};

}  // namespace scene
