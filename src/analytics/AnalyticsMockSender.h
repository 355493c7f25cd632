#pragma once
// A sender for tests of the pipeline: it takes every mask (its type is NONE), keeps its
// user properties and writes each event with them to the console.
#include <string>
#include <vector>

#include "src/analytics/IAnalyticsSender.h"

namespace analytics {

class AnalyticsMockSender final : public IAnalyticsSender {
 public:
  int AnalyticsType() const override;
  std::string GetUserProperty(const std::string& key) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;
  EventParameters MakeParamsFromValues(const std::vector<EventValue>& values) override;
  void SendLog(const std::string& eventName, const EventParameters& eventParameters) override;

  StringDict userProperty;
};

}  // namespace analytics
