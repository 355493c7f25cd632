#pragma once
// Date texts by a custom pattern in the invariant culture ("yyyy-MM-dd HH:mm:ss" and kin).
// Tokens: yyyy yy MM M dd d HH H hh h mm m ss s tt; anything else stands for itself.
#include <string>

#include "src/foundation/datetime/DateTime.h"
#include "src/foundation/datetime/FormatException.h"

namespace SvcPlatform::Core {

class SafeConvertUtil {
 public:
  static std::string DateTimeToString(const foundation::DateTime& dateTime, const std::string& format);
  // Exact read; throws foundation::FormatException for a text of another shape.
  static foundation::DateTime StringToDateTime(const std::string& dateTimeStr, const std::string& format);
  // The same without throwing: false, result the zero date and the bad text logged.
  static bool TryStringToDateTime(const std::string& dateTimeStr, foundation::DateTime& result,
                                  const std::string& format);
};

}  // namespace SvcPlatform::Core
