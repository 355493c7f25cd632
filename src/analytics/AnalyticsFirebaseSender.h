#pragma once
// The analytics SDK's channel (FIREBASE). Texts longer than the SDK's 100 characters are
// cut (and asserted), 64-bit numbers go as numbers, everything else as its text. Sends
// wait for the SDK's start-up check and are dropped when it failed.
#include <memory>
#include <string>
#include <vector>

#include "src/analytics/IAnalyticsSender.h"
#include "src/platform/IApplicationEventListener.h"

namespace analytics {

class AnalyticsFirebaseSender final : public IAnalyticsSender,
                                      public platform::IApplicationEventListener,
                                      public std::enable_shared_from_this<AnalyticsFirebaseSender> {
 public:
  static constexpr int kMaxTextLength = 100;

  // Made and registered for the app's quit (order 32).
  static std::shared_ptr<AnalyticsFirebaseSender> Create();

  int AnalyticsType() const override;
  std::string GetUserProperty(const std::string& key) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;
  EventParameters MakeParamsFromValues(const std::vector<EventValue>& values) override;
  void SendLog(const std::string& eventName, const EventParameters& eventParameters) override;

  int callbackOrder() const override { return 32; }
  void OnFocusChanged(bool) override {}
  void OnPauseChanged(bool) override {}
  // Once the SDK has started: its push-token handler goes and its default app is disposed.
  void OnQuitting() override;
};

}  // namespace analytics
