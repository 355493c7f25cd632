#include "src/analytics/commonlog/AnalyticsHelper.h"

#include "src/analytics/AnalyticsHelper.h"

namespace SvcModule::CommonLog {

void AnalyticsHelper::LogEvent(const std::string& logName, const std::vector<std::string>& parameters) {
  analytics::AnalyticsHelper::LogEvent(logName, parameters);
}

}  // namespace SvcModule::CommonLog
