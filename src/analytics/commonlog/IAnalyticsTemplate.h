#pragma once
// Where the common logs send their events: a name and texts, in order.
#include <string>
#include <vector>

namespace SvcModule::CommonLog {

class IAnalyticsTemplate {
 public:
  virtual ~IAnalyticsTemplate() = default;
  virtual void LogEvent(const std::string& logName, const std::vector<std::string>& parameters) = 0;
};

}  // namespace SvcModule::CommonLog
