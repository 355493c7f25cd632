#pragma once
// Holds that open the cheat pad: a detector raises onGestureAccepted once per hold, on
// the first frame at which the hold has lasted longer than gestureSecond of real time
// (unscaled, so a slowed or sped-up game does not change it).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/input/UIEvent.h"

namespace platform {

class BaseGestureDetector : public engine::Component {
 public:
  float gestureSecond = 0.5f;
  engine::UIEvent<> onGestureAccepted;
  float gestureElapsed = 0;
  bool gestureAccepted = false;

  void Update() override;

 protected:
  virtual bool HasGestureInput() const = 0;
};

// More than gestureTouchCount fingers on the screen.
class MultiTouchGestureDetector : public BaseGestureDetector {
 public:
  int32_t gestureTouchCount = 2;

 protected:
  bool HasGestureInput() const override;
};

// The secondary mouse button held.
class RightClickGestureDetector : public BaseGestureDetector {
 protected:
  bool HasGestureInput() const override;
};

}  // namespace platform
