// The real sign-in bridges against the login peer: the stand-ins get their tokens from the
// peer's sign-in provider over HTTP, and a link goes through only with a token of the
// provider the login peer trusts; without a provider the sign-in fails as without network.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "peer/signin/SignInProviderService.h"
#include "sdk/signin/GoogleSignInPlugin.h"
#include "sdk/signin/SignInProvider.h"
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
    sdk::signin::SignInProvider::Reset();
    mine = FirstRun();
  }
  void TearDown() override {
    for (const auto& s : facebookSdk.issuedTokens()) extraSecrets.push_back(s);
    for (const auto& s : sdk::signin::GoogleSignInPlugin::IssuedSecrets()) extraSecrets.push_back(s);
    LoginTest::TearDown();
    account::GoogleSignIn::ResetForTesting();
    sdk::signin::GoogleSignInPlugin::Reset();
    sdk::signin::SignInProvider::Reset();
  }
  LoginResult Social(TYPE type) {
    auto task = VantorHelper::SocialLogin(type);
    EXPECT_TRUE(Finish(task));
    return task.IsCompleted() ? task.Result() : LoginResult::SvcLoginFail;
  }

  VantorHelper::LoginInfo mine;
  sdk::social::SocialSdk facebookSdk;
};

TEST_F(SignInBridgeLinkTest, EachBridgeLinksWithTheTrustedProvidersTokenOnly) {
  enum class From { Peer, Untrusted, Nowhere };
  struct Case {
    const char* name;
    TYPE type;
    From provider;
    LoginResult expected;
    const char* socialId;
  } cases[] = {
      {"Facebook, the peer's provider", TYPE::FACEBOOK, From::Peer, LoginResult::Success, "fb-1001"},
      {"Facebook, an untrusted provider", TYPE::FACEBOOK, From::Untrusted, LoginResult::SvcLoginFail, "fb-1002"},
      {"Facebook, no provider", TYPE::FACEBOOK, From::Nowhere, LoginResult::NativeLoginFail, "fb-1002"},
      {"Google, the peer's provider", TYPE::GOOGLE, From::Peer, LoginResult::Success, "go-2001"},
      {"Google, an untrusted provider", TYPE::GOOGLE, From::Untrusted, LoginResult::SvcLoginFail, "go-2002"},
      {"Google, no provider", TYPE::GOOGLE, From::Nowhere, LoginResult::NativeLoginFail, "go-2002"},
  };
  peer::SignInProviderService untrusted;
  const std::string session = VantorHelper::SessionKey();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VantorHelper::ResetForTesting();
    VantorHelper::SetSessionKey(session);
    VantorHelper::SetCurrentState(LoginState::Connected);
    VantorHelper::SetLoggedInType(TYPE::NONE);
    sdk::signin::SignInProvider::Reset();
    if (c.provider == From::Peer) sdk::signin::SignInProvider::SetAddress(peer.baseUrl() + provider.root());
    if (c.provider == From::Untrusted)
      sdk::signin::SignInProvider::SetSourceForTesting(
          [&](const std::string& type, const std::string& id, const sdk::signin::SignInProvider::Done& done) {
            int64_t expiresAt = 0;
            const std::string token = untrusted.Issue(id, type, 0, &expiresAt);
            extraSecrets.push_back(token);
            done({token, expiresAt, ""});
          });
    std::shared_ptr<account::LoginBridge> bridge;
    if (c.type == TYPE::FACEBOOK) {
      facebookSdk.loginAnswers().Push(sdk::social::LoginAnswer::As(c.socialId));
      facebookSdk.Init(nullptr);
      ASSERT_TRUE(Until([&] { return facebookSdk.IsInitialized(); }));
      bridge = std::make_shared<account::FacebookLoginBridge>(facebookSdk);
    } else {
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
