// The social SDK stand-in's sign-in sheet and its locally answered Graph requests.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/task/TaskService.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "sdk/signin/SignInProvider.h"
#include "sdk/social/SocialSdk.h"
#include "sdk/social/SocialSignInSheet.h"

namespace sdk::social {
namespace {

// Tokens answered in-process: these tests are about the stand-in, not the provider.
class SocialSdkSignInTest : public ::testing::Test {
 protected:
  SocialSdkSignInTest() { signin::SignInProvider::AnswerLocallyForTesting(); }
  ~SocialSdkSignInTest() override { signin::SignInProvider::Reset(); }
};

TEST_F(SocialSdkSignInTest, TheSheetSignsInThePickedAccountOrCancels) {
  struct Case {
    const char* name;
    engine::Key key;
    std::optional<std::string> signedIn;
  } cases[] = {{"second account", engine::Key::Alpha2, "fb-1002"}, {"back key", engine::Key::Escape, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TestApp t;
    t.app().Service<engine::TaskService>();
    SocialSdk sdk;
    sdk.loginAnswers().Push(LoginAnswer::AskOnSheet());
    std::vector<std::optional<LoginResult>> results;
    sdk.LogInWithReadPermissions({"public_profile"}, [&](const std::optional<LoginResult>& r) { results.push_back(r); });
    t.RunFrames(1);
    EXPECT_TRUE(SocialSignInSheet::IsOpen());
    EXPECT_TRUE(results.empty());
    engine::test::PressKey(t, c.key);
    t.RunFrames(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(SocialSignInSheet::IsOpen());
    EXPECT_EQ(sdk.IsLoggedIn(), c.signedIn.has_value());
    if (c.signedIn) EXPECT_EQ(results[0]->accessToken->userId, *c.signedIn);
    else EXPECT_TRUE(results[0]->cancelled);
  }
}

TEST_F(SocialSdkSignInTest, GraphRequestsFollowTheSignInAndItsPermissions) {
  engine::test::TestApp t;
  t.app().Service<engine::TaskService>();
  SocialSdk sdk;
  sdk.reports().SetDelivery(Delivery::Inline);
  std::vector<GraphResult> replies;
  auto collect = [&](const GraphResult& r) { replies.push_back(r); };
  sdk.API("me/picture", "GET", collect);
  EXPECT_FALSE(replies.back().error.empty()) << "signed out";

  sdk.LogInWithReadPermissions({"public_profile"}, nullptr);
  sdk.API("me/photos", "POST", collect, {{"image", "png", "a.png"}});
  EXPECT_EQ(replies.back().error, "(#200) Requires publish_actions permission");
  sdk.LogInWithPublishPermissions({"publish_actions"}, nullptr);
  sdk.API("me/photos", "POST", collect, {{"image", "png", "a.png"}});
  EXPECT_EQ(replies.back().resultDictionary["id"], "photo-1");
  sdk.API("/me/permissions", "GET", collect);
  EXPECT_EQ(replies.back().resultDictionary["data"].size(), 2u);
  sdk.API("/me/permissions", "DELETE", collect);
  EXPECT_FALSE(sdk.IsLoggedIn()) << "withdrawing every permission ends the sign-in";
}

// The stand-in makes no token itself: with no provider, or none answering at its address,
// a sign-in fails as one without network does and leaves the SDK signed out.
TEST_F(SocialSdkSignInTest, WithoutTheProviderASignInFailsAsWithoutNetwork) {
  struct Case {
    const char* name;
    std::string address;  // empty: none set
  } cases[] = {{"no address", ""}, {"nobody answering", "http://127.0.0.1:9/signin"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    signin::SignInProvider::Reset();
    signin::SignInProvider::SetAddress(c.address);
    engine::test::TestApp t;
    t.app().Service<engine::TaskService>();
    SocialSdk sdk;
    std::vector<std::optional<LoginResult>> results;
    sdk.LogInWithReadPermissions({"public_profile"}, [&](const std::optional<LoginResult>& r) { results.push_back(r); });
    ASSERT_TRUE(engine::test::RunUntilRealtime(t, [&] { return !results.empty(); }));
    ASSERT_TRUE(results[0].has_value());
    EXPECT_EQ(results[0]->error, SocialSdk::kNetworkError);
    EXPECT_FALSE(results[0]->accessToken.has_value());
    EXPECT_FALSE(sdk.IsLoggedIn());
    EXPECT_TRUE(sdk.issuedTokens().empty());
  }
}

}  // namespace
}  // namespace sdk::social
