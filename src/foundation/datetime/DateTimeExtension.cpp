#include "src/foundation/datetime/DateTimeExtension.h"

#include <cstdio>
#include <stdexcept>

namespace SvcModule::Utility {
namespace {

bool Digits(const std::string& s, size_t from, size_t count, int& out) {
  int v = 0;
  for (size_t i = from; i < from + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  out = v;
  return true;
}

}  // namespace

std::string DateTimeExtension::ToExactString(const foundation::DateTime& date) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", date.Year(), date.Month(), date.Day(), date.Hour(),
                date.Minute(), date.Second());
  return buf;
}

std::optional<foundation::DateTime> DateTimeExtension::TryExactDateTime(const std::string& s) {
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return std::nullopt;
  int y, mo, d, h, mi, se;
  if (!Digits(s, 0, 4, y) || !Digits(s, 5, 2, mo) || !Digits(s, 8, 2, d) || !Digits(s, 11, 2, h) ||
      !Digits(s, 14, 2, mi) || !Digits(s, 17, 2, se))
    return std::nullopt;
  if (!foundation::DateTime::IsValid(y, mo, d, h, mi, se)) return std::nullopt;
  return foundation::DateTime(y, mo, d, h, mi, se);
}

foundation::DateTime DateTimeExtension::ToExactDateTime(const std::optional<std::string>& str) {
  if (!str) throw std::invalid_argument("DateTimeExtension.ToExactDateTime: text is null");
  auto parsed = TryExactDateTime(*str);
  if (!parsed) throw foundation::FormatException("String '" + *str + "' was not recognized as a valid DateTime.");
  return *parsed;
}

foundation::DateTime DateTimeExtension::ToExactDateTimeOrDefault(const std::optional<std::string>& str) {
  if (!str) return {};
  return TryExactDateTime(*str).value_or(foundation::DateTime());
}

}  // namespace SvcModule::Utility
