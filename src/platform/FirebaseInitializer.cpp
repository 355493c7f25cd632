#include "src/platform/FirebaseInitializer.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <utility>

#include "engine/app/LoadPhases.h"
#include "engine/core/ExceptionText.h"
#include "engine/prefs/Prefs.h"
#include "engine/task/MainThread.h"
#include "sdk/messaging/MessagingSdk.h"
#include "sdk/native/AndroidPermission.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/foundation/datetime/DateTimeExtension.h"
#include "src/foundation/datetime/Utf8.h"
#include "src/platform/AnalyticsServices.h"
#include "src/platform/ApplicationUtil.h"
#include "src/platform/PerAppState.h"
#include "src/platform/Platform.h"
#include "src/platform/Profile.h"
#include "src/platform/native/NativeInterface.h"

namespace platform {
namespace {

using foundation::DateTime;
using SvcModule::Utility::DateTimeExtension;
using SvcPlatform::Diagnostics::Debugger;
using sdk::messaging::DependencyCheckResult;
using sdk::messaging::DependencyStatus;
using sdk::messaging::Message;
using sdk::messaging::MessagingSdk;
using sdk::messaging::TokenResult;

struct State {
  std::vector<std::function<void()>> setUserPropertyAfterInit;
  std::vector<std::function<void()>> onFinishInitialize;
  bool checkAndFixedFirebase = false;
  bool finishedCheckFirebase = false;
  std::string firebaseDeviceToken;
  FirebaseType type = FirebaseType::Mock;
  int initBaasSubscription = 0;
  int pushPermissionSubscription = 0;
  int tokenSubscription = 0;
  int messageSubscription = 0;
  std::shared_ptr<FirebaseInitializer::TokenReceivedEvent> onTokenReceived =
      std::make_shared<FirebaseInitializer::TokenReceivedEvent>();
  std::shared_ptr<FirebaseInitializer::MessageReceivedEvent> onMessageReceived =
      std::make_shared<FirebaseInitializer::MessageReceivedEvent>();
};

detail::PerAppState<State>& S() {
  static detail::PerAppState<State> s;
  return s;
}

void SetUserPropertyNow(const std::string& key, const std::string& value) {
  Debugger::Verbose("FirebaseInitializer.SetUserPropertyWithInitSafety::key: " + key + ", value: " + value);
  MessagingSdk::Shared().SetUserProperty(key, value);
}

std::optional<FirebaseType> ParseType(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "mock" || text == "0") return FirebaseType::Mock;
  if (text == "implemented" || text == "1") return FirebaseType::Implemented;
  return std::nullopt;
}

void StoreTodayAsSendDate() {
  engine::Prefs::SetString(FirebaseInitializer::kTokenSendDate, DateTimeExtension::ToExactString(DateTime::Today()));
  engine::Prefs::Save();
}

FirebaseMessageArgs ToArgs(const Message& message) {
  FirebaseMessageArgs args;
  if (message.data) args.Data = *message.data;
  if (message.notification) {
    args.NotificationTitle = message.notification->title;
    args.NotificationBody = message.notification->body;
  }
  return args;
}

}  // namespace

FirebaseInitializer::TokenReceivedEvent& FirebaseInitializer::OnTokenReceived() {
  return *S().Read([](const State& s) { return s.onTokenReceived; });
}

FirebaseInitializer::MessageReceivedEvent& FirebaseInitializer::OnMessageReceived() {
  return *S().Read([](const State& s) { return s.onMessageReceived; });
}

int FirebaseInitializer::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { OnBeforeSceneLoad(); });
}

void FirebaseInitializer::OnBeforeSceneLoad() {
  const std::string text = FirebaseHelper::ImplementationType;
  std::optional<FirebaseType> parsed = ParseType(text);
  if (!parsed) Debugger::Assert(false, "FirebaseInitializer. " + text + "를 FirebaseType으로 파싱이 실패했습니다.");
  const FirebaseType type = parsed.value_or(FirebaseType::Mock);
  int init = Platform::InitBAAS().Subscribe([] { Init(); });
  int push = Platform::OnShowPushPermission().Subscribe([] {
    if (ApplicationUtil::IsAppleStore()) RegisterIOS();
    else if (ApplicationUtil::IsGoogleStore()) RegisterAndroid();
  });
  S().Write([&](State& s) {
    s.type = type;
    s.initBaasSubscription = init;
    s.pushPermissionSubscription = push;
  });
}

void FirebaseInitializer::Init() {
  foundation::TaskManager::DoNextFrame([] { CheckDependencies(); }, kCheckDelayFrames);
}

void FirebaseInitializer::CheckDependencies() {
  if (ApplicationUtil::IsGoogleStore() || ApplicationUtil::IsAmazonStore()) {
    try {
      MessagingSdk::Shared().CheckAndFixDependencies([](DependencyCheckResult result) {
        engine::MainThread::Post([result] {
          if (result.faulted && !result.invalidOperation)
            Debugger::Error("Firebase Initialize Exception(not invalid): " + result.error);
          if (!result.faulted && result.status == DependencyStatus::Available) OnSuccessInitialize();
          else OnFailInitialize();
        });
      });
    } catch (...) {
      // A check that cannot start has failed: what waits for it is dropped rather than
      // kept for the whole run.
      Debugger::Error("Firebase Initialize Exception: " + engine::DescribeException(std::current_exception()));
      OnFailInitialize();
    }
  } else if (ApplicationUtil::IsAppleStore()) {
    OnSuccessInitialize();
  } else {
    OnFailInitialize();
  }
}

void FirebaseInitializer::OnSuccessInitialize() {
  Debugger::Verbose("FirebaseInitializer.OnSuccessInitialize::");
  MessagingSdk::Shared().CreateDefaultApp();
  BindCollectionToConsent();
  if (Platform::AutoPushPermission && (ApplicationUtil::IsGoogleStore() || ApplicationUtil::IsAppleStore())) {
    if (ApplicationUtil::IsGoogleStore()) RegisterAndroid();
    else RegisterIOS();
    SendDeviceTokenDaily();
  }
  S().Write([](State& s) {
    s.checkAndFixedFirebase = true;
    s.finishedCheckFirebase = true;
  });
  MessagingSdk::Shared().SetUserId(Profile::VID());
  RunQueues();
  Debugger::Verbose("svcplatform.firebase :: Init End");
}

void FirebaseInitializer::OnFailInitialize() {
  Debugger::Verbose("FirebaseInitializer.OnFailInitialize::");
  S().Write([](State& s) {
    s.checkAndFixedFirebase = false;
    s.finishedCheckFirebase = true;
  });
  RunQueues();
  SendDeviceTokenDaily();
  Debugger::Verbose("svcplatform.firebase :: Init End");
}

void FirebaseInitializer::RunQueues() {
  auto [properties, work] = S().Write([](State& s) {
    return std::make_pair(std::exchange(s.setUserPropertyAfterInit, {}), std::exchange(s.onFinishInitialize, {}));
  });
  for (auto& item : properties) SafeInvoke(item);
  for (auto& item : work) SafeInvoke(item);
}

void FirebaseInitializer::BindCollectionToConsent() {
  // Only where consent is needed: collection follows the terms answer, then every
  // later answer of either kind. Elsewhere the SDK keeps its own default.
  if (!Platform::IsNeedTargetingAdsAgree()) return;
  MessagingSdk::Shared().SetAnalyticsCollectionEnabled(Platform::IsTOSAgreed());
  Platform::AddOnChangeConsentAgree(OnChangeConsentAgreeEvent::Make(
      "FirebaseInitializer", "OnChangeConsentAgree",
      [](CONSENT, bool isAgreed) { MessagingSdk::Shared().SetAnalyticsCollectionEnabled(isAgreed); }));
}

void FirebaseInitializer::SubscribeMessaging() {
  const bool subscribed = S().Read([](const State& s) { return s.messageSubscription != 0; });
  if (subscribed) return;
  // The SDK raises both on a thread of its own; the handlers touch the stored settings,
  // the analytics and the listeners, so they run on the main thread.
  int token = MessagingSdk::Shared().TokenReceived().Subscribe([](std::string received) {
    engine::MainThread::Post([received] { OnTokenReceivedFromSdk(received); });
  });
  int message = MessagingSdk::Shared().MessageReceived().Subscribe([](Message received) {
    FirebaseMessageArgs args = ToArgs(received);
    engine::MainThread::Post([args] { OnFIRMessageReceived(args); });
  });
  S().Write([&](State& s) {
    s.tokenSubscription = token;
    s.messageSubscription = message;
  });
}

void FirebaseInitializer::RegisterAndroid() {
  if (!ApplicationUtil::IsGoogleStore()) return;
  SubscribeMessaging();
  if (!sdk::native::AndroidPermission::HasUserAuthorizedPermission(kNotificationPermission) &&
      !engine::Prefs::HasKey(kCheckedNotiPermission) && NativeInterface::GetAndroidAPILevel() > 32) {
    sdk::native::AndroidPermission::RequestUserPermission(kNotificationPermission);
    engine::Prefs::SetInt(kCheckedNotiPermission, 1);
    engine::Prefs::Save();
  }
  if (!engine::Prefs::HasKey(kRegisteredFbmToken)) {
    engine::Prefs::SetInt(kRegisteredFbmToken, 1);
    MessagingSdk::Shared().SetTokenRegistrationOnInitEnabled(true);
    engine::Prefs::Save();
  }
}

void FirebaseInitializer::RegisterIOS() {
  if (!ApplicationUtil::IsAppleStore()) return;
  SubscribeMessaging();
  if (!engine::Prefs::HasKey(kRegisteredFbmToken)) {
    engine::Prefs::SetInt(kRegisteredFbmToken, 1);
    MessagingSdk::Shared().SetTokenRegistrationOnInitEnabled(true);
    engine::Prefs::Save();
  }
}

void FirebaseInitializer::SendDeviceTokenDaily() {
  try {
    if (Type() == FirebaseType::Mock || ApplicationUtil::IsAmazonStore()) return;
    if (engine::Prefs::HasKey(kTokenSendDate)) {
      const std::string text = engine::Prefs::GetString(kTokenSendDate, "");
      // A date that does not read is as good as none: reporting once more does no harm,
      // never reporting again would.
      if (std::optional<DateTime> sent = DateTimeExtension::TryExactDateTime(text)) {
        Debugger::Verbose("FirebaseInitializer.SendDeviceTokenDaily: senddate: " + text);
        if ((DateTime::Today() - sent->Date()).Days() == 0) return;
      } else {
        Debugger::Warning("FirebaseInitializer.SendDeviceTokenDaily: senddate does not read, treated as none: " + text);
      }
    }
    Debugger::Verbose("FirebaseInitializer.SendDeviceTokenDaily: GetTokenAsync");
    MessagingSdk::Shared().GetToken([](TokenResult result) {
      engine::MainThread::Post([result] {
        try {
          Debugger::Verbose("FirebaseInitializer.SendDeviceTokenDaily: GetTokenAsync complete");
          if (result.error) {
            Debugger::Error("FirebaseInitializer.SendDeviceTokenDaily.GetTokenAsync failed " + *result.error);
          } else if (result.token.empty()) {
            Debugger::Error("FirebaseInitializer.SendDeviceTokenDaily.GetTokenAsync failed result null");
          } else {
            ReportToken(nullptr, result.token);
            StoreTodayAsSendDate();
          }
        } catch (...) {
          Debugger::Error("FirebaseInitializer.SendDeviceTokenDaily failed " +
                          engine::DescribeException(std::current_exception()));
        }
      });
    });
  } catch (...) {
    Debugger::Error("FirebaseInitializer.SendDeviceTokenDaily failed " + engine::DescribeException(std::current_exception()));
  }
}

void FirebaseInitializer::OnTokenReceivedFromSdk(const std::string& token) {
  S().Write([&](State& s) { s.firebaseDeviceToken = token; });
  ReportToken(&MessagingSdk::Shared(), token);
  StoreTodayAsSendDate();
}

void FirebaseInitializer::ReportToken(const void* sender, const std::string& token) {
  AnalyticsServices::LogEvent("devicetoken", SplitStrByPartLen(token, kTokenPartLength), kTokenSenders);
  OnTokenReceived().Raise(sender, token);
}

void FirebaseInitializer::OnFIRMessageReceived(const FirebaseMessageArgs& message) {
  Debugger::Verbose("FirebaseInitializer.OnFIRMessageReceived::");
  MessageReceivedEvent& event = OnMessageReceived();
  if (event.HasSubscribers()) event.Raise(&MessagingSdk::Shared(), message);
}

void FirebaseInitializer::SetUserPropertyWithInitSafety(const std::string& key, const std::string& value) {
  auto work = [key, value] { SetUserPropertyNow(key, value); };
  bool now = S().Write([&](State& s) {
    if (s.finishedCheckFirebase) return true;
    s.setUserPropertyAfterInit.push_back(work);
    return false;
  });
  if (now) SafeInvoke(work);
}

void FirebaseInitializer::InvokeWithInitSafety(std::function<void()> action) {
  bool now = S().Write([&](State& s) {
    if (s.finishedCheckFirebase) return true;
    s.onFinishInitialize.push_back(action);
    return false;
  });
  if (now) SafeInvoke(action);
}

void FirebaseInitializer::SafeInvoke(const std::function<void()>& action) {
  if (!action || !CheckAndFixedFirebase()) return;
  try {
    action();
  } catch (...) {
    Debugger::Error("FirebaseInitializer.SafeInvoke failed " + engine::DescribeException(std::current_exception()));
  }
}

std::vector<std::string> FirebaseInitializer::SplitStrByPartLen(const std::string& str, int partLen) {
  if (partLen <= 0) return {str};
  const std::u32string text = foundation::Utf8::Decode(str);
  const size_t n = text.size() / static_cast<size_t>(partLen) + 1;
  std::vector<std::string> parts;
  parts.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const size_t from = i * static_cast<size_t>(partLen);
    parts.push_back(from >= text.size() ? std::string() : foundation::Utf8::Encode(text.substr(from, partLen)));
  }
  return parts;
}

bool FirebaseInitializer::CheckAndFixedFirebase() {
  return S().Read([](const State& s) { return s.checkAndFixedFirebase; });
}

bool FirebaseInitializer::FinishedCheckFirebase() {
  return S().Read([](const State& s) { return s.finishedCheckFirebase; });
}

std::string FirebaseInitializer::FirebaseDeviceToken() {
  return S().Read([](const State& s) { return s.firebaseDeviceToken; });
}

FirebaseType FirebaseInitializer::Type() {
  return S().Read([](const State& s) { return s.type; });
}

void FirebaseInitializer::RemoveTokenHandler() {
  const int id = S().Write([](State& s) { return std::exchange(s.tokenSubscription, 0); });
  if (id != 0) MessagingSdk::Shared().TokenReceived().Unsubscribe(id);
}

}  // namespace platform
