// Publishing to Facebook over the social SDK stand-in: getting the publishing permission
// without withdrawing any, the share dialog, the photo upload, the page like, and the
// sign-in wait's bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "sdk/signin/SignInProvider.h"
#include "src/account/Pavise.h"
#include "src/account/tests/VerboseDebugger.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskRunner.h"

namespace {

using account::Pavise;
using sdk::social::GraphAnswer;
using sdk::social::LoginAnswer;
using sdk::social::ShareAnswer;

class PaviseTest : public ::testing::Test {
 protected:
  PaviseTest() {
    t.app().Service<engine::TaskService>();
    accounttest::UseVerboseDebugger();
    Pavise::ResetForTesting();
    Pavise::SetSdkForTesting(&sdk);
    ::sdk::signin::SignInProvider::AnswerLocallyForTesting();
  }
  ~PaviseTest() override {
    for (const auto& token : sdk.issuedTokens())
      for (const auto& line : t.log().lines())
        EXPECT_EQ(line.text.find(token), std::string::npos) << "a token on the console: " << line.text;
    foundation::TaskRunner::Destroy();
    Pavise::ResetForTesting();
    ::sdk::signin::SignInProvider::Reset();
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
  }
  Pavise::Callback Collect() {
    return [this](bool ok) { answers.push_back(ok); };
  }
  bool Answered(double limit = 10) { return t.RunUntil([&] { return !answers.empty(); }, limit); }
  size_t Calls(const std::string& name, const std::string& firstArg = "", const std::string& secondArg = "") {
    size_t n = 0;
    for (const auto& c : sdk.calls().All())
      n += c.name == name && (firstArg.empty() || (!c.args.empty() && c.args[0] == firstArg)) &&
           (secondArg.empty() || (c.args.size() > 1 && c.args[1] == secondArg));
    return n;
  }
  void ReadyToPublish() {
    Pavise::FacebookReadyToPublish(Collect());
    ASSERT_TRUE(Answered());
    ASSERT_EQ(answers, std::vector<bool>{true});
    answers.clear();
    sdk.calls().Clear();
  }

  engine::test::TestApp t;
  sdk::social::SocialSdk sdk;
  std::vector<bool> answers;
};

TEST_F(PaviseTest, PublishingGetsItsPermissionWithoutWithdrawingAny) {
  struct Case {
    const char* name;
    bool signedInForReading;  // the login bridge signed in with read permissions before
    size_t publishLogins;
  } cases[] = {
      {"signed out: the publishing sign-in holds the permission", false, 1},
      {"signed in to read: only the missing permission is asked for", true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pavise::ResetForTesting();
    Pavise::SetSdkForTesting(&sdk);
    sdk.LogOut();
    if (c.signedInForReading) {
      sdk.LogInWithReadPermissions({"public_profile", "email"}, nullptr);
      t.RunFrames(2);
    }
    sdk.calls().Clear();
    answers.clear();
    Pavise::FacebookReadyToPublish(Collect());
    ASSERT_TRUE(Answered());
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(Pavise::fbInit());
    EXPECT_EQ(Calls("LogInWithPublishPermissions"), c.publishLogins);
    EXPECT_EQ(Calls("API", "/me/permissions", "DELETE"), 0u);
    t.RunFrames(3);
    ASSERT_TRUE(Pavise::permissions());
    const auto read = *Pavise::permissions();
    EXPECT_NE(std::find(read.begin(), read.end(), "publish_actions"), read.end());
    if (c.signedInForReading) {
      const auto granted = sdk.CurrentAccessToken()->permissions;
      EXPECT_NE(std::find(granted.begin(), granted.end(), "email"), granted.end()) << "the read permissions stay";
    }
    EXPECT_FALSE(t.log().Contains("FB.Login result:{")) << "no raw sign-in result in the log";
  }
}

TEST_F(PaviseTest, ASignInThatFailsOrNeverAnswersEndsFalse) {
  struct Case {
    const char* name;
    LoginAnswer answer;
    double endsAfter;  // seconds
  } cases[] = {
      {"cancelled", LoginAnswer::Cancelled(), 0.1},
      {"never answers", LoginAnswer::Silent(), Pavise::kLoginWaitSeconds},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    sdk.loginAnswers().Push(c.answer);
    const double start = engine::Time::time();
    Pavise::FacebookReadyToPublish(Collect());
    ASSERT_TRUE(Answered(Pavise::kLoginWaitSeconds + 5));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_NEAR(engine::Time::time() - start, c.endsAfter, 0.2);
    EXPECT_FALSE(Pavise::fbInit());
  }
}

TEST_F(PaviseTest, APostGoesToTheShareDialogOnceReady) {
  ReadyToPublish();
  struct Case {
    const char* name;
    ShareAnswer answer;
    bool expected;
  } cases[] = {
      {"posted", {ShareAnswer::Kind::Posted, ""}, true},
      {"cancelled", {ShareAnswer::Kind::Cancelled, ""}, false},
      {"error", {ShareAnswer::Kind::Error, "dialog failed"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    sdk.calls().Clear();
    sdk.shareAnswers().Push(c.answer);
    Pavise::FacebookPost("I cleared level 12!", "https://example.com/pic.png", Collect());
    ASSERT_TRUE(Answered());
    EXPECT_EQ(answers, std::vector<bool>{c.expected});
    EXPECT_EQ(sdk.calls().Names(), std::vector<std::string>{"FeedShare"}) << "no sign-in, no permission request";
    auto share = sdk.calls().Last("FeedShare");
    EXPECT_EQ(share->args[4], "I cleared level 12!");
    EXPECT_EQ(share->args[5], "https://example.com/pic.png");
  }
}

TEST_F(PaviseTest, UploadsAndLikesAnswerByTheGraphReply) {
  ReadyToPublish();
  auto picture = std::make_shared<Pavise::Picture>();
  picture->name = "clear";
  picture->image.width = picture->image.height = 4;
  picture->image.pixels.assign(16, 0xFF3366CCu);

  Pavise::FacebookPostImage(picture, "look", Collect());
  ASSERT_TRUE(Answered());
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(t.log().Contains("_imageID  : photo-"));
  auto upload = sdk.calls().Last("API");
  ASSERT_TRUE(upload);
  EXPECT_EQ(upload->args, (std::vector<std::string>{"me/photos", "POST", "image:clear.png", "message=look"}));

  const std::pair<std::optional<GraphAnswer>, bool> uploads[] = {
      {GraphAnswer{"(#324) bad image", ""}, false}, {GraphAnswer{"", R"({"post_id":"1"})"}, false}};
  for (const auto& [reply, expected] : uploads) {
    answers.clear();
    sdk.graphAnswers().Push(reply);
    Pavise::FacebookPostImage(picture, "look", Collect());
    ASSERT_TRUE(Answered());
    EXPECT_EQ(answers, std::vector<bool>{expected});
  }
  answers.clear();
  Pavise::FacebookPostImage(nullptr, "look", Collect());
  EXPECT_EQ(answers, std::vector<bool>{false}) << "at once";
  EXPECT_TRUE(t.log().Contains("FacebookPostImage Fail : image is null"));

  const std::pair<std::optional<GraphAnswer>, bool> likes[] = {{std::nullopt, true}, {GraphAnswer{"(#3) denied", ""}, false}};
  for (const auto& [reply, expected] : likes) {
    answers.clear();
    sdk.graphAnswers().Push(reply);
    Pavise::FacebookLikePage("https://facebook.com/ninefold", Collect());
    ASSERT_TRUE(Answered());
    EXPECT_EQ(answers, std::vector<bool>{expected});
  }
  EXPECT_EQ(sdk.calls().Last("API")->args,
            (std::vector<std::string>{"/me/og.likes", "POST", "object=https://facebook.com/ninefold"}));
}

TEST_F(PaviseTest, TwitNeverCallsBack) {
  Pavise::Twit("hello", Collect());
  t.RunFrames(10);
  EXPECT_TRUE(answers.empty());
}

}  // namespace
