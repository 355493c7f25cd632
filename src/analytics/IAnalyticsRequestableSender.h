#pragma once
// A sender that dispatches its events in rounds.
namespace analytics {

class IAnalyticsRequestableSender {
 public:
  virtual ~IAnalyticsRequestableSender() = default;
  virtual void SetInterval(int milliseconds) = 0;         // between dispatch rounds
  virtual void SetRequestCountAtOnce(int count) = 0;      // records per round
};

}  // namespace analytics
