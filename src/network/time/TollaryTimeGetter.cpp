#include "src/network/time/TollaryTimeGetter.h"

#include "src/network/time/TimeEndpoints.h"

namespace SvcModule::TimeUtility {

using foundation::DateTime;

std::optional<DateTime> TollaryTimeGetter::ParseDigits(const std::string& body) {
  if (body.size() != 14) return std::nullopt;
  for (char c : body)
    if (c < '0' || c > '9') return std::nullopt;
  auto part = [&body](size_t at, size_t length) { return std::stoi(body.substr(at, length)); };
  const int year = part(0, 4), month = part(4, 2), day = part(6, 2);
  const int hour = part(8, 2), minute = part(10, 2), second = part(12, 2);
  if (!DateTime::IsValid(year, month, day, hour, minute, second)) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second, foundation::DateTimeKind::Utc);
}

engine::Task<TimeResult> TollaryTimeGetter::GetTime() {
  return FetchTime(TimeEndpoints::TimeApiUrl(), RequestTimeout, [](const std::string& body) {
    const auto time = ParseDigits(body);
    return time ? TimeResult{true, *time, 0} : TimeResult{};
  });
}

}  // namespace SvcModule::TimeUtility
