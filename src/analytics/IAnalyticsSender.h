#pragma once
// One analytics channel. The pipeline calls it on the main thread only.
#include <string>
#include <vector>

#include "src/analytics/EventParameters.h"
#include "src/analytics/EventValue.h"

namespace analytics {

class IAnalyticsSender {
 public:
  virtual ~IAnalyticsSender() = default;
  // The channel bit (ANALYTICS_TYPE); two senders of one type cannot both be registered.
  virtual int AnalyticsType() const = 0;
  virtual std::string GetUserProperty(const std::string& key) = 0;
  virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
  // How this channel names an event's positional values.
  virtual EventParameters MakeParamsFromValues(const std::vector<EventValue>& values) = 0;
  virtual void SendLog(const std::string& eventName, const EventParameters& eventParameters) = 0;
};

}  // namespace analytics
