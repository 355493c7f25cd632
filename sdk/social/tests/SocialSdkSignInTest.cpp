// The social SDK stand-in's sign-in sheet and its locally answered Graph requests.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/task/TaskService.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestApp.h"
#include "sdk/social/SocialSdk.h"
#include "sdk/social/SocialSignInSheet.h"

namespace sdk::social {
namespace {

TEST(SocialSdkSignInTest, TheSheetSignsInThePickedAccountOrCancels) {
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

TEST(SocialSdkSignInTest, GraphRequestsFollowTheSignInAndItsPermissions) {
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

}  // namespace
}  // namespace sdk::social
