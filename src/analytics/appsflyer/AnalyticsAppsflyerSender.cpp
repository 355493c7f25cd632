#include "src/analytics/appsflyer/AnalyticsAppsflyerSender.h"

#include <functional>

#include "sdk/attribution/AppsFlyerSdk.h"
#include "src/analytics/AnalyticsType.h"
#include "src/analytics/AppsFlyerManager.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Json.h"
#include "src/platform/PerAppState.h"

namespace analytics {
namespace {

using SvcPlatform::Diagnostics::Debugger;

struct Held {
  std::vector<std::function<void()>> beforeSendLog;
};

platform::detail::PerAppState<Held>& S() {
  static platform::detail::PerAppState<Held> s;
  return s;
}

}  // namespace

int AnalyticsAppsflyerSender::AnalyticsType() const { return APPSFLYER; }

std::string AnalyticsAppsflyerSender::GetUserProperty(const std::string& key) {
  for (const auto& [k, v] : userProperty_)
    if (k == key) return v;
  return {};
}

void AnalyticsAppsflyerSender::SetUserProperty(const std::string& key, const std::string& value) {
  for (auto& [k, v] : userProperty_)
    if (k == key) {
      v = value;
      return;
    }
  userProperty_.emplace_back(key, value);
}

EventParameters AnalyticsAppsflyerSender::MakeParamsFromValues(const std::vector<EventValue>& values) {
  return EventParameters::CreateDictFromValues(values);
}

void AnalyticsAppsflyerSender::SendLog(const std::string& eventName, const EventParameters& eventParameters) {
  EventParameters parameters = eventParameters;
  parameters.AddUserProperties(userProperty_);
  StringDict data = parameters.ToStringDictionary();
  AppsFlyerManager* manager = AppsFlyerManager::Instance();
  if (!manager || !manager->IsInitialized()) {
    S().Write([&](Held& h) { h.beforeSendLog.push_back([eventName, data] { SendLogInternal(eventName, data); }); });
    return;
  }
  auto held = S().Write([](Held& h) { return std::exchange(h.beforeSendLog, {}); });
  for (auto& send : held) send();
  SendLogInternal(eventName, data);
}

size_t AnalyticsAppsflyerSender::HeldCount() {
  return S().Read([](const Held& h) { return h.beforeSendLog.size(); });
}

void AnalyticsAppsflyerSender::SendLogInternal(const std::string& eventName, const StringDict& data) {
  sdk::attribution::AppsFlyerSdk::Shared().SendEvent(eventName, data);
  foundation::Json json = foundation::Json::object();
  for (const auto& [k, v] : data) json[k] = v;
  Debugger::Log("AnalyticsAppsflyerSender.SendLogInternal::eventName:" + eventName + ", data:" + json.dump());
}

}  // namespace analytics
