#include "src/network/time/CustomTimeGetter.h"

#include <exception>

#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Json.h"
#include "src/network/time/DateTimeExtension.h"

namespace SvcModule::TimeUtility {

TimeResult CustomTimeGetter::ParseBody(const std::string& body) {
  TimeResult result;
  const foundation::Json parsed = foundation::Json::parse(body, nullptr, false);
  // Not a time answer at all: the source is not what it claims, and asking it again
  // gives the same, so the attempt ends with an error instead of a retry.
  if (!parsed.is_discarded() && !parsed.is_object()) throw NotAnObject("CustomTimeGetter: the body is not a JSON object");
  try {
    const foundation::Json json = foundation::Json::parse(body);
    if (auto now = json.find("now"); now != json.end()) {
      result.time = DateTimeExtension::ToDateTime(now->get<int64_t>());
      result.success = true;
    }
    if (auto diff = json.find("diff"); diff != json.end())
      result.jumpSec = static_cast<float>(diff->get<int64_t>()) * 0.001f;
  } catch (const std::exception& e) {
    // A broken object (or no JSON at all) is a failed attempt like any other: it is retried.
    SvcPlatform::Diagnostics::Debugger::LogError(std::string("CustomTimeGetter: unusable time answer: ") + e.what());
    return TimeResult{};
  }
  return result;
}

engine::Task<TimeResult> CustomTimeGetter::GetTime() { return FetchTime(url_, RequestTimeout, &ParseBody); }

}  // namespace SvcModule::TimeUtility
