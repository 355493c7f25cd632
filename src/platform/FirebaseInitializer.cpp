#include "src/platform/FirebaseInitializer.h"

#include <mutex>
#include <utility>

#include "engine/app/LoadPhases.h"
#include "engine/core/ExceptionText.h"
#include "engine/task/MainThread.h"
#include "sdk/messaging/MessagingSdk.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/foundation/datetime/Utf8.h"
#include "src/platform/ApplicationUtil.h"
#include "src/platform/PerAppState.h"
#include "src/platform/Platform.h"
#include "src/platform/Profile.h"

namespace platform {
namespace {

using SvcPlatform::Diagnostics::Debugger;
using sdk::messaging::DependencyCheckResult;
using sdk::messaging::DependencyStatus;
using sdk::messaging::MessagingSdk;

struct State {
  std::vector<std::function<void()>> setUserPropertyAfterInit;
  std::vector<std::function<void()>> onFinishInitialize;
  bool checkAndFixedFirebase = false;
  bool finishedCheckFirebase = false;
  int initBaasSubscription = 0;
};

detail::PerAppState<State>& S() {
  static detail::PerAppState<State> s;
  return s;
}

void SetUserPropertyNow(const std::string& key, const std::string& value) {
  Debugger::Verbose("FirebaseInitializer.SetUserPropertyWithInitSafety::key: " + key + ", value: " + value);
  MessagingSdk::Shared().SetUserProperty(key, value);
}

}  // namespace

int FirebaseInitializer::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { OnBeforeSceneLoad(); });
}

void FirebaseInitializer::OnBeforeSceneLoad() {
  int id = Platform::InitBAAS().Subscribe([] { Init(); });
  S().Write([id](State& s) { s.initBaasSubscription = id; });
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
      // The check never ends: what waits for it keeps waiting.
      Debugger::Error("Firebase Initialize Exception: " + engine::DescribeException(std::current_exception()));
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
  Debugger::Verbose("svcplatform.firebase :: Init End");
}

void FirebaseInitializer::RunQueues() {
  auto [properties, work] = S().Write([](State& s) {
    return std::make_pair(std::exchange(s.setUserPropertyAfterInit, {}), std::exchange(s.onFinishInitialize, {}));
  });
  for (auto& item : properties) SafeInvoke(item);
  for (auto& item : work) SafeInvoke(item);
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

void FirebaseInitializer::RemoveTokenHandler() {
  // No push-token handler is subscribed until the push registration is built.
}

}  // namespace platform
