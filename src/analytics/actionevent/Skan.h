#pragma once
// The first-day conversion value sent straight to the facade, without the counter
// framework: "AEO_SKAN_<n>" with mask 13, the next value to send kept as
// "ConversionValue". It shares the first-day play seconds with FirstDayPlayTimeEvent.
// Nothing in the game begins it.
#include <memory>

#include "engine/task/Task.h"
#include "src/analytics/actionevent/Stopwatch.h"
#include "src/platform/IApplicationEventListener.h"

namespace analytics {

class Skan final : public platform::IApplicationEventListener, public std::enable_shared_from_this<Skan> {
 public:
  static constexpr const char* kConversionValueKey = "ConversionValue";

  // Makes one for the current App and starts its loop.
  static std::shared_ptr<Skan> Begin();

  void SendConversionValue(int value);
  engine::Task<void> UpdatePlayTime();
  bool CheckPlayTime();
  float GetTotalSeconds() const;
  static int GetPlayConversionValue(float totalSeconds);

  int callbackOrder() const override { return 0; }
  void OnFocusChanged(bool) override {}
  void OnPauseChanged(bool paused) override;
  void OnQuitting() override {}

  Stopwatch stopwatch;
};

}  // namespace analytics
