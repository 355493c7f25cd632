#include "src/network/time/TollaryTimeGetter.h"

#include "src/network/time/TimeEndpoints.h"
#include "src/network/web/WebRequestHelper.h"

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
  InvokeCancelTokenSource();
  const engine::CancellationToken token = NewCancelToken();
  const std::string url = TimeEndpoints::TimeApiUrl();
  engine::Task<Network::WebReply<std::string>> get = Network::WebRequestHelper::Get(url, RequestTimeout, token);
  const Network::WebReply<std::string> reply = co_await get;
  if (reply.error.isNetworkError() || !reply.body) co_return TimeResult{};
  const auto time = ParseDigits(*reply.body);
  if (!time) co_return TimeResult{};
  co_return TimeResult{true, *time, 0};
}

}  // namespace SvcModule::TimeUtility
