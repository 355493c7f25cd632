#include "src/analytics/AnalyticsManager.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <exception>

#include "engine/app/Application.h"
#include "engine/core/Console.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/Time.h"
#include "sdk/native/Bridge.h"
#include "src/analytics/AnalyticsType.h"
#include "src/analytics/BackupHandler.h"
#include "src/analytics/Constants.h"
#include "src/analytics/IAnalyticsRequestableSender.h"
#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/ApplicationUtil.h"
#include "src/platform/FirebaseInitializer.h"
#include "src/platform/PerAppState.h"
#include "src/platform/Profile.h"

namespace analytics {
namespace {

using platform::Platform;
using platform::Profile;
using SvcPlatform::Diagnostics::Debugger;

constexpr size_t kRecordLimit = 1024;

// What any thread may reach, under the state's lock.
struct Shared {
  std::vector<std::shared_ptr<IAnalyticsSender>> senders;  // registration order
  std::deque<AnalyticsManager::AnalyticsInfo> analyticsInfos;
  std::deque<AnalyticsManager::Recorded> recorded;
  bool tosAgreedSeen = false;  // the terms flag as the main thread last read it
  std::shared_ptr<AnalyticsManager> manager;
};

platform::detail::PerAppState<Shared>& S() {
  static platform::detail::PerAppState<Shared> s;
  return s;
}

bool OnMainThread() { return Debugger::CurrentManagedThreadId() == Debugger::mainThreadId(); }

// A sender takes an event when its channel has no bit outside the mask.
bool Matches(int senderType, int mask) { return (senderType & ~mask) == 0; }

std::string Text(float v) { return InvariantNumberText(v); }

std::string What(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

std::shared_ptr<AnalyticsManager> AnalyticsManager::Instance() {
  if (auto existing = S().Read([](const Shared& s) { return s.manager; })) return existing;
  auto made = std::make_shared<AnalyticsManager>();
  auto kept = S().Write([&](Shared& s) {
    if (!s.manager) s.manager = made;
    return s.manager;
  });
  if (kept == made && engine::App::TryCurrent()) platform::ApplicationEventHelper::AddListener(kept);
  return kept;
}

// ---- the pipeline ----

bool AnalyticsManager::ConsentBlocks() {
  if (!Platform::IsNeedTargetingAdsAgree()) return false;
  // The stored flag may only be read on the main thread; other threads go by the answer
  // the main thread saw last (not agreed until it has seen otherwise).
  if (OnMainThread()) {
    const bool agreed = Platform::IsTOSAgreed();
    S().Write([agreed](Shared& s) { s.tosAgreedSeen = agreed; });
    return !agreed;
  }
  return !S().Read([](const Shared& s) { return s.tosAgreedSeen; });
}

bool AnalyticsManager::IsOkToSendLogEvent(const std::string& eventName, int analyticsType,
                                          const EventParameters& parameters) {
  if (eventName.empty()) {
    // No channel takes an event without a name.
    Debugger::Assert(false, "AnalyticsManager.LogEvent:: eventName is empty");
    return false;
  }
  if (ConsentBlocks()) {
    Debugger::Verbose("AnalyticsManager.LogEvent:: EU/US users who don't consent can not use LogEvent : " + eventName);
    return false;
  }
  if (BackupHandler::CanOccurCrash()) {
    Debugger::Verbose(
        "AnalyticsManager.LogEvent::Stop to send a log due to a crash and backup log for Retry SendLog when restart app");
    BackupHandler::BackupLogEvent(eventName, analyticsType, parameters);
    return false;
  }
  return true;
}

std::string AnalyticsManager::CheckEventName(const std::string& eventName) {
  if (AnalyticsUtils::IsAlphanumericOrUnderscore(eventName)) return eventName;
  Debugger::Assert(false, "eventName must contain only alphanumeric or underscore, eventName : " + eventName);
  return AnalyticsUtils::Convert2AlphanumericOrUnderscore(eventName);
}

bool AnalyticsManager::LogEvent(const std::string& eventName, int analyticsType, const EventParameters& eventParameters) {
  if (!IsOkToSendLogEvent(eventName, analyticsType, eventParameters)) return false;
  try {
    Debugger::Verbose("AnalyticsManager.LogEvent: START " + eventName + ", " + AnalyticsTypeName(analyticsType));
    const std::string name = CheckEventName(eventName);
    EventParameters parameters = eventParameters;
    parameters.CheckAndConvert();

    Recorded record{name, analyticsType, {}, parameters.ToStringDictionary()};
    for (const auto& v : parameters.array()) record.values.push_back(v.ToInvariantString());
    S().Write([&](Shared& s) {
      // The latest events only: a long session must not grow without end.
      if (s.recorded.size() >= kRecordLimit) s.recorded.pop_front();
      s.recorded.push_back(std::move(record));
    });

    const bool queue = !OnMainThread();
    for (const auto& sender : Senders()) {
      try {
        if (!Matches(sender->AnalyticsType(), analyticsType)) continue;
        EventParameters copy = parameters.Build(*sender);
        if (queue) {
          S().Write([&](Shared& s) { s.analyticsInfos.push_back({sender, name, copy}); });
        } else {
          sender->SendLog(name, copy);
        }
      } catch (...) {
        Debugger::Assert(false, "LogEvent:: sender.AnalyticsType failed. " + What(std::current_exception()) + ", " +
                                    engine::Console::CurrentStackTrace());
      }
    }
    return true;
  } catch (...) {
    Debugger::Error("LogEvent::" + What(std::current_exception()) + ", " + engine::Console::CurrentStackTrace());
    return false;
  }
}

void AnalyticsManager::SetUserProperty(const std::string& key, const std::string& value, int analyticsType) {
  if (ConsentBlocks()) {
    Debugger::Verbose("AnalyticsManager.SetUserProperty:: EU/US users who don't consent can not use SetUserProperty");
    return;
  }
  std::string finalKey = key;
  if (!AnalyticsUtils::IsAlphanumericOrUnderscore(key)) {
    Debugger::Assert(false, "UserPropertyKey must contain only alphanumeric or underscore, key : " + key);
    finalKey = AnalyticsUtils::Convert2AlphanumericOrUnderscore(key);
  }
  try {
    for (const auto& sender : Senders())
      if (Matches(sender->AnalyticsType(), analyticsType)) sender->SetUserProperty(finalKey, value);
  } catch (...) {
    Debugger::Error("AnalyticsManager.SetUserProperty::" + What(std::current_exception()));
  }
}

std::string AnalyticsManager::GetUserProperty(const std::string& key, int analyticsType) {
  for (const auto& sender : Senders())
    if (Matches(sender->AnalyticsType(), analyticsType)) return sender->GetUserProperty(key);
  Debugger::Verbose("AnalyticsManager.GetUserProperty::No sender - " + key + ", analyticsType : " +
                    AnalyticsTypeName(analyticsType));
  return {};
}

bool AnalyticsManager::AddSender(std::shared_ptr<IAnalyticsSender> sender) {
  if (!sender) return false;
  const int type = sender->AnalyticsType();
  return S().Write([&](Shared& s) {
    for (const auto& known : s.senders)
      if (known->AnalyticsType() == type) return false;
    s.senders.push_back(std::move(sender));
    return true;
  });
}

bool AnalyticsManager::RemoveSender(const std::shared_ptr<IAnalyticsSender>& sender) {
  if (!sender) return false;
  const int type = sender->AnalyticsType();
  return S().Write([&](Shared& s) {
    auto it = std::find_if(s.senders.begin(), s.senders.end(), [&](const auto& k) { return k->AnalyticsType() == type; });
    if (it == s.senders.end()) return false;
    s.senders.erase(it);
    return true;
  });
}

int AnalyticsManager::SenderCount() {
  return static_cast<int>(S().Read([](const Shared& s) { return s.senders.size(); }));
}

std::vector<std::shared_ptr<IAnalyticsSender>> AnalyticsManager::Senders() {
  return S().Read([](const Shared& s) { return s.senders; });
}

void AnalyticsManager::SetLogInterval(int milliseconds) {
  for (const auto& sender : Senders())
    if (auto* r = dynamic_cast<IAnalyticsRequestableSender*>(sender.get())) r->SetInterval(milliseconds);
}

void AnalyticsManager::SetLogCountAtOnce(int count) {
  for (const auto& sender : Senders())
    if (auto* r = dynamic_cast<IAnalyticsRequestableSender*>(sender.get())) r->SetRequestCountAtOnce(count);
}

size_t AnalyticsManager::QueuedCount() {
  return S().Read([](const Shared& s) { return s.analyticsInfos.size(); });
}

std::vector<AnalyticsManager::Recorded> AnalyticsManager::RecordedEvents() {
  return S().Read([](const Shared& s) { return std::vector<Recorded>(s.recorded.begin(), s.recorded.end()); });
}

void AnalyticsManager::RestoreSavedAnalyticsInfos() {
  auto pending = S().Write([](Shared& s) { return std::exchange(s.analyticsInfos, {}); });
  for (auto& info : pending) {
    try {
      info.sender->SendLog(info.eventName, info.eventParameters);
    } catch (...) {
      Debugger::Assert(false, "LogEvent:: sender.AnalyticsType failed. " + What(std::current_exception()) + ", " +
                                  engine::Console::CurrentStackTrace());
    }
  }
}

// ---- start-up bindings ----

void AnalyticsManager::BindEvents() {
  BackupHandler::BindEvents();
  // The terms flag as it stands now, for events that other threads log early.
  ConsentBlocks();
  Platform::InitBAAS().Subscribe([] { Instance()->InitUserProperty(); });
  Platform::AddOnChangeConsentAgree(platform::OnChangeConsentAgreeEvent::Make(
      "AnalyticsManager", "OnChangeConsentAgreeEvent",
      [](platform::CONSENT type, bool agreed) { Instance()->OnChangeConsentAgreeEvent(type, agreed); }));
  Platform::AddOnCompleteInitialize(platform::OnCompleteInitializeEvent::Make(
      "AnalyticsManager", "OnCompleteInitializeEvent",
      [](platform::Progress progress) { return Instance()->OnCompleteInitializeEvent(std::move(progress)); }));
  Profile::OnSetPrefix().Subscribe([] {
    SetUserProperty(Constants::IV, Profile::InstallVersion() + Profile::InstallPrefix(), ALL);
    SetUserProperty(Constants::V, engine::Application::version() + Profile::Prefix(), ALL);
  });
}

void AnalyticsManager::InitUserProperty() {
  SetUserProperty(Constants::VID, Profile::VID(), ALL);
  SetUserProperty(Constants::IV, Profile::InstallVersion() + Profile::InstallPrefix(), ALL);
  SetUserProperty(Constants::V, engine::Application::version() + Profile::Prefix(), ALL);
}

void AnalyticsManager::OnChangeConsentAgreeEvent(platform::CONSENT type, bool agreed) {
  if (type == platform::CONSENT::TOS_Agreed) {
    S().Write([agreed](Shared& s) { s.tosAgreedSeen = agreed; });
    SetUserProperty(Constants::AGREED_TOS, agreed ? "True" : "False", ALL);
  } else {
    SetUserProperty(Constants::AGREED_AD_TARGETING, agreed ? "True" : "False", ALL);
  }
  LogEvent(Platform::ConsentKey(type), Constants::DEFAULT_ANALYTICS_TYPE, EventParameters().SetValues({agreed ? 1 : 0}));
}

engine::Task<void> AnalyticsManager::OnCompleteInitializeEvent(platform::Progress progress) {
  const auto begin = std::chrono::steady_clock::now();
  if (platform::ApplicationUtil::IsRuntimeAndroid()) {
    // The maker's plug-in answers its start-up check through the bridge; a call that fails
    // counts as the answer false.
    bool ready = true;
    try {
      sdk::native::Bridge::Enter("tollaryext.init");
    } catch (...) {
      ready = false;
    }
    if (!ready) LogEvent("TS_AsycTaskNotExist", Constants::DEFAULT_ANALYTICS_TYPE, EventParameters().SetValues({"", ""}));
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count();
  Debugger::Verbose("AnalyticsManager.OnCompleteInitializeEvent: END " + std::to_string(ms) + "ms");
  platform::Report(progress, 1);
  co_return;
}

// ---- the app's events ----

void AnalyticsManager::OnPauseChanged(bool paused) {
  isApplicationPaused_ = paused;
  if (paused) OnEndSession();
  else RestoreSavedAnalyticsInfos();
}

void AnalyticsManager::OnQuitting() {
  // What other threads logged since the last return would otherwise go with the process.
  RestoreSavedAnalyticsInfos();
  if (!isApplicationPaused_) OnEndSession();
}

void AnalyticsManager::OnEndSession() {
  Debugger::Verbose("AnalyticsManager.OnEndSession");
  Profile::SetAccumSessionTime(Profile::AccumSessionTime());
  Profile::SetAccumSessionCount(Profile::AccumSessionCount() + 1);
  Profile::SetDailySessionCount(Profile::DailySessionCount() + 1);
  LogEvent(Constants::SESSION_EVENT, Constants::DEFAULT_ANALYTICS_TYPE,
           EventParameters().SetValues({static_cast<float>(Profile::ElapseTime()), Profile::DailySessionTime(),
                                        Profile::UsedMemory(), Profile::FPS(), engine::Application::targetFrameRate()}));
  ActionEventManager::SetValue(Constants::AEO_Events::SESSION, Profile::DailySessionCount());
}

// ---- stage events ----

bool AnalyticsManager::StartStageEvent(const std::string& stage, int level) {
  const float now = static_cast<float>(engine::Time::time());
  Debugger::Verbose("AnalyticsManager.StartStageEvent: " + stage + " T: " + Text(now));
  bool result = false;
  if (loggingStageEvent_) {
    Debugger::Verbose("AnalyticsManager.StartStageEvent: exception stageEvent can only one at a time! : "
                      "Profile.LastStageName : " + Profile::LastStageName() + ",  stage : " + stage);
  } else {
    loggingStageEvent_ = true;
    if (level >= 1 && level <= Constants::MAX_FUNNEL_LEVEL)
      LogEvent(Constants::ENTER_LEVEL + std::to_string(level), Constants::DEFAULT_ANALYTICS_TYPE,
               EventParameters().SetValues({1}));
    LogEvent("level_start", FIREBASE, EventParameters().Add("level_name", stage));
    result = true;
  }
  lastPlayedLevel_ = level;
  Profile::SetLastStageName(stage);
  startTime_ = now;
  Debugger::Verbose("AnalyticsManager.StartStageEvent::finally:: Profile.LastStageName : " + Profile::LastStageName() +
                    ", Time.time : " + Text(now));
  return result;
}

bool AnalyticsManager::EndStageEvent(bool state, int /*starCount*/, float /*narrowness*/, int level) {
  const float now = static_cast<float>(engine::Time::time());
  Debugger::Verbose("AnalyticsManager.EndStageEvent:: Profile.LastStageName : " + Profile::LastStageName() +
                    " Time.time:" + Text(now) + ", elapseTime:" + Text(now - startTime_));
  if (!loggingStageEvent_) {
    Debugger::Verbose("AnalyticsManager.EndStageEvent: exception AnalyticsManager.EndStageEvent::First, call startStageEvent");
    return false;
  }
  loggingStageEvent_ = false;
  Debugger::Assert(level == lastPlayedLevel_, "level:" + std::to_string(level) + " Should be lastPlayedLevel:" +
                                                  std::to_string(lastPlayedLevel_) + "!!!");
  if (level >= 1 && level <= Constants::MAX_FUNNEL_LEVEL && state)
    LogEvent(Constants::CLEARED_LEVEL + std::to_string(level), Constants::DEFAULT_ANALYTICS_TYPE,
             EventParameters().SetValues({1}));
  LogEvent("level_end", FIREBASE, EventParameters().Add("level_name", Profile::LastStageName()));
  return true;
}

// ---- item flow ----

bool AnalyticsManager::LogItemFlow(const char* firebaseEvent, const char* event, const std::string& item, int count,
                                   int total, const std::string& where, float unitPrice) {
  if (firebaseEvent)
    LogEvent(firebaseEvent, FIREBASE,
             EventParameters().Add("virtual_currency_name", item).Add("value", static_cast<double>(count)));
  return LogEvent(event, Constants::DEFAULT_ANALYTICS_TYPE,
                  EventParameters().SetValues({item, count, total, Profile::LastStageName(), where, unitPrice}));
}

bool AnalyticsManager::LogItemUse(const std::string& item, int count, int total, const std::string& where, float unitPrice) {
  return LogItemFlow(Constants::FirRecommendEvents::SPEND_VIRTUAL_CURRENCY, Constants::IAP_Events::USE, item, count, total,
                     where, unitPrice);
}

bool AnalyticsManager::LogItemBuy(const std::string& item, int count, int total, const std::string& where, float unitPrice) {
  return LogItemFlow(nullptr, Constants::IAP_Events::BUY, item, count, total, where, unitPrice);
}

bool AnalyticsManager::LogItemEarn(const std::string& item, int count, int total, const std::string& where, float unitPrice) {
  return LogItemFlow(Constants::FirRecommendEvents::EARN_VIRTUAL_CURRENCY, Constants::IAP_Events::EARN, item, count, total,
                     where, unitPrice);
}

// ---- account deletion ----

bool AnalyticsManager::LogAccountDeleteSucceed(const std::string& /*loginBridgeToken*/) {
  // The caller's token is a credential: it goes nowhere.
  return LogEvent(Constants::ACCOUNT_DELETION, FIREBASE,
                  EventParameters::CreateFromStringDict({{"v1", "success"}, {"v2", ""}, {"v3", ""}, {"v4", ""}}));
}

bool AnalyticsManager::LogAccountDeleteFailed(const std::string& reason) {
  std::vector<std::string> parts = platform::FirebaseInitializer::SplitStrByPartLen(reason, 64);
  while (parts.size() < 3) parts.emplace_back();
  return LogEvent(Constants::ACCOUNT_DELETION, FIREBASE,
                  EventParameters::CreateFromStringDict({{"v1", "fail"}, {"v2", parts[0]}, {"v3", parts[1]}, {"v4", parts[2]}}));
}

}  // namespace analytics
