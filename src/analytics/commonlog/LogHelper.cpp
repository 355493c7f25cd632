#include "src/analytics/commonlog/LogHelper.h"

#include "src/analytics/commonlog/AnalyticsHelper.h"
#include "src/platform/PerAppState.h"

namespace SvcModule::CommonLog {
namespace {

struct State {
  std::shared_ptr<IAnalyticsTemplate> analyticsTemplate;
};

platform::detail::PerAppState<State>& S() {
  static platform::detail::PerAppState<State> s;
  return s;
}

}  // namespace

std::shared_ptr<IAnalyticsTemplate> LogHelper::analyticsTemplate() {
  return S().Write([](State& s) {
    if (!s.analyticsTemplate) s.analyticsTemplate = std::make_shared<AnalyticsHelper>();
    return s.analyticsTemplate;
  });
}

void LogHelper::SetAnalyticsTemplate(std::shared_ptr<IAnalyticsTemplate> analyticsTemplate) {
  S().Write([&](State& s) { s.analyticsTemplate = std::move(analyticsTemplate); });
}

void LogHelper::Log(const std::string& logName, const std::vector<std::string>& parameters) {
  analyticsTemplate()->LogEvent(logName, parameters);
}

}  // namespace SvcModule::CommonLog
