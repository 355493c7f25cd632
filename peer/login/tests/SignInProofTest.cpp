// The account takeover a client once could do: make a sign-in token itself for someone
// else's social account and ask the login peer for that account's credentials. Tokens
// now come from the peer's sign-in provider only.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "engine/web/Request.h"
#include "peer/core/Peer.h"
#include "peer/login/LoginService.h"
#include "peer/signin/SignInProviderService.h"
#include "peer/signin/tests/ClientMadeTokens.h"

namespace peer {
namespace {

using nlohmann::json;

// What a client can make on its own: a token under a shared secret.
std::string SharedSecretToken(const std::string& secret, const std::string& subject) {
  // The claims name the wanted subject and provider and expire in an hour, so the token's content
  // gives no cause to refuse it; what it lacks is the provider's signature.
  return clientmade::SharedSecretToken(
      secret, json{{"sub", subject}, {"iss", "FACEBOOK"}, {"iat", 1}, {"exp", SignInToken::Now() + 3600}}.dump());
}

class SignInProofTest : public ::testing::Test {
 protected:
  // Both services are added by the member initialisers below, which run before this body, so the
  // peer starts with both in place.
  SignInProofTest() { peer_.Start(); }
  // Takes the key from the running provider instead of a fixed one, so the login service trusts
  // exactly what that provider signs.
  static LoginServiceOptions Options(const SignInProviderService& provider) {
    LoginServiceOptions options;
    options.signInPublicKey = provider.publicKey();
    options.hashIterations = 1000;
    return options;
  }
  // `status` is optional, since most callers judge by the result in the body. A null body is sent
  // empty.
  json Post(const std::string& path, const json& body, const std::string& apiKey = "", long* status = nullptr) {
    auto req = engine::web::Request::PostJson(peer_.baseUrl() + path, body.is_null() ? "" : body.dump());
    if (!apiKey.empty()) req.SetRequestHeader("apiKey", apiKey);
    EXPECT_TRUE(engine::test::SendAndWait(app_, req)) << path;
    if (status) *status = req.responseCode();
    return json::parse(req.text(), nullptr, false);
  }
  // What the stand-ins' account sheet does once an account is picked.
  std::string ProviderToken(const std::string& account) {
    // An answer object without a token yields an empty string, which the login service then
    // refuses as a sign-in.
    return Post(provider_.root() + "/token", {{"provider", "FACEBOOK"}, {"account", account}}).value("token", "");
  }
  json Social(const std::string& op, const std::string& socialId, const std::string& token,
              const std::string& session) {
    // previousId is sent with every operation. Empty suits the first link of a social id, the only
    // kind made here.
    json body = {{"socialType", "FACEBOOK"}, {"socialId", socialId}, {"token", token}, {"previousId", ""}};
    return Post(login_.socialRoot() + "/" + op, body, session);
  }

  engine::test::TestApp app_;
  Peer peer_;
  // Must stay above login_: members are initialised in the order of their declaration, and login_
  // reads this provider's public key.
  SignInProviderService& provider_ = peer_.Add<SignInProviderService>();
  LoginService& login_ = peer_.Add<LoginService>(Options(provider_));
};

TEST_F(SignInProofTest, NoTokenAClientCanMakeYieldsAnotherAccountsCredentials) {
  const json victim = Post(login_.loginRoot() + "/CreateId", nullptr);
  ASSERT_EQ(Social("LinkSocialId", "fb-1", ProviderToken("fb-1"), victim["session"])["result"], "success");
  // The intruder has an account and a live session of its own, so its requests pass the key check
  // and the token alone decides.
  const std::string intruder = Post(login_.loginRoot() + "/CreateId", nullptr)["session"];

  // All of these are used to ask for fb-1. They differ in who signed the token or whom it names,
  // down to a genuine token of the provider for fb-2.
  struct Case {
    const char* name;
    std::string token;
  } cases[] = {
      {"under the secret once built into every client", SharedSecretToken("ninefold-signin-stand-in-key", "fb-1")},
      {"under a secret of the client's choosing", SharedSecretToken("anything", "fb-1")},
      {"under the provider's public key as a secret", SharedSecretToken(provider_.publicKey(), "fb-1")},
      {"under a key pair of the client's own",
       SignInToken::Issue(SigningKey::Generate(), {"fb-1", "FACEBOOK", 1, SignInToken::Now() + 3600})},
      {"the provider's token for another account", ProviderToken("fb-2")},
      {"no token", ""},
  };
  for (const auto& c : cases) {
    const json found = Social("GetSocialId", "fb-1", c.token, intruder);
    EXPECT_EQ(found["result"], "failure") << c.name;
    // A refusal must not name the linked account either, since the user id is half of a log-in.
    EXPECT_FALSE(found.contains("userId")) << c.name;
    EXPECT_FALSE(found.contains("password")) << c.name;
  }
  // The intruder's own sign-in names its own social account and nothing more.
  EXPECT_EQ(Social("GetSocialId", "fb-2", ProviderToken("fb-2"), intruder)["result"], "not found");
  // The one credential is the password from CreateId. A look-up that got through would have added
  // a second.
  EXPECT_EQ(login_.CredentialCount(victim["userId"]), 1) << "no credential of the victim was made";
  EXPECT_EQ(login_.LinkedUserId("FACEBOOK", "fb-1"), victim["userId"]);
}

// The provider's side of the proof: what it signs has to repeat the request exactly, and a request
// it cannot vouch for is answered 400.
TEST_F(SignInProofTest, TheProviderIssuesOnlyForAKnownProviderAndAPlainAccountId) {
  struct Case {
    const char* name;
    json body;
    long status;
  } cases[] = {
      {"Facebook", {{"provider", "FACEBOOK"}, {"account", "fb-1001"}}, 200},
      {"Google", {{"provider", "GOOGLE"}, {"account", "go-2001"}}, 200},
      {"an unknown provider", {{"provider", "MYSPACE"}, {"account", "fb-1001"}}, 400},
      {"no account", {{"provider", "FACEBOOK"}}, 400},
      {"an empty account", {{"provider", "FACEBOOK"}, {"account", ""}}, 400},
      {"an account with a line break", {{"provider", "FACEBOOK"}, {"account", "fb\n1"}}, 400},
      {"an account that is no text", {{"provider", "FACEBOOK"}, {"account", 7}}, 400},
      {"not an object", json::array({1}), 400},
  };
  for (const auto& c : cases) {
    // Starts at 0 for each case, so a status left from the case before cannot satisfy the check.
    long status = 0;
    const json answer = Post(provider_.root() + "/token", c.body, "", &status);
    EXPECT_EQ(status, c.status) << c.name;
    // A refused request has no token to look into.
    if (c.status != 200) continue;
    SignInClaims claims;
    // Checked with the public key alone, as the login service has to do. It is an ASSERT because
    // the claims mean something only once the token is valid.
    ASSERT_EQ(SignInToken::Check(answer.value("token", ""), provider_.publicKey(), SignInToken::Now(), &claims),
              TokenCheck::Valid)
        << c.name;
    EXPECT_EQ(claims.subject, c.body["account"]) << c.name;
    EXPECT_EQ(claims.provider, c.body["provider"]) << c.name;
    // The expiry in the answer must be the one signed into the token. If the field is missing, the
    // default of 0 fails the comparison.
    EXPECT_EQ(answer.value("expiresAt", int64_t{0}), claims.expiresAt) << c.name;
  }
}

}  // namespace
}  // namespace peer
