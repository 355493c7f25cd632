#include "src/platform/cheatpad/GestureDetector.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace platform {

void BaseGestureDetector::Update() {
  if (HasGestureInput()) {
    gestureElapsed += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (gestureAccepted) return;
  } else {
    gestureAccepted = false;
    gestureElapsed = 0;
  }
  if (gestureElapsed > gestureSecond) {
    gestureAccepted = true;
    onGestureAccepted.Invoke();
  }
}

bool MultiTouchGestureDetector::HasGestureInput() const { return engine::Input::touchCount() > gestureTouchCount; }

bool RightClickGestureDetector::HasGestureInput() const { return engine::Input::GetMouseButton(1); }

}  // namespace platform
