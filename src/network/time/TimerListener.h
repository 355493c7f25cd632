#pragma once
// One listener of a timer type: told when the timer is added, on every pass while it runs,
// or once when it has ended.
#include <cstdint>
#include <functional>

#include "src/foundation/datetime/DateTime.h"

namespace SvcModule::TimeUtility {

enum class TimerEventType : int32_t { TimerAdded = 0, TimerRunning = 1, TimerEnd = 2 };

using TimerCallback = std::function<void(const foundation::DateTime& start, const foundation::DateTime& end)>;

struct TimerListener {
  int32_t key = 0;
  TimerEventType eventType = TimerEventType::TimerAdded;
  TimerCallback callback;
  bool isEventInvoked = false;  // a TimerEnd listener that has fired for this end
};

}  // namespace SvcModule::TimeUtility
