#pragma once
// A headless App against a login peer on a free port, with the stored settings in files
// (plain and protected) in a scratch folder, a device whose alerts a test answers, and
// the login client's process state fresh. Restart() is a new process on the same
// device. After every test no log line, on the console or forwarded to the crash
// reporter, may hold a password or a session key the peer handed out or a sign-in token.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/prefs/EncryptedFileStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/prefs/tests/PrefsTestSupport.h"
#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "peer/core/Peer.h"
#include "peer/login/LoginService.h"
#include "peer/signin/SignInProviderService.h"
#include "src/account/login/Backend.h"
#include "src/account/login/HelpDeskMetaData.h"
#include "src/account/login/VantorConfig.h"
#include "src/account/login/VantorHelper.h"
#include "src/account/sync/MirrowenHelper.h"
#include "src/account/tests/ScriptedLoginBridge.h"
#include "src/foundation/core/Debugger.h"
#include "src/network/config/ConfigManager.h"
#include "src/network/testing/NetworkTestSupport.h"
#include "src/network/web/WebRequestHelper.h"
#include "src/platform/native/NativeInterface.h"

namespace accounttest {

using account::LoginBridge;
using account::LoginResult;
using account::LoginState;
using account::ResolveDuplicateLoginResult;
using account::VantorHelper;
using TYPE = account::LoginBridge::TYPE;

// A device whose native alerts wait for the test to answer them.
struct AlertDevice final : platform::NativeInterfaceBase {
  struct Alert {
    std::string title, message, positiveButton, negativeButton;
    platform::BoolCallback callback;
  };
  std::vector<Alert> alerts;
  std::string GetCurrentLocaleID() override { return "US"; }
  void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                   const std::string& negativeButton, platform::BoolCallback callback) override {
    alerts.push_back({title, message, positiveButton, negativeButton, std::move(callback)});
  }
};

// What a process leaves in the login client and the layers it uses, undone.
inline void ResetLoginProcess() {
  VantorHelper::ResetForTesting();
  account::sync::MirrowenHelper::ResetForTesting();
  account::Backend::ResetForTesting();
  account::VantorConfig::ResetForTesting();
  SvcBQConfig::ConfigManager::ResetForTesting();
  SvcModule::Network::WebRequestHelper::ResetForTesting();
  account::HelpDeskMetaData::Bind(nullptr);
}

// A duplicate-login resolver that gets ready at a set time and makes a set choice.
class ScriptedResolver final : public account::IDuplicateLoginResolver {
 public:
  explicit ScriptedResolver(int32_t order = 100) : order(order) {}
  int32_t order;
  double readyAt = 0;  // unscaled time from which it is ready; negative: never
  ResolveDuplicateLoginResult choice = ResolveDuplicateLoginResult::SelectServer;
  bool afterAnswer = true;
  bool throwOnExecute = false;
  mutable std::vector<double> asked;  // when IsReadyToResolve was asked
  mutable std::vector<LoginState> statesSeen;  // the login state at each of those times
  std::vector<std::string> executedWith;
  std::vector<ResolveDuplicateLoginResult> followUps;

  int32_t executeOrder() const override { return order; }
  bool IsReadyToResolve() const override {
    asked.push_back(engine::Time::unscaledTime());
    statesSeen.push_back(VantorHelper::CurrentState());
    return readyAt >= 0 && engine::Time::unscaledTime() >= readyAt;
  }
  engine::Task<ResolveDuplicateLoginResult> Execute(const std::string& clientUserId, const std::string&,
                                                    const std::string& serverUserId, const std::string&) override {
    executedWith = {clientUserId, serverUserId};
    if (throwOnExecute) return engine::Task<ResolveDuplicateLoginResult>::FromException(
        std::make_exception_ptr(std::runtime_error("resolver broke")));
    return engine::FromResult(choice);
  }
  engine::Task<bool> ProcessAfterResolve(ResolveDuplicateLoginResult result) override {
    followUps.push_back(result);
    return engine::FromResult(afterAnswer);
  }
};

class LoginTest : public ::testing::Test {
 protected:
  LoginTest() : provider(peer.Add<peer::SignInProviderService>()), login(peer.Add<peer::LoginService>(Options())) {}

  peer::LoginServiceOptions Options() const {
    peer::LoginServiceOptions options;
    options.signInPublicKey = provider.publicKey();
    options.hashIterations = 1000;
    return options;
  }

  void SetUp() override {
    peer.Start();
    WriteConfig(peer.baseUrl());
    MakeApp();
  }
  void TearDown() override {
    ExpectNoSecretInLogs();
    app.reset();
    ResetProcess();
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
  }

  // The backend configuration of the test: every environment at `base`, with the
  // fixture's time-out; `stagingBase` moves the staging environment elsewhere.
  void WriteConfig(const std::string& base, const std::string& stagingBase = "") {
    auto entry = [&](const std::string& root) {
      return R"({"vantor": {"loginUrl": ")" + root + login.loginRoot() + R"(", "socialUrl": ")" + root +
             login.socialRoot() + R"(", "timeOutSec": )" + std::to_string(timeOutSec) + "}" +
             (otherServices ? otherServices(root) : std::string()) + "}";
    };
    assets.Write("svcbq.configuration.json", R"({"TargetEnv": "production", "configs": {"production": )" +
                                                 entry(base) + R"(, "staging": )" +
                                                 entry(stagingBase.empty() ? base : stagingBase) + "}}");
  }

  // A fresh process's state of the login client and the layers it uses.
  void ResetProcess() { ResetLoginProcess(); }

  void MakeApp() {
    engine::test::TestAppOptions options;
    options.assetsRoot = assets.root();
    app = std::make_unique<engine::test::TestApp>(options);
    app->app().Service<engine::TaskService>();
    app->app().Service<engine::PrefsService>().SetStore(std::make_shared<engine::SqlitePrefsStore>(SettingsFile()));
    app->app().Service<engine::ProtectedPrefsService>().SetStore(
        std::make_shared<engine::EncryptedFileStore>(deviceData->path()));
    device = std::make_shared<AlertDevice>();
    platform::NativeInterface::SetImpl(device);
    using SvcPlatform::Diagnostics::Debugger;
    Debugger::ResetForTesting();
    Debugger::SetMainThreadId(Debugger::CurrentManagedThreadId());
    Debugger::SetCurrentLogLevel(SvcPlatform::Diagnostics::LogLevel::Verbose);
    Debugger::OnSendAllowedLog().Subscribe(
        [this](SvcPlatform::Diagnostics::LogLevel, const std::string& text) { forwarded.push_back(text); });
    ResetProcess();
    account::HelpDeskMetaData::Bind(
        [this](const std::string& key, const std::string& value) { helpDesk.emplace_back(key, value); });
    VantorHelper::AfterAssembliesLoaded();
    VantorHelper::OnCompleteInit().Subscribe([this](LoginResult result, TYPE type) {
      completions.emplace_back(result, type);
      finishedBeforeRaise.push_back(VantorHelper::IsInitFinished());
    });
    VantorHelper::OnSessionExpired().Subscribe([this] { ++expirations; });
  }

  // The same device started again: its stored settings stay, everything else is new.
  void Restart() {
    ExpectNoSecretInLogs();
    app.reset();
    for (auto& b : bridges) b->calls.clear();
    completions.clear();
    finishedBeforeRaise.clear();
    MakeApp();
    for (auto& b : bridges) VantorHelper::AddLoginBridge(b);
  }

  std::shared_ptr<ScriptedLoginBridge> AddBridge(TYPE type, const std::string& playerId) {
    auto bridge = std::make_shared<ScriptedLoginBridge>(type, playerId, Issuer());
    bridges.push_back(bridge);
    VantorHelper::AddLoginBridge(bridge);
    return bridge;
  }

  // The peer's sign-in provider, as a bridge's provider.
  ScriptedLoginBridge::Issuer Issuer() {
    return [this](const std::string& subject, const std::string& type, int64_t lifetime) {
      return provider.Issue(subject, type, lifetime);
    };
  }

  // Frames of `dt` of fake time, a short real pause between them, until pred() holds.
  bool Until(const std::function<bool()>& pred, double dt = 1.0 / 60, double realSeconds = 20) {
    return SvcModule::Network::testing::StepUntil(*app, pred, dt, realSeconds);
  }
  template <class T>
  bool Finish(const engine::Task<T>& task, double dt = 1.0 / 60) {
    return Until([&] { return task.IsCompleted(); }, dt);
  }
  // Runs the start-up log-in to its end.
  void StartUp() {
    VantorHelper::Init();
    ASSERT_TRUE(Until([] { return VantorHelper::IsInitFinished(); }));
  }

  // The peer's requests to one operation ("CreateId", "Login", ...), in order.
  std::vector<peer::PeerRequest> Requests(const std::string& op) {
    std::vector<peer::PeerRequest> out;
    for (auto& r : login.requests().All())
      if (r.path.size() > op.size() && r.path.compare(r.path.size() - op.size() - 1, op.size() + 1, "/" + op) == 0)
        out.push_back(r);
    return out;
  }
  std::string SettingsFile() const { return deviceData->file("settings.sqlite"); }
  // Logs the device in with a new account of the peer's (stored as a first run stores it).
  VantorHelper::LoginInfo FirstRun() {
    StartUp();
    return *VantorHelper::Info();
  }

  void ExpectNoSecretInLogs() {
    std::vector<std::string> secrets = login.IssuedSecretsForTesting();
    for (auto& b : bridges) secrets.insert(secrets.end(), b->tokens.begin(), b->tokens.end());
    secrets.insert(secrets.end(), extraSecrets.begin(), extraSecrets.end());
    for (const auto& secret : secrets) {
      if (secret.size() < 8) continue;
      for (const auto& line : app->log().lines())
        EXPECT_EQ(line.text.find(secret), std::string::npos) << "a secret on the console: " << line.text;
      for (const auto& line : forwarded)
        EXPECT_EQ(line.find(secret), std::string::npos) << "a secret forwarded: " << line;
    }
  }

  int timeOutSec = 30;
  SvcModule::Network::testing::TempAssets assets;
  engine::prefstest::TempDir data;
  // Where the device's stored settings live; a test moves it to play another device.
  const engine::prefstest::TempDir* deviceData = &data;
  // More services of each environment's configuration: `, "key": {...}` at a root.
  std::function<std::string(const std::string& root)> otherServices;
  peer::Peer peer;
  peer::SignInProviderService& provider;
  peer::LoginService& login;
  std::unique_ptr<engine::test::TestApp> app;
  std::shared_ptr<AlertDevice> device;
  std::vector<std::shared_ptr<ScriptedLoginBridge>> bridges;
  std::vector<std::pair<LoginResult, TYPE>> completions;
  std::vector<bool> finishedBeforeRaise;
  std::vector<std::pair<std::string, std::string>> helpDesk;
  std::vector<std::string> forwarded;
  std::vector<std::string> extraSecrets;  // what a test scripted the peer to hand out
  int expirations = 0;
};

}  // namespace accounttest
