#include "src/network/time/TimeSpanExtension.h"

#include <cstdlib>

namespace SvcModule::TimeUtility {
namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

// "{0}" becomes the value; "{{" and "}}" are literal braces.
std::string FormatOne(const std::string& format, const std::string& value) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format.compare(i, 3, "{0}") == 0) {
      out += value;
      i += 2;
    } else if ((format[i] == '{' || format[i] == '}') && i + 1 < format.size() && format[i + 1] == format[i]) {
      out += format[i];
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

std::string TwoDigits(int v) {
  std::string digits = std::to_string(std::abs(v));
  if (digits.size() < 2) digits.insert(0, 1, '0');
  return (v < 0 ? "-" : "") + digits;
}

}  // namespace

std::string TimeSpanExtension::ToRemainTimeText(const foundation::TimeSpan& remainTime,
                                                const std::string& localizedDayFormat,
                                                const std::string& localizedEndTimeText) {
  if (remainTime.Days() > 0) return FormatOne(localizedDayFormat, std::to_string(remainTime.Days() + 1));
  if (!IsBlank(localizedEndTimeText) && remainTime.TotalSeconds() <= 0) return localizedEndTimeText;
  return TwoDigits(remainTime.Hours()) + ":" + TwoDigits(remainTime.Minutes()) + ":" + TwoDigits(remainTime.Seconds());
}

}  // namespace SvcModule::TimeUtility
