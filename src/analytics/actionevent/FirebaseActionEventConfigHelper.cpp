#include "src/analytics/actionevent/FirebaseActionEventConfigHelper.h"

#include <chrono>
#include <ctime>

#include "engine/prefs/Prefs.h"
#include "engine/task/MainThread.h"
#include "sdk/remoteconfig/RemoteConfigSdk.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/SimpleJsonConverter.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/platform/FirebaseInitializer.h"

namespace analytics {
namespace {

using sdk::remoteconfig::FetchFailureReason;
using sdk::remoteconfig::LastFetchStatus;
using sdk::remoteconfig::RemoteConfigSdk;
using sdk::remoteconfig::TaskOutcome;
using SvcPlatform::Diagnostics::Debugger;

// The SDK answers on a thread of its own; the helper's steps belong on the main thread.
template <class F>
auto OnMain(F f) {
  return [f](auto... args) { engine::MainThread::Post([f, args...] { f(args...); }); };
}

}  // namespace

int FirebaseActionEventConfigHelper::AddOnFetchComplete(FetchCompleteCallback callback) {
  return onFetchComplete_.Subscribe(std::move(callback));
}

void FirebaseActionEventConfigHelper::RemoveOnFetchComplete(int id) { onFetchComplete_.Unsubscribe(id); }

void FirebaseActionEventConfigHelper::Init() {
  Debugger::Verbose("FirebaseActionEventConfigHelper Init!");
  std::weak_ptr<FirebaseActionEventConfigHelper> weak = weak_from_this();
  platform::FirebaseInitializer::InvokeWithInitSafety([weak] {
    if (auto self = weak.lock()) self->InitWithFirebaseRemoteConfig();
  });
}

void FirebaseActionEventConfigHelper::InitWithFirebaseRemoteConfig() {
  std::weak_ptr<FirebaseActionEventConfigHelper> weak = weak_from_this();
  RemoteConfigSdk::Shared().SetDefaultsAsync({{kConfigKey, kDefaultConfig}}, OnMain([weak](TaskOutcome) {
                                               if (auto self = weak.lock()) self->FetchDataAsync();
                                             }));
}

void FirebaseActionEventConfigHelper::FetchDataAsync() {
  Debugger::Verbose("Fetching data...");
  std::weak_ptr<FirebaseActionEventConfigHelper> weak = weak_from_this();
  RemoteConfigSdk::Shared().FetchAsync(0, OnMain([weak](TaskOutcome outcome) {
                                         if (auto self = weak.lock()) self->FetchComplete(outcome);
                                       }));
}

void FirebaseActionEventConfigHelper::FetchComplete(TaskOutcome outcome) {
  switch (outcome) {
    case TaskOutcome::Canceled: Debugger::Verbose("Fetch canceled."); break;
    case TaskOutcome::Faulted: Debugger::Verbose("Fetch encountered an error."); break;
    case TaskOutcome::Completed: Debugger::Verbose("Fetch completed successfully!"); break;
  }
  auto& sdk = RemoteConfigSdk::Shared();
  const auto info = sdk.Info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Success: {
      std::weak_ptr<FirebaseActionEventConfigHelper> weak = weak_from_this();
      sdk.ActivateAsync(OnMain([weak](TaskOutcome, bool) {
        auto self = weak.lock();
        if (!self) return;
        const std::string text = RemoteConfigSdk::Shared().GetString(kConfigKey);
        Debugger::Verbose("Remote data loaded : " + text);
        self->configs_ = SafeDeserialize(text);
        engine::Prefs::SetString(kConfigKey, text);
        self->Announce();
      }));
      break;
    }
    case LastFetchStatus::Failure: {
      if (engine::Prefs::HasKey(kConfigKey)) {
        const std::string stored = engine::Prefs::GetString(kConfigKey, "");
        Debugger::Verbose("playerPrefs data loaded : " + stored);
        configs_ = SafeDeserialize(stored);
      }
      Announce();
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
        const auto until = foundation::DateTime::FromTimePoint(info.throttledEndTime, foundation::DateTimeKind::Utc);
        Debugger::Verbose("Fetch throttled until " + until.ToGeneralString());
      } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
        Debugger::Verbose("Fetch failed for unknown reason");
      }
      break;
    }
    case LastFetchStatus::Pending: Debugger::Verbose("Latest Fetch call still pending."); break;
  }
}

void FirebaseActionEventConfigHelper::Announce() {
  if (onFetchComplete_.HasSubscribers()) onFetchComplete_.Raise(*this);
}

std::vector<ActionEventConfig> FirebaseActionEventConfigHelper::SafeDeserialize(const std::string& jsonStr) {
  try {
    return foundation::SimpleJsonConverter::Deserialize<std::vector<ActionEventConfig>>(jsonStr);
  } catch (const std::exception& e) {
    Debugger::Error(std::string("fail deserialize config : ") + e.what());
    return {};
  }
}

}  // namespace analytics
