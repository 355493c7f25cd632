#include "src/network/time/DateTimeExtension.h"

#include <limits>

namespace SvcModule::TimeUtility {

using foundation::DateTime;
using foundation::TimeSpan;

DateTime DateTimeExtension::ToDateTime(int64_t timestamp) {
  // Beyond the calendar either way the result is clamped, so the product cannot overflow.
  constexpr int64_t limit = std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond;
  if (timestamp > limit) timestamp = limit;
  if (timestamp < -limit) timestamp = -limit;
  const DateTime epoch = DateTime::FromTicks(DateTime::UnixEpochTicks, foundation::DateTimeKind::Utc);
  return epoch.AddTicks(timestamp * TimeSpan::TicksPerMillisecond);
}

int64_t DateTimeExtension::ToTimestamp(const DateTime& time) {
  return (time.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

}  // namespace SvcModule::TimeUtility
