#pragma once
// English relative-time texts and the start of a week.
#include <string>

#include "src/foundation/datetime/DateTime.h"

namespace Tollary {

class DateTimeHelper {
 public:
  // Against the current universal time, by tick count: "Yesterday", "5 Minutes Ago", "In 2 Years"...
  static std::string GetFriendlyRelativeTime(const foundation::DateTime& dateTime);
  // The span form of (local now - input).
  static std::string ToRelativeDate(const foundation::DateTime& input);
  // "Seconds", "1 Min", "3 Hrs", "a Month"...; " from Now" for a negative span.
  static std::string ToRelativeDate(const foundation::TimeSpan& oSpan);
  // Midnight of the latest day on or before dt that is startOfWeek.
  static foundation::DateTime StartOfWeek(const foundation::DateTime& dt, foundation::DayOfWeek startOfWeek);
};

}  // namespace Tollary
