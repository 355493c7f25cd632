#pragma once
// The common logs' way to the analytics facade: the texts go as positional values, so
// every common log reaches the default senders (event log, Firebase) as "v1".."vN".
#include "src/analytics/commonlog/IAnalyticsTemplate.h"

namespace SvcModule::CommonLog {

class AnalyticsHelper final : public IAnalyticsTemplate {
 public:
  void LogEvent(const std::string& logName, const std::vector<std::string>& parameters) override;
};

}  // namespace SvcModule::CommonLog
