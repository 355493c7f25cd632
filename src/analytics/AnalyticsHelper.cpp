#include "src/analytics/AnalyticsHelper.h"

#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/AnalyticsServices.h"

namespace analytics {
namespace {

struct AnalyticsState final : engine::AppService {
  explicit AnalyticsState(engine::App&) {}
  std::vector<AnalyticsHelper::Event> events;
};

}  // namespace

bool AnalyticsHelper::LogEvent(const std::string& eventName, const std::vector<std::string>& ps) {
  return LogEvent(eventName, kDefaultMask, ps);
}

bool AnalyticsHelper::LogEvent(const std::string& eventName, int analyticsType, const std::vector<std::string>& ps) {
  auto* app = engine::App::TryCurrent();
  if (!app || eventName.empty()) return false;
  SvcPlatform::Diagnostics::Debugger::Verbose("AnalyticsHelper.LogEvent : " + eventName);
  app->Service<AnalyticsState>().events.push_back({eventName, analyticsType, ps});
  return true;
}

std::vector<AnalyticsHelper::Event> AnalyticsHelper::Recorded() {
  auto* app = engine::App::TryCurrent();
  auto* s = app ? app->FindService<AnalyticsState>() : nullptr;
  return s ? s->events : std::vector<Event>{};
}

void AnalyticsHelper::BindPlatform() {
  platform::AnalyticsServices::logEvent = [](const std::string& name, int mask, const std::vector<std::string>& values) {
    return LogEvent(name, mask, values);
  };
}

}  // namespace analytics
