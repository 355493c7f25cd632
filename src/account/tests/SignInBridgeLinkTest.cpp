// The real sign-in bridges against the login peer: a link goes through only with the
// provider's token signed with the key the peer checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sdk/signin/GoogleSignInPlugin.h"
#include "sdk/social/SocialSdk.h"
#include "src/account/signin/FacebookLoginBridge.h"
#include "src/account/signin/GoogleLoginBridge.h"
#include "src/account/signin/GoogleSignIn.h"
#include "src/account/tests/LoginFixture.h"

namespace accounttest {
namespace {

class SignInBridgeLinkTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    account::GoogleSignIn::ResetForTesting();
    sdk::signin::GoogleSignInPlugin::Reset();
    mine = FirstRun();
  }
  void TearDown() override {
    for (const auto& s : facebookSdk.issuedTokens()) extraSecrets.push_back(s);
    for (const auto& s : sdk::signin::GoogleSignInPlugin::IssuedSecrets()) extraSecrets.push_back(s);
    LoginTest::TearDown();
    account::GoogleSignIn::ResetForTesting();
    sdk::signin::GoogleSignInPlugin::Reset();
  }
  LoginResult Social(TYPE type) {
    auto task = VantorHelper::SocialLogin(type);
    EXPECT_TRUE(Finish(task));
    return task.IsCompleted() ? task.Result() : LoginResult::SvcLoginFail;
  }

  VantorHelper::LoginInfo mine;
  sdk::social::SocialSdk facebookSdk;
};

TEST_F(SignInBridgeLinkTest, EachBridgeLinksWithItsRealTokenAndNotWithAForgedOne) {
  struct Case {
    const char* name;
    TYPE type;
    const char* providerKey;
    LoginResult expected;
    const char* socialId;
  } cases[] = {
      {"Facebook, real token", TYPE::FACEBOOK, kSigningKey, LoginResult::Success, "fb-1001"},
      {"Facebook, forged token", TYPE::FACEBOOK, "forged-key", LoginResult::SvcLoginFail, "fb-1002"},
      {"Google, real token", TYPE::GOOGLE, kSigningKey, LoginResult::Success, "go-2001"},
      {"Google, forged token", TYPE::GOOGLE, "forged-key", LoginResult::SvcLoginFail, "go-2002"},
  };
  const std::string session = VantorHelper::SessionKey();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VantorHelper::ResetForTesting();
    VantorHelper::SetSessionKey(session);
    VantorHelper::SetCurrentState(LoginState::Connected);
    VantorHelper::SetLoggedInType(TYPE::NONE);
    std::shared_ptr<account::LoginBridge> bridge;
    if (c.type == TYPE::FACEBOOK) {
      facebookSdk.SetSigningKey(c.providerKey);
      facebookSdk.loginAnswers().Push(sdk::social::LoginAnswer::As(c.socialId));
      facebookSdk.Init(nullptr);
      ASSERT_TRUE(Until([&] { return facebookSdk.IsInitialized(); }));
      bridge = std::make_shared<account::FacebookLoginBridge>(facebookSdk);
    } else {
      sdk::signin::GoogleSignInPlugin::SetSigningKey(c.providerKey);
      sdk::signin::GoogleSignInPlugin::PushAnswer(sdk::signin::GoogleSignInAnswer::As(c.socialId));
      bridge = std::make_shared<account::GoogleLoginBridge>();
    }
    bridge->Reset();
    VantorHelper::AddLoginBridge(bridge);
    EXPECT_EQ(Social(c.type), c.expected);
    const bool linked = c.expected == LoginResult::Success;
    EXPECT_EQ(login.LinkedUserId(account::LoginBridge::TypeName(c.type), c.socialId), linked ? mine.userId : "");
    EXPECT_EQ(VantorHelper::LoggedInType(), linked ? c.type : TYPE::NONE);
  }
}

}  // namespace
}  // namespace accounttest
