#include "src/network/time/CustomTimeGetter.h"

#include <exception>

#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Json.h"
#include "src/network/time/DateTimeExtension.h"
#include "src/network/web/WebRequestHelper.h"

namespace SvcModule::TimeUtility {

TimeResult CustomTimeGetter::ParseBody(const std::string& body) {
  TimeResult result;
  try {
    const foundation::Json json = foundation::Json::parse(body);
    if (!json.is_object()) throw std::invalid_argument("the body is not a JSON object");
    if (auto now = json.find("now"); now != json.end()) {
      result.time = DateTimeExtension::ToDateTime(now->get<int64_t>());
      result.success = true;
    }
    if (auto diff = json.find("diff"); diff != json.end())
      result.jumpSec = static_cast<float>(diff->get<int64_t>()) * 0.001f;
  } catch (const std::exception& e) {
    // A broken answer is a failed attempt like any other: it is retried.
    SvcPlatform::Diagnostics::Debugger::LogError(std::string("CustomTimeGetter: unusable time answer: ") + e.what());
    return TimeResult{};
  }
  return result;
}

engine::Task<TimeResult> CustomTimeGetter::GetTime() {
  InvokeCancelTokenSource();
  const engine::CancellationToken token = NewCancelToken();
  const std::string url = url_;
  engine::Task<Network::WebReply<std::string>> get = Network::WebRequestHelper::Get(url, RequestTimeout, token);
  const Network::WebReply<std::string> reply = co_await get;
  if (reply.error.isNetworkError() || !reply.body) co_return TimeResult{};
  co_return ParseBody(*reply.body);
}

}  // namespace SvcModule::TimeUtility
