#pragma once
// Milliseconds since 1970-01-01 00:00:00 and back.
#include <cstdint>

#include "src/foundation/datetime/DateTime.h"

namespace SvcModule::TimeUtility {

class DateTimeExtension {
 public:
  // 1970-01-01 00:00:00 (UTC) plus `timestamp` milliseconds, clamped to the calendar.
  static foundation::DateTime ToDateTime(int64_t timestamp);
  // The milliseconds from 1970-01-01 00:00:00 to `time`, truncated toward zero.
  static int64_t ToTimestamp(const foundation::DateTime& time);
};

}  // namespace SvcModule::TimeUtility
