#include "src/analytics/actionevent/PlayTimeEvent.h"

#include "engine/prefs/Prefs.h"
#include "src/analytics/actionevent/EverySecond.h"
#include "src/analytics/Constants.h"
#include "src/platform/ApplicationEventHelper.h"

namespace analytics {

PlayTimeEvent::PlayTimeEvent()
    : LifetimeActionEvent(Constants::AEO_Events::PLAY_TIME, CallResponsibility::PLATFORM, Steps(10, 10, 100)) {}

void PlayTimeEvent::Start() {
  platform::ApplicationEventHelper::AddListener(shared_from_this());
  stopwatch.Start();
  EverySecond(weak_from_this(), [](PlayTimeEvent& self) {
    self.UpdateValue();
    return true;
  }).Forget();
}

void PlayTimeEvent::UpdateValue() {
  const float seconds = AccumulatedPlayTime() + static_cast<float>(stopwatch.Seconds());
  SetValue(static_cast<int>(seconds / 600.0f) * 10);
}

float PlayTimeEvent::AccumulatedPlayTime() const { return engine::Prefs::GetFloat(Key() + kAccumulatedSuffix, 0); }

void PlayTimeEvent::SetAccumulatedPlayTime(float seconds) {
  engine::Prefs::SetFloat(Key() + kAccumulatedSuffix, seconds);
  engine::Prefs::Save();
}

void PlayTimeEvent::StoreSessionSeconds() {
  stopwatch.Stop();
  SetAccumulatedPlayTime(AccumulatedPlayTime() + static_cast<float>(stopwatch.Seconds()));
  // The stored seconds now hold this stretch: counting it again before the next start
  // would count it twice.
  stopwatch.Reset();
}

void PlayTimeEvent::OnPauseChanged(bool paused) {
  if (paused) StoreSessionSeconds();
  else stopwatch.Restart();
}

void PlayTimeEvent::OnQuitting() { StoreSessionSeconds(); }

}  // namespace analytics
