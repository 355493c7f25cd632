#pragma once
// A source of the current time for the trusted clock.
#include "engine/task/Task.h"
#include "src/foundation/datetime/DateTime.h"

namespace SvcModule::TimeUtility {

struct TimeResult {
  bool success = false;
  foundation::DateTime time;  // UTC; the zero date on most failures
  float jumpSec = 0;          // the developer jump the source sent
};

class ITimeGetter {
 public:
  virtual ~ITimeGetter() = default;
  virtual engine::Task<TimeResult> GetTime() = 0;
};

}  // namespace SvcModule::TimeUtility
