#pragma once
// The attribution channel (APPSFLYER). Its user properties ride along on every event
// (none is handed to the SDK as a property). Until the attribution module has started
// the SDK, sends are held in order; the first send after that releases them, oldest
// first, just before itself. Held sends are lost if the process ends first.
#include <memory>
#include <string>
#include <vector>

#include "src/analytics/IAnalyticsSender.h"

namespace analytics {

class AnalyticsAppsflyerSender final : public IAnalyticsSender {
 public:
  int AnalyticsType() const override;
  std::string GetUserProperty(const std::string& key) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;
  EventParameters MakeParamsFromValues(const std::vector<EventValue>& values) override;
  void SendLog(const std::string& eventName, const EventParameters& eventParameters) override;

  // Sends waiting for the SDK.
  static size_t HeldCount();

 private:
  static void SendLogInternal(const std::string& eventName, const StringDict& data);
  StringDict userProperty_;
};

}  // namespace analytics
