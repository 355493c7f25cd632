#pragma once
// The remaining-time text of countdowns.
#include <string>

#include "src/foundation/datetime/TimeSpan.h"

namespace SvcModule::TimeUtility {

class TimeSpanExtension {
 public:
  // Whole days above 0: `localizedDayFormat` with {0} as the days + 1 (so 1 day 2 hours
  // shows 2). Else, with a non-blank end text and nothing left: the end text. Else
  // "HH:mm:ss" of the span's hour, minute and second parts.
  static std::string ToRemainTimeText(const foundation::TimeSpan& remainTime, const std::string& localizedDayFormat,
                                      const std::string& localizedEndTimeText);
};

}  // namespace SvcModule::TimeUtility
