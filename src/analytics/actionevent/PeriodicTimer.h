#pragma once
// Calls back once per period (of local time) through a main-thread loop that checks
// every 10 seconds. The conditions belong to the current App.
#include <functional>
#include <string>

#include "src/analytics/actionevent/PeriodicCondition.h"
#include "src/foundation/datetime/TimeSpan.h"

namespace analytics {

class PeriodicTimer {
 public:
  static constexpr double kCheckSeconds = 10;

  // "PC_<days>_<hours>_<minutes>".
  static std::string PeriodToKey(foundation::TimeSpan period);
  static void Add(foundation::TimeSpan period, std::function<void()> callback);
  // Starts the loop (once per App); the caller does not wait.
  static void Start();
  static void Check();
  static PeriodicCondition* Condition(const std::string& key);
};

}  // namespace analytics
