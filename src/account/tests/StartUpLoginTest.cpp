// The start-up log-in: a first run, a stored account, a deleted one, the stored social
// link confirmed or dropped, and a service that fails in every way.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/LoadPhases.h"
#include "src/account/tests/LoginFixture.h"
#include "src/foundation/core/SimpleJsonConverter.h"

namespace accounttest {
namespace {

using engine::prefstest::ReadFile;

class StartUpLoginTest : public LoginTest {};

TEST_F(StartUpLoginTest, AFirstRunCreatesOneAccountKeptOnlyInTheProtectedSettings) {
  const auto info = FirstRun();
  EXPECT_EQ(Requests("CreateId").size(), 1u);
  EXPECT_EQ(Requests("Login").size(), 0u);
  EXPECT_EQ(completions, (std::vector<std::pair<LoginResult, TYPE>>{{LoginResult::Success, TYPE::NONE}}));
  EXPECT_EQ(finishedBeforeRaise, std::vector<bool>{true}) << "handlers see the log-in finished";
  EXPECT_TRUE(VantorHelper::IsReady());
  auto ready = VantorHelper::WaitReady();
  ASSERT_TRUE(Finish(ready));
  EXPECT_TRUE(ready.Result());
  EXPECT_TRUE(login.HasAccount(info.userId));
  EXPECT_EQ(helpDesk, (std::vector<std::pair<std::string, std::string>>{{"vantor_user_id", info.userId}}));

  EXPECT_TRUE(engine::ProtectedPrefs::HasKey(VantorHelper::LOGIN_INFO_KEY));
  EXPECT_FALSE(engine::Prefs::HasKey(VantorHelper::LOGIN_INFO_KEY));
  for (const std::string& file : {SettingsFile(), data.file(engine::EncryptedFileStore::kDataFile)}) {
    const std::string bytes = ReadFile(file);
    EXPECT_FALSE(bytes.empty()) << file;
    EXPECT_EQ(bytes.find(info.password), std::string::npos) << file;
    EXPECT_EQ(bytes.find(VantorHelper::LOGIN_INFO_KEY), std::string::npos) << file;
  }

  // The next start logs in with it, once, and creates nothing.
  Restart();
  StartUp();
  EXPECT_EQ(Requests("CreateId").size(), 1u);
  ASSERT_EQ(Requests("Login").size(), 1u);
  EXPECT_EQ(Requests("Login")[0].body, foundation::SimpleJsonConverter::Serialize(account::LoginParam{
                                           info.userId, info.password}));
  EXPECT_EQ(completions, (std::vector<std::pair<LoginResult, TYPE>>{{LoginResult::Success, TYPE::NONE}}));
  EXPECT_TRUE(VantorHelper::IsReady());
  EXPECT_EQ(VantorHelper::UserId(), info.userId);
}

TEST_F(StartUpLoginTest, ARecordAnEarlierInstallLeftInTheClearMovesIntoTheProtectedSettings) {
  login.AddAccount("legacy-user", "legacy-password-123");
  extraSecrets.push_back("legacy-password-123");
  engine::Prefs::SetString(VantorHelper::LOGIN_INFO_KEY, R"({"userId":"legacy-user","password":"legacy-password-123"})");
  ASSERT_TRUE(engine::Prefs::Save());
  Restart();
  StartUp();
  EXPECT_EQ(completions.back().first, LoginResult::Success);
  EXPECT_EQ(Requests("CreateId").size(), 0u);
  EXPECT_EQ(VantorHelper::UserId(), "legacy-user");
  EXPECT_FALSE(engine::Prefs::HasKey(VantorHelper::LOGIN_INFO_KEY));
  EXPECT_EQ(ReadFile(SettingsFile()).find("legacy-password-123"), std::string::npos);
  Restart();
  EXPECT_EQ(VantorHelper::Info()->password, "legacy-password-123") << "read back from the protected settings";
}

TEST_F(StartUpLoginTest, ADeletedAccountQuitsAfterTheAlertAndTheNextStartBeginsAnew) {
  const auto info = FirstRun();
  ASSERT_TRUE(Requests("CreateId").size() == 1u);
  engine::Prefs::SetInt("some_progress", 7);
  ASSERT_TRUE(engine::Prefs::Save());
  auto removed = account::Backend::DeleteId(VantorHelper::SessionKey());
  ASSERT_TRUE(Finish(removed));
  ASSERT_TRUE(login.IsDeleted(info.userId));

  Restart();
  VantorHelper::Init();
  ASSERT_TRUE(Until([&] { return !device->alerts.empty(); }));
  EXPECT_EQ(engine::Prefs::GetInt(VantorHelper::ACCOUNT_DELETED_KEY), 1);
  const auto& alert = device->alerts[0];
  EXPECT_EQ(alert.title, "Account Deleted");
  EXPECT_EQ(alert.message,
            "Your account has been deleted.\nThis game will be automatically closed after tapping the 'Quit Game' "
            "button.\n\nWhen you open the app again, it will be started from to the tutorial.");
  EXPECT_EQ(alert.positiveButton, "Quit Game");
  EXPECT_EQ(alert.negativeButton, "");
  app->RunFrames(30);
  EXPECT_FALSE(app->app().quitRequested()) << "not before the tap";
  alert.callback(true);
  ASSERT_TRUE(Until([&] { return app->app().quitRequested(); }));
  EXPECT_TRUE(completions.empty());
  EXPECT_FALSE(VantorHelper::IsInitFinished());

  // The next process erases everything in its first phase, then makes a new account.
  Restart();
  const auto ids = VantorHelper::RegisterStartup();
  engine::LoadPhases::Run(engine::LoadPhase::SubsystemRegistration);
  EXPECT_FALSE(engine::Prefs::HasKey("some_progress"));
  EXPECT_FALSE(engine::Prefs::HasKey(VantorHelper::ACCOUNT_DELETED_KEY));
  EXPECT_FALSE(engine::ProtectedPrefs::HasKey(VantorHelper::LOGIN_INFO_KEY));
  EXPECT_FALSE(std::filesystem::exists(data.file(engine::EncryptedFileStore::kDataFile)));
  engine::LoadPhases::Run(engine::LoadPhase::AfterAssembliesLoaded);
  engine::LoadPhases::Run(engine::LoadPhase::BeforeSceneLoad);
  for (int id : ids) engine::LoadPhases::Unregister(id);
  ASSERT_TRUE(Until([] { return VantorHelper::IsInitFinished(); }));
  EXPECT_EQ(Requests("CreateId").size(), 2u);
  EXPECT_NE(VantorHelper::UserId(), info.userId);
  EXPECT_EQ(completions, (std::vector<std::pair<LoginResult, TYPE>>{{LoginResult::Success, TYPE::NONE}}));
}

TEST_F(StartUpLoginTest, AStoredSocialLinkIsConfirmedOrDroppedOnTheDeviceOnly) {
  const auto info = FirstRun();
  login.Link("FACEBOOK", "fb-own", info.userId);
  struct Case {
    const char* name;
    TYPE stored;
    std::function<void()> arrange;
    TYPE expectedType;
    size_t lookUps;
    int logouts;
  };
  std::shared_ptr<ScriptedLoginBridge> facebook;
  const Case cases[] = {
      {"linked to this account", TYPE::FACEBOOK, [&] { facebook->Remember("fb-own", facebook->IssueToken(600)); },
       TYPE::FACEBOOK, 1, 0},
      {"the stored sign-in no longer proves it", TYPE::FACEBOOK,
       [&] { facebook->Remember("fb-own", facebook->IssueToken(-5)); }, TYPE::NONE, 1, 1},
      {"a token of another provider's key", TYPE::FACEBOOK,
       [&] { facebook->Remember("fb-own", ForgedToken("fb-own", "FACEBOOK")); },
       TYPE::NONE, 1, 1},
      {"a token of another player", TYPE::FACEBOOK,
       [&] { facebook->Remember("fb-own", provider.Issue("fb-other", "FACEBOOK")); },
       TYPE::NONE, 1, 1},
      {"no bridge of the type (there is no Apple bridge)", TYPE::APPLE, [] {}, TYPE::NONE, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    if (!facebook) facebook = AddBridge(TYPE::FACEBOOK, "fb-own");
    facebook->calls.clear();
    const size_t before = Requests("GetSocialId").size();
    VantorHelper::SetLoggedInType(c.stored);
    c.arrange();
    StartUp();
    EXPECT_EQ(completions, (std::vector<std::pair<LoginResult, TYPE>>{{LoginResult::Success, c.expectedType}}));
    EXPECT_EQ(VantorHelper::LoggedInType(), c.expectedType);
    EXPECT_EQ(Requests("GetSocialId").size() - before, c.lookUps);
    EXPECT_EQ(facebook->Count("Logout"), c.logouts);
    EXPECT_TRUE(VantorHelper::IsReady()) << "the device keeps its own account";
    EXPECT_EQ(VantorHelper::UserId(), info.userId);
  }
  EXPECT_EQ(login.LinkedUserId("FACEBOOK", "fb-own"), info.userId) << "the service keeps the link";
}

TEST_F(StartUpLoginTest, ALinkedTypeWithoutAnAccountIsLoggedOutAfterTheAccountIsMade) {
  auto google = AddBridge(TYPE::GOOGLE, "go-1");
  google->Remember("go-1", google->IssueToken(600));
  VantorHelper::SetLoggedInType(TYPE::GOOGLE);
  int logouts = 0;
  VantorHelper::OnCompleteSocialLogout().Subscribe([&] { ++logouts; });
  StartUp();
  EXPECT_EQ(Requests("CreateId").size(), 1u);
  EXPECT_EQ(google->Count("Logout"), 1);
  EXPECT_EQ(logouts, 1);
  EXPECT_EQ(VantorHelper::LoggedInType(), TYPE::NONE);
  EXPECT_EQ(completions, (std::vector<std::pair<LoginResult, TYPE>>{{LoginResult::Success, TYPE::GOOGLE}}));
}

TEST_F(StartUpLoginTest, ADuplicateLoginAtStartUpIsResolvedBeforeTheLogInEnds) {
  const auto mine = FirstRun();
  login.AddAccount("server-user", "server-password-1");
  extraSecrets.push_back("server-password-1");
  login.Link("FACEBOOK", "fb-shared", "server-user");
  Restart();
  auto facebook = AddBridge(TYPE::FACEBOOK, "fb-shared");
  facebook->Remember("fb-shared", facebook->IssueToken(600));
  VantorHelper::SetLoggedInType(TYPE::FACEBOOK);
  auto resolver = std::make_shared<ScriptedResolver>();
  resolver->readyAt = engine::Time::unscaledTime() + 3;
  resolver->choice = ResolveDuplicateLoginResult::SelectServer;
  VantorHelper::SetDuplicateLoginResolver(resolver);

  VantorHelper::Init();
  ASSERT_TRUE(Until([] { return VantorHelper::CurrentState() == LoginState::DuplicateLogin; }));
  auto ready = VantorHelper::WaitReady();
  EXPECT_FALSE(VantorHelper::IsInitFinished());
  ASSERT_TRUE(Finish(ready, 0.25));
  EXPECT_TRUE(ready.Result());
  EXPECT_EQ(VantorHelper::CurrentState(), LoginState::Connected);
  EXPECT_EQ(completions, (std::vector<std::pair<LoginResult, TYPE>>{
                             {LoginResult::SuccessWithResolveDuplicateLogin, TYPE::FACEBOOK}}));
  EXPECT_EQ(resolver->executedWith, (std::vector<std::string>{mine.userId, "server-user"}));
  EXPECT_EQ(VantorHelper::UserId(), "server-user");
  EXPECT_NE(VantorHelper::Info()->password, "server-password-1") << "a credential of this device's own";
}

TEST_F(StartUpLoginTest, AServiceThatFailsLeavesTheGameOfflineWithoutASession) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"an error status", [&] { login.controls().FailNext(1, 500); }},
      {"garbled bytes", [&] { login.controls().GarbleNext(1); }},
      {"a cut-short body", [&] { login.controls().FailNext(1, 200, R"({"result":"succ)"); }},
      {"not JSON", [&] { login.controls().FailNext(1, 200, "Service Unavailable"); }},
      {"a refusal", [&] { login.controls().FailNext(1, 200, R"({"result":"failure","reason":"closed"})"); }},
      {"an account without credentials", [&] { login.controls().FailNext(1, 200, R"({"result":"success"})"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    c.arrange();
    StartUp();
    EXPECT_EQ(completions, (std::vector<std::pair<LoginResult, TYPE>>{{LoginResult::SvcLoginFail, TYPE::NONE}}));
    EXPECT_EQ(VantorHelper::CurrentState(), LoginState::Disconnected);
    EXPECT_FALSE(VantorHelper::IsReady());
    EXPECT_FALSE(VantorHelper::Info().has_value()) << "nothing half-made is stored";
    auto ready = VantorHelper::WaitReady();
    ASSERT_TRUE(Finish(ready));
    EXPECT_FALSE(ready.Result());
    EXPECT_TRUE(app->log().Contains("Vantor Init Fail. type : NONE / reason : CreateId fail. "));
  }
  // A stored account whose log-in answers without a session.
  Restart();
  FirstRun();
  Restart();
  login.controls().FailNext(1, 200, R"({"result":"success","reason":"","session":""})");
  StartUp();
  EXPECT_EQ(completions.back().first, LoginResult::SvcLoginFail);
  EXPECT_TRUE(app->log().Contains("Login fail. empty SessionKey"));
  // The help desk still learns which account failed.
  EXPECT_EQ(helpDesk.back(), std::make_pair(std::string("vantor_fail_user_id"), *VantorHelper::UserId()));
}

TEST_F(StartUpLoginTest, WithNoServiceRunningTheGameGoesOn) {
  WriteConfig("http://127.0.0.1:" + std::to_string(SvcModule::Network::testing::ClosedPort()));
  Restart();
  StartUp();
  EXPECT_EQ(completions, (std::vector<std::pair<LoginResult, TYPE>>{{LoginResult::SvcLoginFail, TYPE::NONE}}));
  EXPECT_EQ(VantorHelper::CurrentState(), LoginState::Disconnected);
  auto ready = VantorHelper::WaitReady();
  ASSERT_TRUE(Finish(ready));
  EXPECT_FALSE(ready.Result());
  EXPECT_EQ(helpDesk.size(), 0u);
  app->RunFrames(10);  // frames go on
}

}  // namespace
}  // namespace accounttest
