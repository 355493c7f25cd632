#include "src/analytics/actionevent/FirstDayPlayTimeEvent.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/Prefs.h"
#include "src/analytics/actionevent/EverySecond.h"
#include "src/analytics/Constants.h"
#include "src/analytics/EventValue.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/Profile.h"

namespace analytics {

using SvcPlatform::Diagnostics::Debugger;

FirstDayPlayTimeEvent::FirstDayPlayTimeEvent() {
  for (int i = 1; i <= kMaxValue; ++i) allowedPostfixes.push_back(i);
}

std::string FirstDayPlayTimeEvent::Key() const { return Constants::AEO_Events::FIRSTDAY_PLAY_TIME; }

void FirstDayPlayTimeEvent::Start() {
  platform::ApplicationEventHelper::AddListener(shared_from_this());
  stopwatch.Start();
  UpdatePlayTime().Forget();
}

engine::Task<void> FirstDayPlayTimeEvent::UpdatePlayTime() {
  return EverySecond(weak_from_this(), [](FirstDayPlayTimeEvent& self) { return self.CheckPlayTime(); });
}

bool FirstDayPlayTimeEvent::FirstDayIsOver() {
  const double hours = (foundation::DateTime::UtcNow() - platform::Profile::InstallTime().ToUniversalTime()).TotalHours();
  if (hours <= 24) return false;
  Debugger::Verbose("ConversionValue: " + InvariantNumberText(hours) + " : 24");
  return true;
}

bool FirstDayPlayTimeEvent::CheckPlayTime() {
  if (FirstDayIsOver()) return false;
  const int next = Value() + 1;
  if (next > kMaxValue) return false;
  const float total = GetTotalSeconds();
  const int cv = GetPlayConversionValue(total);
  if (cv < next) return true;
  for (int i = next; i <= std::min(cv, kMaxValue); ++i) {
    Debugger::Verbose("SendConversionValue: " + std::to_string(i) + ", " + std::to_string(cv) + ", " +
                      InvariantNumberText(total));
    SetValue(i);
  }
  return true;
}

float FirstDayPlayTimeEvent::TotalSeconds(const Stopwatch& stopwatch) {
  return engine::Prefs::GetFloat(kSessionTimeKey, 0) + static_cast<float>(stopwatch.Seconds());
}

float FirstDayPlayTimeEvent::GetTotalSeconds() const { return TotalSeconds(stopwatch); }

int FirstDayPlayTimeEvent::GetPlayConversionValue(float totalSeconds) {
  const int minutes = static_cast<int>(std::floor(totalSeconds / 60.0f));
  if (minutes <= 10) return minutes;
  const float l = static_cast<float>(std::log(static_cast<double>(minutes)) / std::log(1.100000023841858));
  return static_cast<int>(std::floor(l - 14.0f));
}

void FirstDayPlayTimeEvent::StoreSeconds(Stopwatch& stopwatch) {
  stopwatch.Stop();
  engine::Prefs::SetFloat(kSessionTimeKey, TotalSeconds(stopwatch));
  engine::Prefs::Save();
  // The stored seconds hold this stretch now; counting it again would count it twice.
  stopwatch.Reset();
}

void FirstDayPlayTimeEvent::OnPauseChanged(bool paused) {
  if (paused) StoreSeconds(stopwatch);
  else stopwatch.Restart();
}

void FirstDayPlayTimeEvent::OnQuitting() { StoreSeconds(stopwatch); }

}  // namespace analytics
