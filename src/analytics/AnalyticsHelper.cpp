#include "src/analytics/AnalyticsHelper.h"

#include "src/platform/AnalyticsServices.h"
#include "src/platform/FirebaseInitializer.h"

namespace analytics {
namespace {

AnalyticsHelper::Values FromTexts(const std::vector<std::string>& values) { return {values.begin(), values.end()}; }

}  // namespace

bool AnalyticsHelper::LogEvent(const std::string& eventName, std::initializer_list<EventValue> values) {
  return LogEvent(eventName, kDefaultMask, Values(values));
}

bool AnalyticsHelper::LogEvent(const std::string& eventName, const Values& values) {
  return LogEvent(eventName, kDefaultMask, values);
}

bool AnalyticsHelper::LogEvent(const std::string& eventName, const std::vector<std::string>& values) {
  return LogEvent(eventName, kDefaultMask, FromTexts(values));
}

bool AnalyticsHelper::LogEvent(const std::string& eventName, int analyticsType, std::initializer_list<EventValue> values) {
  return LogEvent(eventName, analyticsType, Values(values));
}

bool AnalyticsHelper::LogEvent(const std::string& eventName, int analyticsType, const Values& values) {
  return AnalyticsManager::LogEvent(eventName, analyticsType, EventParameters().SetValues(values));
}

bool AnalyticsHelper::LogEvent(const std::string& eventName, int analyticsType, const std::vector<std::string>& values) {
  return LogEvent(eventName, analyticsType, FromTexts(values));
}

bool AnalyticsHelper::LogEvent(const std::string& eventName, int analyticsType, const StringDict& namedValues) {
  return AnalyticsManager::LogEvent(eventName, analyticsType, EventParameters::CreateFromStringDict(namedValues));
}

bool AnalyticsHelper::LogEvent(const std::string& eventName, int analyticsType, const EventParameters& eventParameters) {
  return AnalyticsManager::LogEvent(eventName, analyticsType, eventParameters);
}

void AnalyticsHelper::SetUserProperty(const std::string& key, const std::string& value) {
  AnalyticsManager::SetUserProperty(key, value, ALL);
}

std::string AnalyticsHelper::GetUserProperty(const std::string& key, int analyticsType) {
  return AnalyticsManager::GetUserProperty(key, analyticsType);
}

bool AnalyticsHelper::AddSender(std::shared_ptr<IAnalyticsSender> sender) { return AnalyticsManager::AddSender(std::move(sender)); }
bool AnalyticsHelper::RemoveSender(const std::shared_ptr<IAnalyticsSender>& sender) {
  return AnalyticsManager::RemoveSender(sender);
}
int AnalyticsHelper::SenderCount() { return AnalyticsManager::SenderCount(); }
void AnalyticsHelper::SetLogInterval(int milliseconds) { AnalyticsManager::SetLogInterval(milliseconds); }
void AnalyticsHelper::SetLogCountAtOnce(int count) { AnalyticsManager::SetLogCountAtOnce(count); }

bool AnalyticsHelper::LogItemUse(const std::string& item, int count, int total, const std::string& where, float unitPrice) {
  return analyticsManager()->LogItemUse(item, count, total, where, unitPrice);
}
bool AnalyticsHelper::LogItemBuy(const std::string& item, int count, int total, const std::string& where, float unitPrice) {
  return analyticsManager()->LogItemBuy(item, count, total, where, unitPrice);
}
bool AnalyticsHelper::LogItemEarn(const std::string& item, int count, int total, const std::string& where, float unitPrice) {
  return analyticsManager()->LogItemEarn(item, count, total, where, unitPrice);
}

bool AnalyticsHelper::StartStageEvent(const std::string& stage, int level) {
  return analyticsManager()->StartStageEvent(stage, level);
}
bool AnalyticsHelper::EndStageEvent(bool state, int starCount, float narrowness, int level) {
  return analyticsManager()->EndStageEvent(state, starCount, narrowness, level);
}

bool AnalyticsHelper::LogAccountDeleteSucceed(const std::string& loginBridgeToken) {
  return analyticsManager()->LogAccountDeleteSucceed(loginBridgeToken);
}
bool AnalyticsHelper::LogAccountDeleteFailed(const std::string& reason) {
  return analyticsManager()->LogAccountDeleteFailed(reason);
}

std::vector<std::string> AnalyticsHelper::SplitStrByPartLen(const std::string& text, int partLen) {
  return platform::FirebaseInitializer::SplitStrByPartLen(text, partLen);
}

std::vector<AnalyticsHelper::Event> AnalyticsHelper::Recorded() {
  std::vector<Event> out;
  for (auto& r : AnalyticsManager::RecordedEvents()) out.push_back({r.name, r.mask, r.values, r.named});
  return out;
}

void AnalyticsHelper::BindPlatform() {
  platform::AnalyticsServices::logEvent = [](const std::string& name, int mask, const std::vector<std::string>& values) {
    return LogEvent(name, mask, values);
  };
}

}  // namespace analytics
