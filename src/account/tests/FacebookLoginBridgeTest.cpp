// The Facebook bridge over the social SDK stand-in: the stored sign-in record, the
// sign-in's failures, the resume watch's timing, logout and the friends query.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "peer/signin/SignInProviderService.h"
#include "sdk/signin/SignInProvider.h"
#include "src/account/signin/FacebookLoginBridge.h"
#include "src/account/tests/VerboseDebugger.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskRunner.h"

namespace {

using account::FacebookLoginBridge;
using sdk::Delivery;
using sdk::social::GraphAnswer;
using sdk::social::LoginAnswer;

constexpr const char* kKey = FacebookLoginBridge::kInfoKey;

class FacebookLoginBridgeTest : public ::testing::Test {
 protected:
  FacebookLoginBridgeTest() {
    t.app().Service<engine::TaskService>();
    accounttest::UseVerboseDebugger();
    // The provider answers in-process, at once: the bridge's timing is the SDK's own.
    ::sdk::signin::SignInProvider::SetSourceForTesting(
        [this](const std::string& type, const std::string& id, const ::sdk::signin::SignInProvider::Done& done) {
          int64_t expiresAt = 0;
          const std::string token = provider.Issue(id, type, 0, &expiresAt);
          done({token, expiresAt, ""});
        });
    sdk.Init(nullptr);
    t.RunFrames(1);
  }
  ~FacebookLoginBridgeTest() override {
    for (const auto& token : sdk.issuedTokens())
      for (const auto& line : t.log().lines())
        EXPECT_EQ(line.text.find(token), std::string::npos) << "a token on the console: " << line.text;
    bridge.reset();
    ::sdk::signin::SignInProvider::Reset();
    foundation::TaskRunner::Destroy();
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
  }

  void Login(bool fresh = false) {
    auto callback = [this](bool ok) {
      answers.push_back(ok);
      answeredAt.push_back(engine::Time::time());
    };
    if (fresh) bridge->LoginFresh(callback);
    else bridge->Login(callback);
  }
  // Frames of 50 ms until `seconds` of game time have passed since `from`.
  void RunUntilTime(double from, double seconds) {
    while (engine::Time::time() < from + seconds - 1e-9) t.Step(0.05);
  }
  static FacebookLoginBridge::LoginInfo Stored() {
    FacebookLoginBridge::LoginInfo record;
    record.token = "t-stored-fb-7-0123456789";
    record.userId = "fb-7";
    return record;
  }

  peer::SignInProviderService provider;
  engine::test::TestApp t;
  sdk::social::SocialSdk sdk;
  std::shared_ptr<FacebookLoginBridge> bridge = std::make_shared<FacebookLoginBridge>(sdk);
  std::vector<bool> answers;
  std::vector<double> answeredAt;
};

TEST_F(FacebookLoginBridgeTest, AStoredRecordSignsInWithoutTheSdkAndOnlyFromProtectedStorage) {
  struct Case {
    const char* name;
    bool plainRecord;  // left in the plain settings by an earlier install
  } cases[] = {{"protected record", false}, {"plain record of an earlier install", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string json = R"({"token":"t-123456789","userId":"fb-7","picture":""})";
    if (c.plainRecord) engine::Prefs::SetString(kKey, json);
    else engine::ProtectedPrefs::SetString(kKey, json);
    bridge = std::make_shared<FacebookLoginBridge>(sdk);
    answers.clear();
    sdk.calls().Clear();
    Login();
    ASSERT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(sdk.calls().Count("LogInWithReadPermissions"), 0u);
    EXPECT_EQ(bridge->UniqueId(), "fb-7");
    EXPECT_EQ(bridge->GetAccessToken(), "t-123456789");
    EXPECT_FALSE(engine::Prefs::HasKey(kKey)) << "a token never stays in the clear";
    EXPECT_TRUE(engine::ProtectedPrefs::HasKey(kKey));
    EXPECT_FALSE(bridge->isProcessingLogin());
    engine::ProtectedPrefs::DeleteKey(kKey);
  }
}

TEST_F(FacebookLoginBridgeTest, ASignInStoresTheCheckableTokenTheIdAndThePicture) {
  sdk.loginAnswers().Push(LoginAnswer::As("fb-1002"));
  Login();
  ASSERT_TRUE(t.RunUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, std::vector<bool>{true});
  auto last = sdk.calls().Last("LogInWithReadPermissions");
  ASSERT_TRUE(last);
  EXPECT_EQ(last->args, std::vector<std::string>{"[public_profile, email]"});
  auto info = bridge->Info();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->userId, "fb-1002");
  EXPECT_EQ(info->picture, "https://graph.local/fb-1002/picture.png");
  peer::SignInClaims claims;
  EXPECT_EQ(peer::SignInToken::Check(bridge->GetAccessToken(), provider.publicKey(), peer::SignInToken::Now(), &claims),
            peer::TokenCheck::Valid);
  EXPECT_EQ(claims.subject, "fb-1002");
  EXPECT_EQ(claims.provider, "FACEBOOK");
  EXPECT_TRUE(engine::ProtectedPrefs::HasKey(kKey));
  EXPECT_FALSE(engine::Prefs::HasKey(kKey));
  EXPECT_EQ(bridge->GetDisplayName(), "Unknown");

  // Another bridge (the next start) reads the same record.
  FacebookLoginBridge next(sdk);
  EXPECT_EQ(next.UniqueId(), "fb-1002");
}

TEST_F(FacebookLoginBridgeTest, AFailedSignInAnswersFalseAndStoresNothing) {
  struct Case {
    const char* name;
    LoginAnswer login;
    std::optional<GraphAnswer> picture;
    const char* logged;
  } cases[] = {
      {"cancel", LoginAnswer::Cancelled(), std::nullopt, "result.AccessToken is NULL"},
      {"no result", LoginAnswer::Nothing(), std::nullopt, "User cancelled login"},
      {"SDK error", LoginAnswer::Failed("network"), std::nullopt, "result.AccessToken is NULL"},
      {"token but not logged in", {LoginAnswer::Kind::Account, "", false, ""}, std::nullopt, "User cancelled login"},
      {"picture request fails", LoginAnswer{}, GraphAnswer{"(#4) rate limit", ""}, "OnCompleteWithResult !! : False"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    t.log().Clear();
    sdk.loginAnswers().Push(c.login);
    if (c.picture) sdk.graphAnswers().Push(c.picture);
    Login();
    ASSERT_TRUE(t.RunUntil([&] { return !answers.empty(); }));
    t.RunFrames(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(t.log().Contains(c.logged));
    EXPECT_FALSE(engine::ProtectedPrefs::HasKey(kKey));
    EXPECT_FALSE(bridge->isProcessingLogin());
    sdk.LogOut();
  }
}

TEST_F(FacebookLoginBridgeTest, TheResumeWatchLooksAtZeroOneAndTwoSecondsAndFailsAtThree) {
  struct Case {
    const char* name;
    double loginResultAt;  // seconds after the resume; negative: never before the end
    double pictureAt;      // seconds after the resume the picture reply arrives
    std::vector<bool> expected;
    double answeredAfter;  // seconds after the resume
    bool storedAtEnd;
  } cases[] = {
      {"result at 1.5 s: seen at the 2 s check", 1.5, 1.6, {true}, 1.6, true},
      {"result at 2.5 s loses at 3 s; the picture later only stores", 2.5, 3.5, {false}, 3.0, true},
      {"no result: false at 3 s", -1, -1, {false}, 3.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bridge = std::make_shared<FacebookLoginBridge>(sdk);
    engine::ProtectedPrefs::DeleteKey(kKey);
    sdk.LogOut();
    answers.clear();
    answeredAt.clear();
    t.log().Clear();
    sdk.reports().SetDelivery(Delivery::Held);
    Login();
    bridge->OnPauseChanged(true);  // leaving for the SDK's sign-in does nothing
    const double resumedAt = engine::Time::time();
    bridge->OnPauseChanged(false);
    if (c.loginResultAt >= 0) {
      RunUntilTime(resumedAt, c.loginResultAt);
      EXPECT_EQ(sdk.reports().ReleaseHeld(), 1u);  // the sign-in result
      RunUntilTime(resumedAt, c.pictureAt);
      EXPECT_EQ(sdk.reports().ReleaseHeld(), 1u);  // the picture reply
    }
    RunUntilTime(resumedAt, 4);
    EXPECT_EQ(answers, c.expected);
    ASSERT_EQ(answeredAt.size(), 1u);
    EXPECT_NEAR(answeredAt[0] - resumedAt, c.answeredAfter, 0.051);
    EXPECT_EQ(engine::ProtectedPrefs::HasKey(kKey), c.storedAtEnd);
    EXPECT_EQ(t.log().Contains("WaitAndHandleLoginResult :: wait complete"), c.expected == std::vector<bool>{true});
    if (c.loginResultAt < 0) {
      // A result after the time-out only logs.
      sdk.reports().ReleaseHeld();
      t.RunFrames(2);
      EXPECT_TRUE(t.log().Contains("has already failed by timeout"));
      EXPECT_EQ(answers.size(), 1u);
      EXPECT_EQ(sdk.calls().Count("API"), 0u);
    }
    sdk.reports().DropHeld();
    sdk.reports().SetDelivery(Delivery::MainQueue);
    sdk.calls().Clear();
  }
}

TEST_F(FacebookLoginBridgeTest, LogoutForgetsTheRecordAndSignsOut) {
  Login();
  ASSERT_TRUE(t.RunUntil([&] { return !answers.empty(); }));
  ASSERT_TRUE(sdk.IsLoggedIn());
  bridge->Logout();
  EXPECT_FALSE(engine::ProtectedPrefs::HasKey(kKey));
  EXPECT_FALSE(sdk.IsLoggedIn());
  t.log().Clear();
  EXPECT_EQ(bridge->UniqueId(), "");
  EXPECT_TRUE(t.log().Contains("FacebookLoginBridge's Info is null !!"));
  EXPECT_EQ(bridge->GetAccessToken(), "");
}

TEST_F(FacebookLoginBridgeTest, AFreshSignInIgnoresTheRecordAndKeepsItWhenCancelled) {
  bridge->SetInfo(Stored());
  sdk.loginAnswers().Push(LoginAnswer::Cancelled());
  Login(true);
  ASSERT_TRUE(t.RunUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(sdk.calls().Count("LogInWithReadPermissions"), 1u);
  EXPECT_EQ(FacebookLoginBridge(sdk).UniqueId(), "fb-7");

  answers.clear();
  Login(true);
  ASSERT_TRUE(t.RunUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(FacebookLoginBridge(sdk).UniqueId(), "fb-1001");
}

TEST_F(FacebookLoginBridgeTest, FriendsAreAskedOnlyWhenSignedInAndNeverLogged) {
  std::vector<std::vector<std::string>> lists;
  auto collect = [&](const std::vector<std::string>& ids) { lists.push_back(ids); };
  bridge->GetFriends(collect);
  EXPECT_EQ(lists, (std::vector<std::vector<std::string>>{{}}));
  EXPECT_EQ(sdk.calls().Count("API"), 0u);

  Login();
  ASSERT_TRUE(t.RunUntil([&] { return !answers.empty(); }));
  lists.clear();
  bridge->GetFriends(collect);
  ASSERT_TRUE(t.RunUntil([&] { return !lists.empty(); }));
  EXPECT_EQ(lists, (std::vector<std::vector<std::string>>{{"fb-1002"}}));
  EXPECT_FALSE(t.log().Contains("Sam Player"));
  EXPECT_FALSE(t.log().Contains("fb-1002"));

  lists.clear();
  sdk.graphAnswers().Push(GraphAnswer{"(#4) rate limit", ""});
  bridge->GetFriends(collect);
  ASSERT_TRUE(t.RunUntil([&] { return !lists.empty(); }));
  EXPECT_EQ(lists, (std::vector<std::vector<std::string>>{{}}));
  EXPECT_TRUE(t.log().Contains("Facebook:API:me/friends error : (#4) rate limit"));
}

}  // namespace
