#pragma once
// The exact, culture-neutral date text the stored-settings recorder writes and reads.
#include <optional>
#include <string>

#include "src/foundation/datetime/DateTime.h"
#include "src/foundation/datetime/FormatException.h"

namespace SvcModule::Utility {

class DateTimeExtension {
 public:
  static constexpr const char* ExactFormat = "yyyy-MM-dd HH:mm:ss";

  // "yyyy-MM-dd HH:mm:ss", e.g. 2024-03-09 07:05:00, whatever the device's language.
  static std::string ToExactString(const foundation::DateTime& date);
  // Reads exactly that shape (kind unspecified); anything else throws FormatException,
  // an absent text std::invalid_argument.
  static foundation::DateTime ToExactDateTime(const std::optional<std::string>& str);
  // As above, but a text of another shape (or none) gives the zero date-time.
  static foundation::DateTime ToExactDateTimeOrDefault(const std::optional<std::string>& str);
  // The non-throwing reader behind both.
  static std::optional<foundation::DateTime> TryExactDateTime(const std::string& str);
};

}  // namespace SvcModule::Utility
