#pragma once
// The one call through which the common loggers send: the analytics facade unless a
// test puts another template in (per App).
#include <memory>
#include <string>
#include <vector>

#include "src/analytics/commonlog/IAnalyticsTemplate.h"

namespace SvcModule::CommonLog {

class LogHelper {
 public:
  static void Log(const std::string& logName, const std::vector<std::string>& parameters);
  static std::shared_ptr<IAnalyticsTemplate> analyticsTemplate();
  // None: the analytics facade again.
  static void SetAnalyticsTemplate(std::shared_ptr<IAnalyticsTemplate> analyticsTemplate);
};

}  // namespace SvcModule::CommonLog
