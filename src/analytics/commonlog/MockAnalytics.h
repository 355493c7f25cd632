#pragma once
// A template that sends nothing and keeps the last call (for tests of the loggers).
#include <string>
#include <vector>

#include "src/analytics/commonlog/IAnalyticsTemplate.h"

namespace SvcModule::CommonLog {

class MockAnalytics final : public IAnalyticsTemplate {
 public:
  struct LastLog {
    std::string logName;
    std::vector<std::string> parameters;
  };
  void LogEvent(const std::string& logName, const std::vector<std::string>& parameters) override {
    lastLog = {logName, parameters};
  }
  LastLog lastLog;
};

}  // namespace SvcModule::CommonLog
