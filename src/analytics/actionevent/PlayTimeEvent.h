#pragma once
// Play time since install in whole minutes, rounded down to tens ("AEO_PTIME", thresholds
// 10 .. 100 minutes), updated every second from the stored seconds of earlier sessions
// and this session's stopwatch. A pause and the quit store this session's seconds.
#include <memory>

#include "src/analytics/actionevent/LifetimeActionEvent.h"
#include "src/analytics/actionevent/Stopwatch.h"
#include "src/platform/IApplicationEventListener.h"

namespace analytics {

class PlayTimeEvent final : public LifetimeActionEvent,
                            public platform::IApplicationEventListener,
                            public std::enable_shared_from_this<PlayTimeEvent> {
 public:
  static constexpr const char* kAccumulatedSuffix = "_Accumultated";

  PlayTimeEvent();

  // Hears the app's events, starts the stopwatch and the one-second loop (made with
  // std::make_shared).
  void Start() override;
  void UpdateValue();
  float AccumulatedPlayTime() const;
  void SetAccumulatedPlayTime(float seconds);  // saves

  int callbackOrder() const override { return 0; }
  void OnFocusChanged(bool) override {}
  void OnPauseChanged(bool paused) override;
  // A session closed without a pause (the desktop's window) keeps its seconds too.
  void OnQuitting() override;

  Stopwatch stopwatch;

 private:
  void StoreSessionSeconds();
};

}  // namespace analytics
