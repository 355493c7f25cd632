#include "src/analytics/AnalyticsMockSender.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "src/analytics/AnalyticsType.h"

namespace analytics {

int AnalyticsMockSender::AnalyticsType() const { return NONE; }

std::string AnalyticsMockSender::GetUserProperty(const std::string& key) {
  for (const auto& [k, v] : userProperty)
    if (k == key) return v;
  return {};
}

void AnalyticsMockSender::SetUserProperty(const std::string& key, const std::string& value) {
  auto it = std::find_if(userProperty.begin(), userProperty.end(), [&](const auto& e) { return e.first == key; });
  if (it != userProperty.end()) it->second = value;
  else userProperty.emplace_back(key, value);
}

EventParameters AnalyticsMockSender::MakeParamsFromValues(const std::vector<EventValue>& values) {
  return EventParameters::CreateDictFromValues(values);
}

void AnalyticsMockSender::SendLog(const std::string& eventName, const EventParameters& eventParameters) {
  EventParameters withProperties = eventParameters;  // the same set: what is added shows in it
  withProperties.AddUserProperties(userProperty);
  engine::Console::Log("AnalyticsMockSender.SendLog::eventName:" + eventName + ", data:" + eventParameters.ToJson());
}

}  // namespace analytics
