#pragma once
// One period of the periodic timer: its callbacks fire once the local time has run more
// than the period past the start of the current period, which then moves to today's
// midnight. The start is stored as "<key>_From"; before the first one it is midnight of
// the install day.
#include <functional>
#include <string>
#include <vector>

#include "src/foundation/datetime/DateTime.h"
#include "src/foundation/datetime/TimeSpan.h"

namespace analytics {

class PeriodicCondition {
 public:
  static constexpr const char* kFormat = "yyyy-MM-dd HH:mm:ss";

  PeriodicCondition(std::string key, foundation::TimeSpan period) : key(std::move(key)), Period(period) {}

  bool IsOnTime() const;
  void Check();
  void Reset();
  foundation::DateTime From() const;
  void SetFrom(const foundation::DateTime& from);
  std::string FromKey() const { return key + "_From"; }
  static foundation::DateTime InstallDate();

  std::vector<std::function<void()>> OnTimeCallback;
  const std::string key;
  const foundation::TimeSpan Period;
};

}  // namespace analytics
