// Social login: linking a social account, what the service must see proven, duplicate
// logins handed to the resolver, the resolver's readiness wait, logout and unlink.
#include <gtest/gtest.h>

#include <string>

#include "src/account/tests/LoginFixture.h"
#include "src/foundation/core/SimpleJsonConverter.h"

namespace accounttest {
namespace {


class SocialLoginTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    mine = FirstRun();
    VantorHelper::OnCompleteSocialLogin().Subscribe([this](LoginResult r, TYPE t) { socialDone.emplace_back(r, t); });
    VantorHelper::OnCompleteResolveDuplicateLogin().Subscribe(
        [this](bool outcome, ResolveDuplicateLoginResult r) { resolutions.emplace_back(outcome, r); });
  }
  LoginResult Social(TYPE type, double dt = 1.0 / 60) {
    auto task = VantorHelper::SocialLogin(type);
    EXPECT_TRUE(Finish(task, dt));
    return task.IsCompleted() ? task.Result() : LoginResult::SvcLoginFail;
  }

  VantorHelper::LoginInfo mine;
  std::vector<std::pair<LoginResult, TYPE>> socialDone;
  std::vector<std::pair<bool, ResolveDuplicateLoginResult>> resolutions;
};

TEST_F(SocialLoginTest, LinkingGoesThroughTheServiceOnlyWithAProvenSignIn) {
  struct Case {
    const char* name;
    TYPE type;
    std::function<void(ScriptedLoginBridge&)> arrange;  // the FACEBOOK bridge of "fb-new"
    LoginResult expected;
    size_t links;  // LinkSocialId requests
  };
  const Case cases[] = {
      {"no Apple bridge", TYPE::APPLE, [](ScriptedLoginBridge&) {}, LoginResult::NotSupportedSocial, 0},
      {"the sign-in fails", TYPE::FACEBOOK, [](ScriptedLoginBridge& b) { b.loginAnswer = ScriptedLoginBridge::Answer::Fail; },
       LoginResult::NativeLoginFail, 0},
      {"a forged token", TYPE::FACEBOOK, [](ScriptedLoginBridge& b) { b.issuer = ForgedToken; }, LoginResult::SvcLoginFail, 0},
      {"another player's token", TYPE::FACEBOOK,
       [this](ScriptedLoginBridge& b) { b.Remember("fb-new", provider.Issue("fb-else", "FACEBOOK")); },
       LoginResult::SvcLoginFail, 0},
      {"an expired stored sign-in", TYPE::FACEBOOK,
       [](ScriptedLoginBridge& b) { b.Remember("fb-new", b.IssueToken(-1)); }, LoginResult::SvcLoginFail, 0},
      {"an unknown social id", TYPE::FACEBOOK, [](ScriptedLoginBridge&) {}, LoginResult::Success, 1},
      {"linked to this account already", TYPE::FACEBOOK, [](ScriptedLoginBridge&) {}, LoginResult::Success, 0},
  };
  const std::string session = VantorHelper::SessionKey();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VantorHelper::ResetForTesting();  // no bridges
    VantorHelper::SetSessionKey(session);
    VantorHelper::SetCurrentState(LoginState::Connected);
    VantorHelper::OnCompleteSocialLogin().Subscribe([this](LoginResult r, TYPE t) { socialDone.emplace_back(r, t); });
    socialDone.clear();
    VantorHelper::SetLoggedInType(TYPE::NONE);
    bridges.clear();
    auto facebook = AddBridge(TYPE::FACEBOOK, "fb-new");
    c.arrange(*facebook);
    const size_t links = Requests("LinkSocialId").size();
    EXPECT_EQ(Social(c.type), c.expected);
    EXPECT_EQ(socialDone, (std::vector<std::pair<LoginResult, TYPE>>{{c.expected, c.type}}));
    EXPECT_EQ(Requests("LinkSocialId").size() - links, c.links);
    const bool linked = c.expected == LoginResult::Success;
    EXPECT_EQ(VantorHelper::LoggedInType(), linked ? TYPE::FACEBOOK : TYPE::NONE);
    EXPECT_EQ(login.LinkedUserId("FACEBOOK", "fb-new"), linked ? mine.userId : "");
    if (c.links) {
      account::LinkSocialIdParam sent{"FACEBOOK", "fb-new", "", facebook->GetAccessToken()};
      EXPECT_EQ(Requests("LinkSocialId").back().body, foundation::SimpleJsonConverter::Serialize(sent));
    }
    EXPECT_EQ(VantorHelper::CurrentState(), LoginState::Connected);
  }
}

TEST_F(SocialLoginTest, WithoutASessionOrAnAnsweringBridgeNothingReachesTheService) {
  auto facebook = AddBridge(TYPE::FACEBOOK, "fb-quiet");
  const std::string session = VantorHelper::SessionKey();
  VantorHelper::SetSessionKey("");
  EXPECT_EQ(Social(TYPE::FACEBOOK), LoginResult::SvcLoginFail);
  EXPECT_TRUE(facebook->calls.empty()) << "no sign-in attempted";
  VantorHelper::SetSessionKey(session);

  // A bridge that never calls back is given up after the bound, not waited on for ever.
  facebook->loginAnswer = ScriptedLoginBridge::Answer::Never;
  const double start = engine::Time::unscaledTime();
  EXPECT_EQ(Social(TYPE::FACEBOOK, 0.5), LoginResult::NativeLoginFail);
  EXPECT_NEAR(engine::Time::unscaledTime() - start, VantorHelper::kBridgeWaitSeconds, 1.0);
  EXPECT_EQ(Requests("GetSocialId").size(), 0u);
}

TEST_F(SocialLoginTest, AnotherAccountsLinkGoesThroughTheResolverAndBackToConnected) {
  login.AddAccount("server-user", "server-password-2");
  extraSecrets.push_back("server-password-2");
  struct Case {
    const char* name;
    std::function<void(ScriptedResolver&)> arrange;
    bool withResolver;
    LoginResult expected;
    bool serverAccount;  // the device ends on the server's account
    bool linkMoved;      // the service's link ends on the device's account
  };
  const Case cases[] = {
      {"select server", [](ScriptedResolver& r) { r.choice = ResolveDuplicateLoginResult::SelectServer; }, true,
       LoginResult::SuccessWithResolveDuplicateLogin, true, false},
      {"select client", [](ScriptedResolver& r) { r.choice = ResolveDuplicateLoginResult::SelectClient; }, true,
       LoginResult::SuccessWithResolveDuplicateLogin, false, true},
      // Without a choice the resolver's follow-up has the last word.
      {"no choice",
       [](ScriptedResolver& r) {
         r.choice = ResolveDuplicateLoginResult::Error;
         r.afterAnswer = false;
       },
       true, LoginResult::SvcLoginFail, false, false},
      // The choice is applied before the resolver's own follow-up, which then decides.
      {"select server, the follow-up fails",
       [](ScriptedResolver& r) {
         r.choice = ResolveDuplicateLoginResult::SelectServer;
         r.afterAnswer = false;
       },
       true, LoginResult::SvcLoginFail, true, false},
      {"never ready", [](ScriptedResolver& r) { r.readyAt = -1; }, true, LoginResult::SvcLoginFail, false, false},
      {"the resolver breaks", [](ScriptedResolver& r) { r.throwOnExecute = true; }, true, LoginResult::SvcLoginFail,
       false, false},
      {"no resolver", [](ScriptedResolver&) {}, false, LoginResult::SvcLoginFail, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The device on its own account again, the social id linked to the server's.
    VantorHelper::ResetForTesting();  // no bridges, no resolver
    VantorHelper::SetInfo(mine);
    auto relog = account::Backend::Login(account::LoginParam{mine.userId, mine.password});
    ASSERT_TRUE(Finish(relog));
    VantorHelper::SetSessionKey(relog.Result()->session);
    VantorHelper::SetCurrentState(LoginState::Connected);
    VantorHelper::SetLoggedInType(TYPE::NONE);
    login.Link("FACEBOOK", "fb-shared", "server-user");
    VantorHelper::OnCompleteResolveDuplicateLogin().Subscribe(
        [this](bool outcome, ResolveDuplicateLoginResult r) { resolutions.emplace_back(outcome, r); });
    resolutions.clear();
    bridges.clear();
    auto facebook = AddBridge(TYPE::FACEBOOK, "fb-shared");
    auto resolver = std::make_shared<ScriptedResolver>();
    c.arrange(*resolver);
    if (c.withResolver) VantorHelper::SetDuplicateLoginResolver(resolver);
    const std::string clientSession = VantorHelper::SessionKey();

    const LoginResult result = Social(TYPE::FACEBOOK, 0.25);
    EXPECT_EQ(result, c.expected);
    const bool success = result == LoginResult::SuccessWithResolveDuplicateLogin;
    EXPECT_EQ(VantorHelper::CurrentState(), LoginState::Connected) << "whatever the outcome";
    for (LoginState seen : resolver->statesSeen) EXPECT_EQ(seen, LoginState::DuplicateLogin);
    EXPECT_EQ(VantorHelper::ServerInfo()->userId, "server-user");
    ASSERT_EQ(resolutions.size(), 1u);
    EXPECT_EQ(resolutions[0].first, success);
    EXPECT_EQ(VantorHelper::LoggedInType(), success ? TYPE::FACEBOOK : TYPE::NONE);
    if (c.serverAccount) {
      // The server account's credentials, a fresh one of this device's, and its session.
      EXPECT_EQ(VantorHelper::UserId(), "server-user");
      EXPECT_NE(VantorHelper::Info()->password, "server-password-2");
      EXPECT_EQ(VantorHelper::SessionKey(), VantorHelper::ServerSessionKey());
      EXPECT_NE(VantorHelper::SessionKey(), clientSession);
      EXPECT_EQ(engine::ProtectedPrefs::GetString(VantorHelper::LOGIN_INFO_KEY),
                foundation::SimpleJsonConverter::Serialize(*VantorHelper::ServerInfo()));
    } else {
      EXPECT_EQ(VantorHelper::UserId(), mine.userId);
      EXPECT_EQ(VantorHelper::SessionKey(), clientSession);
    }
    if (c.linkMoved) {
      account::LinkSocialIdParam sent{"FACEBOOK", "fb-shared", "server-user", facebook->GetAccessToken()};
      EXPECT_EQ(Requests("LinkSocialId").back().body, foundation::SimpleJsonConverter::Serialize(sent));
      EXPECT_EQ(Requests("LinkSocialId").back().Header("apiKey"), clientSession);
    }
    EXPECT_EQ(login.LinkedUserId("FACEBOOK", "fb-shared"), c.linkMoved ? mine.userId : "server-user");
  }
}

TEST_F(SocialLoginTest, TheResolverIsTestedEachSecondUpToFourteenAndTheLowestOrderIsKept) {
  struct Case {
    double readyAfter;
    bool used;
  };
  for (const Case c : {Case{13.5, true}, Case{14.5, false}, Case{0, true}}) {
    SCOPED_TRACE(c.readyAfter);
    VantorHelper::ResetForTesting();
    auto resolver = std::make_shared<ScriptedResolver>();
    VantorHelper::SetDuplicateLoginResolver(resolver);
    const double start = engine::Time::unscaledTime();
    resolver->readyAt = start + c.readyAfter;
    auto wait = VantorHelper::WaitUntilReadyToResolveDuplicateLogin();
    ASSERT_TRUE(Finish(wait, 0.25));
    EXPECT_EQ(wait.Result(), c.used);
    ASSERT_FALSE(resolver->asked.empty());
    EXPECT_LE(resolver->asked.back() - start, 14.0 + 1e-9);
    EXPECT_EQ(resolver->asked.size(), c.readyAfter == 0 ? 1u : 15u);
    if (!c.used) {
      EXPECT_NEAR(engine::Time::unscaledTime() - start, 15.0, 0.3);
    }
  }

  VantorHelper::ResetForTesting();
  auto first = std::make_shared<ScriptedResolver>(100);
  VantorHelper::SetDuplicateLoginResolver(first);
  VantorHelper::SetDuplicateLoginResolver(std::make_shared<ScriptedResolver>(100));
  EXPECT_EQ(VantorHelper::DuplicateLoginResolver(), first) << "an equal order keeps the set one";
  auto lower = std::make_shared<ScriptedResolver>(50);
  VantorHelper::SetDuplicateLoginResolver(lower);
  VantorHelper::SetDuplicateLoginResolver(std::make_shared<ScriptedResolver>(70));
  EXPECT_EQ(VantorHelper::DuplicateLoginResolver(), lower);
}

TEST_F(SocialLoginTest, LogoutAndUnlinkDropTheLinkedType) {
  int logouts = 0;
  VantorHelper::OnCompleteSocialLogout().Subscribe([&] { ++logouts; });
  // A type whose bridge is missing still ends linked to nothing.
  VantorHelper::SetLoggedInType(TYPE::APPLE);
  auto logout = VantorHelper::SocialLogout();
  ASSERT_TRUE(Finish(logout));
  EXPECT_EQ(VantorHelper::LoggedInType(), TYPE::NONE);
  EXPECT_EQ(logouts, 1);

  // A bridge that never gets ready is not waited on for ever.
  auto google = AddBridge(TYPE::GOOGLE, "go-7");
  EXPECT_THROW(VantorHelper::AddLoginBridge(std::make_shared<ScriptedLoginBridge>(TYPE::GOOGLE, "go-8")),
               std::invalid_argument);
  EXPECT_TRUE(VantorHelper::IsCurrentPlatformSupported(TYPE::GOOGLE));
  EXPECT_FALSE(VantorHelper::IsCurrentPlatformSupported(TYPE::NONE));
  EXPECT_FALSE(VantorHelper::IsCurrentPlatformSupported(TYPE::APPLE));
  ASSERT_EQ(Social(TYPE::GOOGLE), LoginResult::Success);
  google->ready = false;
  auto stuck = VantorHelper::SocialLogout();
  ASSERT_TRUE(Finish(stuck, 0.5));
  EXPECT_EQ(google->Count("Logout"), 0);
  EXPECT_EQ(VantorHelper::LoggedInType(), TYPE::NONE);
  EXPECT_EQ(logouts, 2);
  EXPECT_EQ(login.LinkedUserId("GOOGLE", "go-7"), mine.userId) << "a logout leaves the service's link";

  // Unlinking needs the same proof as linking.
  google->ready = true;
  ASSERT_EQ(Social(TYPE::GOOGLE), LoginResult::Success);
  auto unlink = VantorHelper::DisconnectSocialLogin();
  ASSERT_TRUE(Finish(unlink));
  EXPECT_TRUE(unlink.Result());
  EXPECT_EQ(login.LinkedUserId("GOOGLE", "go-7"), "");
  EXPECT_EQ(VantorHelper::LoggedInType(), TYPE::NONE);
  EXPECT_EQ(google->Count("Logout"), 1);
  EXPECT_EQ(logouts, 2) << "an unlink raises no logout event";
}

}  // namespace
}  // namespace accounttest
