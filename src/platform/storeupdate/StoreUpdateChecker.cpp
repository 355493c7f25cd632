#include "src/platform/storeupdate/StoreUpdateChecker.h"

#include <algorithm>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Configuration.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/AnalyticsServices.h"
#include "src/platform/FlagText.h"
#include "src/platform/PerAppState.h"
#include "src/platform/Profile.h"

namespace SvcModule::StoreUpdateBase {
namespace {

using platform::Flag;
using SvcPlatform::Diagnostics::Debugger;
using Utility::SvcVersion;

struct CheckerState {
  bool isProgressing = true;
  bool disabled = false;
  std::optional<VersionSuggestion> suggestion;
  std::shared_ptr<IStoreVersionGetter> storeVersionGetter;
  std::shared_ptr<IVersionSuggestionsGetter> versionSuggestionsGetter;
  std::shared_ptr<ISystemUpdatePopupHandler> systemUpdatePopupHandler;
  std::shared_ptr<LocalVersionGetter> localVersionGetter = std::make_shared<LocalVersionGetter>();
  std::shared_ptr<StoreUpdateChecker::CheckCompletedEvent> onCheckCompleted =
      std::make_shared<StoreUpdateChecker::CheckCompletedEvent>();
};

platform::detail::PerAppState<CheckerState>& S() {
  static platform::detail::PerAppState<CheckerState> state;
  return state;
}

template <class T>
T Get(T CheckerState::*field) {
  return S().Read([field](const CheckerState& s) { return s.*field; });
}
template <class T>
void Set(T CheckerState::*field, T value) {
  S().Write([&](CheckerState& s) { s.*field = std::move(value); });
}

// Fires `source` after `seconds` of game time, unless `stop` fires first.
engine::Task<void> CancelAfter(engine::CancellationTokenSource source, double seconds, engine::CancellationToken stop) {
  engine::Task<void> wait = engine::Delay(seconds, engine::DelayKind::Scaled, stop);
  co_await wait;
  source.Cancel();
}

std::string Joined(const std::vector<VersionSuggestion>& list) {
  std::string out;
  for (const auto& s : list) {
    if (!out.empty()) out += " | ";
    out += s.ToString();
  }
  return out;
}

// local < target <= store (the store is not asked about when developer features are
// on), the most urgent first, then the highest target; equal keys keep the list order.
std::optional<VersionSuggestion> Choose(const std::vector<VersionSuggestion>& list, const SvcVersion& local,
                                        const SvcVersion& store, bool ignoreStore) {
  std::vector<VersionSuggestion> kept;
  for (const auto& s : list) {
    const SvcVersion target = s.TargetVersion();
    if (target > local && (ignoreStore || target <= store)) kept.push_back(s);
  }
  std::stable_sort(kept.begin(), kept.end(), [](const VersionSuggestion& a, const VersionSuggestion& b) {
    if (a.GetUpdatePriority() != b.GetUpdatePriority()) return a.GetUpdatePriority() > b.GetUpdatePriority();
    return a.TargetVersion() > b.TargetVersion();
  });
  if (kept.empty()) return std::nullopt;
  return kept.front();
}

engine::Task<void> RunCheck(std::shared_ptr<IStoreVersionGetter> storeGetter,
                            std::shared_ptr<IVersionSuggestionsGetter> suggestionsGetter,
                            engine::CancellationToken stopTimer) {
  while (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    engine::Task<void> nextFrame = engine::Yield();
    co_await nextFrame;
  }
  engine::Task<float> configured =
      ConfigurationSystem::Configuration::GetAsync<float>(StoreUpdateChecker::TimeoutConfigKey, -1.0f);
  float timeout = co_await configured;
  if (timeout <= 0) timeout = StoreUpdateChecker::DefaultTimeoutSeconds;
  engine::CancellationTokenSource timeoutSource;
  CancelAfter(timeoutSource, timeout, stopTimer).Forget();
  const engine::CancellationToken token = timeoutSource.Token();

  engine::Task<SvcVersion> localTask = StoreUpdateChecker::GetLocalVersionGetter()->Get(token);
  engine::Task<SvcVersion> storeTask = storeGetter->Get(token);
  engine::Task<std::vector<VersionSuggestion>> suggestionsTask = suggestionsGetter->Get(token);
  const SvcVersion localVersion = co_await localTask;
  const SvcVersion storeVersion = co_await storeTask;
  const std::vector<VersionSuggestion> suggestions = co_await suggestionsTask;

  Debugger::Verbose("StoreUpdateChecker.Initialize After: localVersion: " + localVersion.ToString());
  Debugger::Verbose("StoreUpdateChecker.Initialize After: storeVersion: " + storeVersion.ToString());
  Debugger::Verbose("StoreUpdateChecker.Initialize After: request: " + Joined(suggestions));
  const bool cheat = platform::Profile::IsEnableCheat();
  if (cheat) Debugger::Verbose("StoreUpdateChecker IsCheat!! Store version ignored.");
  const std::optional<VersionSuggestion> chosen = Choose(suggestions, localVersion, storeVersion, cheat);
  StoreUpdateChecker::SetVersionSuggestion(chosen);
  Debugger::Verbose("StoreUpdateChecker.Initialize After: VersionSuggestion: " + (chosen ? chosen->ToString() : ""));
  StoreUpdateChecker::SetIsProgressing(false);
  StoreUpdateChecker::OnCheckCompleted().Raise(chosen);
  StoreUpdateChecker::SendLog(localVersion, storeVersion);
}

}  // namespace

engine::Task<void> StoreUpdateChecker::InitializeAsync() {
  SetIsProgressing(true);
  auto storeGetter = StoreVersionGetter();
  auto suggestionsGetter = VersionSuggestionsGetter();
  if (!storeGetter) Debugger::Warning("StoreVersionGetter is null! Please check!");
  if (!suggestionsGetter) Debugger::Warning("VersionSuggestionsGetter is null! Please check!");
  if (!storeGetter || !suggestionsGetter) {
    SetIsProgressing(false);
    co_return;
  }
  engine::CancellationTokenSource stopTimer;
  try {
    engine::Task<void> check = RunCheck(std::move(storeGetter), std::move(suggestionsGetter), stopTimer.Token());
    co_await check;
  } catch (const engine::OperationCanceledException& e) {
    Debugger::Verbose(std::string("StoreUpdateChecker Exception: ") + e.what());
  } catch (...) {
    Debugger::Error("StoreUpdateChecker Exception: " + engine::DescribeException(std::current_exception()));
  }
  stopTimer.Cancel();
}

bool StoreUpdateChecker::IsNeedUpdate() {
  return S().Read([](const CheckerState& s) { return !s.isProgressing && s.suggestion && !s.disabled; });
}

bool StoreUpdateChecker::IsNeedUpdateOnce() {
  return S().Write([](CheckerState& s) {
    if (s.disabled) return false;
    s.disabled = true;
    return !s.isProgressing && s.suggestion.has_value();
  });
}

void StoreUpdateChecker::DisableStoreUpdate() { SetDisabled(true); }

engine::Task<bool> StoreUpdateChecker::IsNeedUpdateAsync(float timeOutSeconds) {
  const double deadline = engine::Time::time() + timeOutSeconds;
  engine::WaitUntil settled([deadline] { return !IsProgressing() || engine::Time::time() >= deadline; });
  co_await settled;
  co_return GetVersionSuggestion().has_value() && !Disabled();
}

std::optional<VersionSuggestion> StoreUpdateChecker::GetVersionSuggestion() { return Get(&CheckerState::suggestion); }

void StoreUpdateChecker::AddCallback(std::function<void(std::optional<VersionSuggestion>)> onCheckCompleted) {
  if (!onCheckCompleted) return;
  if (IsProgressing()) OnCheckCompleted().Subscribe(std::move(onCheckCompleted));
  else onCheckCompleted(GetVersionSuggestion());
}

bool StoreUpdateChecker::IsAvailableSystemUpdatePopup() {
  auto handler = SystemUpdatePopupHandler();
  return handler && handler->IsAvailable();
}

void StoreUpdateChecker::ShowSystemUpdatePopup() {
  if (auto handler = SystemUpdatePopupHandler()) handler->Show().Forget();
}

engine::Task<bool> StoreUpdateChecker::IsStoreUpdated(std::function<void(bool)> result) {
  engine::Task<bool> need = IsNeedUpdateAsync(5);
  const bool answer = co_await need;
  if (result) result(answer);
  co_return answer;
}

void StoreUpdateChecker::SendLog(const SvcVersion& localVersion, const SvcVersion& storeVersion) {
  const bool needed = IsNeedUpdate();
  const VersionSuggestion s = GetVersionSuggestion().value_or(VersionSuggestion{});
  platform::AnalyticsServices::LogEvent(
      "storeupdate_custom",
      {std::string("isNeeded : ") + Flag(needed), std::string("isTimeOut : ") + Flag(IsProgressing()),
       "localVer : " + localVersion.ToString(), "storeVer : " + storeVersion.ToString(),
       "suggestVer : " + s.TargetVersion().ToString(), "suggestPriority : " + UpdatePriorityName(s.GetUpdatePriority()),
       "suggestMsg : " + s.message.value_or("")});
  const std::string appVersion = engine::Application::version();
  if (engine::Prefs::HasKey(LastVersionKey)) {
    const std::string last = engine::Prefs::GetString(LastVersionKey, "");
    platform::AnalyticsServices::LogEvent("storeupdate_didupdated", {Flag(appVersion != last), appVersion});
    engine::Prefs::DeleteKey(LastVersionKey);
  }
  if (s.GetUpdatePriority() == UpdatePriority::MustImmediately) engine::Prefs::SetString(LastVersionKey, appVersion);
}

bool StoreUpdateChecker::IsProgressing() { return Get(&CheckerState::isProgressing); }
void StoreUpdateChecker::SetIsProgressing(bool value) { Set(&CheckerState::isProgressing, value); }
bool StoreUpdateChecker::Disabled() { return Get(&CheckerState::disabled); }
void StoreUpdateChecker::SetDisabled(bool value) { Set(&CheckerState::disabled, value); }
void StoreUpdateChecker::SetVersionSuggestion(std::optional<VersionSuggestion> suggestion) {
  Set(&CheckerState::suggestion, std::move(suggestion));
}
std::shared_ptr<IStoreVersionGetter> StoreUpdateChecker::StoreVersionGetter() {
  return Get(&CheckerState::storeVersionGetter);
}
void StoreUpdateChecker::SetStoreVersionGetter(std::shared_ptr<IStoreVersionGetter> getter) {
  Set(&CheckerState::storeVersionGetter, std::move(getter));
}
std::shared_ptr<IVersionSuggestionsGetter> StoreUpdateChecker::VersionSuggestionsGetter() {
  return Get(&CheckerState::versionSuggestionsGetter);
}
void StoreUpdateChecker::SetVersionSuggestionsGetter(std::shared_ptr<IVersionSuggestionsGetter> getter) {
  Set(&CheckerState::versionSuggestionsGetter, std::move(getter));
}
std::shared_ptr<ISystemUpdatePopupHandler> StoreUpdateChecker::SystemUpdatePopupHandler() {
  return Get(&CheckerState::systemUpdatePopupHandler);
}
void StoreUpdateChecker::SetSystemUpdatePopupHandler(std::shared_ptr<ISystemUpdatePopupHandler> handler) {
  Set(&CheckerState::systemUpdatePopupHandler, std::move(handler));
}
std::shared_ptr<LocalVersionGetter> StoreUpdateChecker::GetLocalVersionGetter() {
  return Get(&CheckerState::localVersionGetter);
}
void StoreUpdateChecker::SetLocalVersionGetter(std::shared_ptr<LocalVersionGetter> getter) {
  Set(&CheckerState::localVersionGetter, std::move(getter));
}
StoreUpdateChecker::CheckCompletedEvent& StoreUpdateChecker::OnCheckCompleted() {
  return *Get(&CheckerState::onCheckCompleted);
}

}  // namespace SvcModule::StoreUpdateBase
