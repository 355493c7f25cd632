#include "src/analytics/actionevent/Skan.h"

#include "engine/core/App.h"
#include "engine/prefs/Prefs.h"
#include "src/analytics/actionevent/EverySecond.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/actionevent/FirstDayPlayTimeEvent.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/ApplicationEventHelper.h"

namespace analytics {
namespace {

using SvcPlatform::Diagnostics::Debugger;

struct SkanSlot final : engine::AppService {
  explicit SkanSlot(engine::App&) {}
  std::shared_ptr<Skan> skan;
};

}  // namespace

std::shared_ptr<Skan> Skan::Begin() {
  auto skan = std::make_shared<Skan>();
  Debugger::Verbose("ConversionValue: Begin");
  if (!engine::Prefs::HasKey(kConversionValueKey)) skan->SendConversionValue(0);
  engine::App::Current().Service<SkanSlot>().skan = skan;
  platform::ApplicationEventHelper::AddListener(skan);
  skan->stopwatch.Start();
  skan->UpdatePlayTime().Forget();
  return skan;
}

void Skan::SendConversionValue(int value) {
  const std::string name = "AEO_SKAN_" + std::to_string(value);
  Debugger::Verbose("ConversionValue: " + name);
  AnalyticsHelper::LogEvent(name, SKIFF | FIREBASE | APPSFLYER, {1});
}

engine::Task<void> Skan::UpdatePlayTime() {
  return EverySecond(weak_from_this(), [](Skan& self) { return self.CheckPlayTime(); });
}

bool Skan::CheckPlayTime() {
  if (FirstDayPlayTimeEvent::FirstDayIsOver()) return false;
  int value = engine::Prefs::GetInt(kConversionValueKey, 1);
  if (value >= 64) return false;
  const float total = GetTotalSeconds();
  const int cv = GetPlayConversionValue(total);
  if (cv < value) return true;
  for (;;) {
    Debugger::Verbose("SendConversionValue: " + std::to_string(value) + ", " + std::to_string(cv) + ", " +
                      InvariantNumberText(total));
    // Stored before the event leaves, as the counters do, so a restart does not repeat it.
    engine::Prefs::SetInt(kConversionValueKey, value + 1);
    engine::Prefs::Save();
    SendConversionValue(value);
    if (value >= cv || value > 62) break;
    ++value;
  }
  return true;
}

float Skan::GetTotalSeconds() const { return FirstDayPlayTimeEvent::TotalSeconds(stopwatch); }

int Skan::GetPlayConversionValue(float totalSeconds) { return FirstDayPlayTimeEvent::GetPlayConversionValue(totalSeconds); }

void Skan::OnPauseChanged(bool paused) {
  if (paused) FirstDayPlayTimeEvent::StoreSeconds(stopwatch);
  else stopwatch.Restart();
}

}  // namespace analytics
