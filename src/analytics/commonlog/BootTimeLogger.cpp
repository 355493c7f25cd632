#include "src/analytics/commonlog/BootTimeLogger.h"

#include <atomic>
#include <string>
#include <vector>

#include "engine/app/LoadPhases.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/EventValue.h"
#include "src/analytics/commonlog/Constants.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/PerAppState.h"
#include "src/platform/Platform.h"
#include "src/platform/Profile.h"
#include "src/scene/GameSceneEvent.h"

namespace SvcModule::CommonLog {
namespace {

using SvcPlatform::Diagnostics::Debugger;

struct State {
  bool hasEnteredFirstScene = false;
};

platform::detail::PerAppState<State>& S() {
  static platform::detail::PerAppState<State> s;
  return s;
}

// The scene event lives for the process; one subscription at a time.
std::atomic<int> subscription{0};

}  // namespace

void BootTimeLogger::RegisterEvent() {
  if (!platform::Platform::IsTOSAgreed()) return;
  Debugger::Verbose("BootTimeLogger.RegisterEvent");
  using SceneBase::GameSceneEvent;
  GameSceneEvent::UnsubscribeOnDidEnter(subscription.exchange(0));
  subscription = GameSceneEvent::SubscribeOnDidEnter([] { OnDidEnter(); });
}

int BootTimeLogger::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::BeforeSplashScreen, [] { RegisterEvent(); });
}

bool BootTimeLogger::hasEnteredFirstScene() {
  return S().Read([](const State& s) { return s.hasEnteredFirstScene; });
}

void BootTimeLogger::OnDidEnter() {
  if (!engine::App::TryCurrent() || hasEnteredFirstScene()) return;
  S().Write([](State& s) { s.hasEnteredFirstScene = true; });
  const float seconds = static_cast<float>(engine::Time::realtimeSinceStartup());
  const float session = static_cast<float>(platform::Profile::ElapseTime());
  const std::string secondsText = analytics::InvariantNumberText(seconds);
  const std::string sessionText = analytics::InvariantNumberText(session);
  Debugger::Verbose("BootTimeLogger.OnDidEnter: " + secondsText + ", " + sessionText);
  analytics::AnalyticsHelper::LogEvent(Constants::BootTimeEventName, std::vector<std::string>{secondsText, sessionText});
  engine::Prefs::SetFloat(BootTimeKey, seconds);
}

}  // namespace SvcModule::CommonLog
