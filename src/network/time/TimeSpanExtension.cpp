#include "src/network/time/TimeSpanExtension.h"

#include <cstdlib>

#include "src/foundation/ext/StringFormat.h"

namespace SvcModule::TimeUtility {
namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

std::string TwoDigits(int v) {
  std::string digits = std::to_string(std::abs(v));
  if (digits.size() < 2) digits.insert(0, 1, '0');
  return (v < 0 ? "-" : "") + digits;
}

}  // namespace

std::string TimeSpanExtension::ToRemainTimeText(const foundation::TimeSpan& remainTime,
                                                const std::string& localizedDayFormat,
                                                const std::string& localizedEndTimeText) {
  if (remainTime.Days() > 0)
    return Utility::StringFormat::Format(localizedDayFormat, {std::to_string(remainTime.Days() + 1)});
  if (!IsBlank(localizedEndTimeText) && remainTime.TotalSeconds() <= 0) return localizedEndTimeText;
  return TwoDigits(remainTime.Hours()) + ":" + TwoDigits(remainTime.Minutes()) + ":" + TwoDigits(remainTime.Seconds());
}

}  // namespace SvcModule::TimeUtility
