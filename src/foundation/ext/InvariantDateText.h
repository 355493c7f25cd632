#pragma once
// Date-time texts with a fixed shape whatever the device's language or region, so that
// what one run stores the next can read.
#include <optional>
#include <string>

#include "src/foundation/datetime/DateTime.h"

namespace foundation {

class InvariantDateText {
 public:
  // "yyyy/MM/dd HH:mm:ss" (slashes and colons, 24-hour clock, four-digit year).
  static std::string Format(const DateTime& t);
  // Exactly that shape with a valid date and time; nullopt otherwise (kind unspecified).
  static std::optional<DateTime> Parse(const std::string& text);
  // "yyyy-MM-dd": the calendar day alone.
  static std::string Day(const DateTime& t);
};

}  // namespace foundation
