#pragma once
// The first-day conversion value ("AEO_SKAN_1" .. "AEO_SKAN_63"): derived from the play
// time of the first 24 hours after install, checked every second until those hours are
// over or 63 has been sent. A pause and the quit store the seconds played.
#include <memory>
#include <vector>

#include "engine/task/Task.h"
#include "src/analytics/actionevent/ActionEventBase.h"
#include "src/analytics/actionevent/Stopwatch.h"
#include "src/platform/IApplicationEventListener.h"

namespace analytics {

class FirstDayPlayTimeEvent final : public ActionEventBase,
                                    public platform::IApplicationEventListener,
                                    public std::enable_shared_from_this<FirstDayPlayTimeEvent> {
 public:
  static constexpr const char* kSessionTimeKey = "24SessionTime";
  static constexpr int kMaxValue = 63;

  FirstDayPlayTimeEvent();

  ActionEventType Type() const override { return ActionEventType::INST; }
  CallResponsibility Responsibility() const override { return CallResponsibility::PLATFORM; }
  std::string Key() const override;
  bool UseSendWithOnChangeValue() const override { return false; }
  foundation::TimeSpan TimeLimit() const override { return timeLimit; }
  bool UseInterpolation() const override { return true; }
  bool UseFitToAllowedPostfix() const override { return false; }
  bool UsePostfix() const override { return true; }
  const std::vector<int>& AllowedPostfixes() const override { return allowedPostfixes; }

  // Hears the app's events, starts the stopwatch and the check loop (made with std::make_shared).
  void Start() override;
  engine::Task<void> UpdatePlayTime();
  // False once the loop should end.
  bool CheckPlayTime();
  float GetTotalSeconds() const;

  // Up to 10 minutes the minutes themselves; beyond, log base 1.1 of the minutes less 14.
  static int GetPlayConversionValue(float totalSeconds);
  // The first 24 hours after install are over ("ConversionValue: <hours> : 24" logged).
  static bool FirstDayIsOver();
  // The stored seconds of earlier sessions plus `stopwatch`'s.
  static float TotalSeconds(const Stopwatch& stopwatch);
  // Stops `stopwatch`, adds what it measured to the stored seconds (saved) and zeroes it.
  static void StoreSeconds(Stopwatch& stopwatch);

  int callbackOrder() const override { return 0; }
  void OnFocusChanged(bool) override {}
  void OnPauseChanged(bool paused) override;
  // A session closed without a pause keeps its seconds too.
  void OnQuitting() override;

  Stopwatch stopwatch;
  std::vector<int> allowedPostfixes;
  foundation::TimeSpan timeLimit = foundation::TimeSpan::FromDays(1);
};

}  // namespace analytics
