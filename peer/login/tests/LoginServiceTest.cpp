// The login peer as a client that follows no rules sees it: credentials and sessions,
// what a keyed request needs, what proves a sign-in, and what a deletion leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "engine/web/Request.h"
#include "peer/core/Database.h"
#include "peer/core/Peer.h"
#include "peer/login/LoginService.h"
#include "peer/signin/SignInProviderService.h"
#include "peer/signin/SignInToken.h"

namespace peer {
namespace {

using nlohmann::json;
// The provider's key: only tokens it signed prove a sign-in.
const SigningKey& Key() {
  // Generated once, on first use, and shared by the whole test run. The service must trust the
  // same key that signs the tokens, so the fixture's options and its token helper both come here;
  // a second Generate() would make every sign-in fail.
  static const SigningKey key = SigningKey::Generate();
  return key;
}

// A status of 0 means that no answer was read yet. The body is a discarded JSON value when the
// answer was not JSON.
struct Reply {
  long status = 0;
  json body;
};

class LoginServiceTest : public ::testing::Test {
 protected:
  // The service is added before the peer starts. peer_ has to be declared above login_, because
  // the reference is taken from it while the members are being initialised.
  LoginServiceTest() : login_(peer_.Add<LoginService>(Options())) { peer_.Start(); }
  static LoginServiceOptions Options() {
    LoginServiceOptions options;
    options.signInPublicKey = Key().publicKey();
    // A tenth of the default 10000, which keeps the password hashing of many accounts and log-ins
    // short.
    options.hashIterations = 1000;
    return options;
  }

  // A null body is sent as an empty one, not as the text "null", and an empty apiKey leaves the
  // header out altogether. Tests use the latter to ask without any key.
  Reply Post(const std::string& path, const json& body = nullptr, const std::string& apiKey = "") {
    auto req = engine::web::Request::PostJson(peer_.baseUrl() + path, body.is_null() ? "" : body.dump());
    if (!apiKey.empty()) req.SetRequestHeader("apiKey", apiKey);
    // EXPECT and not ASSERT: ASSERT returns without a value, which a function returning a Reply
    // cannot do.
    EXPECT_TRUE(engine::test::SendAndWait(app_, req)) << path;
    Reply reply;
    reply.status = req.responseCode();
    reply.body = json::parse(req.text(), nullptr, false);
    return reply;
  }
  Reply Account(const std::string& op, const json& body = nullptr, const std::string& apiKey = "") {
    return Post(login_.loginRoot() + "/" + op, body, apiKey);
  }
  Reply Social(const std::string& op, const json& body, const std::string& apiKey) {
    return Post(login_.socialRoot() + "/" + op, body, apiKey);
  }
  // The social id and the token are passed separately so that a test can pair an id with a token
  // made out for another one.
  static json Proof(const std::string& socialId, const std::string& token) {
    return {{"socialType", "FACEBOOK"}, {"socialId", socialId}, {"token", token}};
  }
  // The claims are the subject, the provider, the time of issue and the expiry, here an hour after
  // now. The subject has to equal the social id of the body that carries the token.
  static std::string Token(const std::string& socialId, const std::string& provider = "FACEBOOK") {
    const int64_t now = SignInToken::Now();
    return SignInToken::Issue(Key(), {socialId, provider, now, now + 3600});
  }
  // previousId names the account that holds the link so far and is empty for a social id nobody
  // has linked. A wrong value gets the request refused even when the sign-in is proven.
  static json Link(const std::string& socialId, const std::string& previousId) {
    json body = Proof(socialId, Token(socialId));
    body["previousId"] = previousId;
    return body;
  }

  engine::test::TestApp app_;
  Peer peer_;
  LoginService& login_;
};

TEST_F(LoginServiceTest, AccountsLogInWithTheirCredentialsAndNoSecretIsStoredInTheClear) {
  Reply created = Account("CreateId");
  ASSERT_EQ(created.status, 200);
  EXPECT_EQ(created.body["result"], "success");
  const std::string userId = created.body["userId"], password = created.body["password"];
  EXPECT_FALSE(userId.empty());
  EXPECT_FALSE(password.empty());
  EXPECT_FALSE(created.body["session"].get<std::string>().empty());

  Reply login = Account("Login", {{"userId", userId}, {"password", password}});
  EXPECT_EQ(login.body["result"], "success");
  // A log-in hands out a session of its own and does not repeat the one from CreateId.
  EXPECT_NE(login.body["session"], created.body["session"]);
  // A wrong password and an unknown user get the same result, so the result does not tell whether
  // an account exists.
  EXPECT_EQ(Account("Login", {{"userId", userId}, {"password", password + "x"}}).body["result"], "failure");
  EXPECT_EQ(Account("Login", {{"userId", "nobody"}, {"password", password}}).body["result"], "failure");
  // The body is a valid JSON string but no object, which is a malformed request (400) and not a
  // refused log-in.
  EXPECT_EQ(Account("Login", "not an object").status, 400);

  // Every table, every text: no password or session key that was handed out.
  std::vector<std::string> stored;
  for (const char* table : {"login_accounts", "login_credentials", "login_sessions", "login_links"})
    for (auto& row : peer_.database().Query(std::string("SELECT * FROM ") + table))
      for (auto& value : row)
        if (!Database::IsNull(value)) stored.push_back(Database::Text(value));
  const auto issued = login_.IssuedSecretsForTesting();
  // Three secrets: the password and session of CreateId and the session of the one log-in that
  // succeeded. The refused log-ins issue none. Asserting the count also keeps the loop below from
  // passing on an empty list.
  ASSERT_EQ(issued.size(), 3u);
  for (const auto& secret : issued)
    for (const auto& text : stored) EXPECT_EQ(text.find(secret), std::string::npos);
}

TEST_F(LoginServiceTest, KeyedRequestsWithoutALiveSessionAreUnauthorised) {
  const std::string session = Account("CreateId").body["session"];
  const std::string socialId = "fb-1";
  struct Case {
    std::string path;
    json body;
  };
  // The social bodies carry a valid sign-in, so a 401 can only come from the missing or unknown
  // key.
  const std::vector<Case> cases = {
      {login_.loginRoot() + "/DeleteId", nullptr},
      {login_.socialRoot() + "/GetSocialId", Proof(socialId, Token(socialId))},
      {login_.socialRoot() + "/LinkSocialId", Link(socialId, "")},
      {login_.socialRoot() + "/UnlinkSocialId", Proof(socialId, Token(socialId))},
  };
  for (const auto& c : cases) {
    // The empty key sends no header at all, the other one a header that names no session.
    for (const std::string& key : {std::string(), std::string("not-a-session")}) {
      Reply reply = Post(c.path, c.body, key);
      EXPECT_EQ(reply.status, 401) << c.path;
      EXPECT_EQ(reply.body["reason"], LoginService::kSessionExpired) << c.path;
    }
  }
  // The same request with a live session gets past the key check and ends at "not found", as
  // nothing is linked to this id. After ExpireSessions the very same key is answered 401.
  EXPECT_EQ(Social("GetSocialId", Proof(socialId, Token(socialId)), session).body["result"], "not found");
  login_.ExpireSessions();
  EXPECT_EQ(Social("GetSocialId", Proof(socialId, Token(socialId)), session).status, 401);
}

TEST_F(LoginServiceTest, OnlyAProvenSignInReadsOrMovesALink) {
  const json owner = Account("CreateId").body;
  const std::string socialId = "fb-77";
  const std::string session = owner["session"];
  struct Case {
    const char* name;
    json body;
  };
  // The session is live in every case, so the sign-in is what gets refused. The expired token, for
  // instance, has the right key, subject and provider, but its expiry of 2 lies far before now.
  const Case refused[] = {
      {"no token", {{"socialType", "FACEBOOK"}, {"socialId", socialId}}},
      {"signed with another key",
       Proof(socialId, SignInToken::Issue(SigningKey::Generate(), {socialId, "FACEBOOK", 1, SignInToken::Now() + 60}))},
      {"expired", Proof(socialId, SignInToken::Issue(Key(), {socialId, "FACEBOOK", 1, 2}))},
      {"another player's token", Proof(socialId, Token("fb-78"))},
      {"another provider's token", Proof(socialId, Token(socialId, "GOOGLE"))},
      {"an unknown provider", {{"socialType", "MYSPACE"}, {"socialId", socialId}, {"token", Token(socialId)}}},
  };
  for (const auto& c : refused) {
    for (const char* op : {"GetSocialId", "LinkSocialId", "UnlinkSocialId"}) {
      // Only LinkSocialId needs previousId. Empty is the right value for an unlinked id, so it
      // gives no other cause for the refusal.
      json body = c.body;
      body["previousId"] = "";
      EXPECT_EQ(Social(op, body, session).body["result"], "failure") << c.name << " " << op;
    }
  }
  EXPECT_EQ(login_.LinkedUserId("FACEBOOK", socialId), "");

  EXPECT_EQ(Social("LinkSocialId", Link(socialId, ""), session).body["result"], "success");
  EXPECT_EQ(login_.LinkedUserId("FACEBOOK", socialId), owner["userId"]);

  // Another device that proves the sign-in gets the linked account and a credential of
  // its own, fresh each time, never the one the owner holds.
  const std::string other = Account("CreateId").body["session"];
  std::vector<std::string> handedOut;
  // Each password is tried right after it was handed out, because the next look-up by the same
  // device revokes it.
  for (int i = 0; i < 2; ++i) {
    Reply found = Social("GetSocialId", Proof(socialId, Token(socialId)), other);
    ASSERT_EQ(found.body["result"], "success");
    EXPECT_EQ(found.body["userId"], owner["userId"]);
    handedOut.push_back(found.body["password"]);
    EXPECT_NE(handedOut.back(), owner["password"]);
    EXPECT_EQ(Account("Login", {{"userId", owner["userId"]}, {"password", handedOut.back()}}).body["result"], "success");
  }
  EXPECT_NE(handedOut[0], handedOut[1]);
  // The look-ups of the other device leave the password from CreateId working.
  EXPECT_EQ(Account("Login", {{"userId", owner["userId"]}, {"password", owner["password"]}}).body["result"], "success");

  // Moving the link needs the account it is linked to so far.
  EXPECT_EQ(Social("LinkSocialId", Link(socialId, ""), other).body["result"], "failure");
  // The same proof succeeds once previousId names the present holder. The link then belongs to the
  // account that asked, which is why the old owner's unlink fails below and the new one's
  // succeeds.
  EXPECT_EQ(Social("LinkSocialId", Link(socialId, owner["userId"]), other).body["result"], "success");
  EXPECT_NE(login_.LinkedUserId("FACEBOOK", socialId), owner["userId"]);
  EXPECT_EQ(Social("UnlinkSocialId", Proof(socialId, Token(socialId)), session).body["result"], "failure")
      << "the owner no longer holds the link";
  EXPECT_EQ(Social("UnlinkSocialId", Proof(socialId, Token(socialId)), other).body["result"], "success");
  EXPECT_EQ(login_.LinkedUserId("FACEBOOK", socialId), "");
}

TEST_F(LoginServiceTest, ADeletedAccountAnswersDeletedAndALinkedOneNeedsAFreshSignIn) {
  const json guest = Account("CreateId").body;
  // An account without a link needs no body, its session is enough.
  EXPECT_EQ(Account("DeleteId", nullptr, guest["session"]).body["result"], "success");
  EXPECT_TRUE(login_.IsDeleted(guest["userId"]));
  const json again = Account("Login", {{"userId", guest["userId"]}, {"password", guest["password"]}}).body;
  // "deleted" is told only to a caller with the right password; a wrong one gets "failure", as for
  // a living account.
  EXPECT_EQ(again["result"], "deleted");
  EXPECT_EQ(Account("Login", {{"userId", guest["userId"]}, {"password", "wrong"}}).body["result"], "failure");
  EXPECT_EQ(Account("DeleteId", nullptr, guest["session"]).status, 401) << "its sessions ended";

  const json linked = Account("CreateId").body;
  ASSERT_EQ(Social("LinkSocialId", Link("fb-9", ""), linked["session"]).body["result"], "success");
  EXPECT_EQ(Account("DeleteId", nullptr, linked["session"]).body["result"], "failure");
  // The token is valid for fb-10, but the account is linked to fb-9. The proof has to be for the
  // linked social id itself.
  EXPECT_EQ(Account("DeleteId", Proof("fb-10", Token("fb-10")), linked["session"]).body["result"], "failure")
      << "a sign-in to another account proves nothing";
  EXPECT_FALSE(login_.IsDeleted(linked["userId"]));
  EXPECT_EQ(Account("DeleteId", Proof("fb-9", Token("fb-9")), linked["session"]).body["result"], "success");
  EXPECT_TRUE(login_.IsDeleted(linked["userId"]));
  EXPECT_EQ(login_.LinkedUserId("FACEBOOK", "fb-9"), "") << "the social account is free again";
}

// Each device that looks a link up holds one password of the linked account: a new one
// ends the ones that device was given before, and never the owner's own.
TEST_F(LoginServiceTest, ANewPasswordForADeviceRevokesTheOnesItWasGivenBefore) {
  const json owner = Account("CreateId").body;
  const std::string socialId = "fb-5";
  ASSERT_EQ(Social("LinkSocialId", Link(socialId, ""), owner["session"]).body["result"], "success");
  const std::string deviceB = Account("CreateId").body["session"];
  const std::string deviceC = Account("CreateId").body["session"];
  auto lookUp = [&](const std::string& session) -> std::string {
    Reply found = Social("GetSocialId", Proof(socialId, Token(socialId)), session);
    EXPECT_EQ(found.body["result"], "success");
    return found.body.value("password", "");
  };
  // A refused log-in is still answered 200, and the result in the body tells the two apart.
  auto logsIn = [&](const std::string& password) {
    Reply reply = Account("Login", {{"userId", owner["userId"]}, {"password", password}});
    EXPECT_EQ(reply.status, 200);
    return reply.body["result"] == "success";
  };
  // The order counts: b2 is asked for after b1 and so revokes it. Device C asks later and must
  // leave b2 alone, since revoking goes by the asking account.
  const std::string b1 = lookUp(deviceB), b2 = lookUp(deviceB);
  const std::string c1 = lookUp(deviceC);
  // The owner looking up its own link is treated like any other asking account: the second look-up
  // ends the first, while the password from CreateId stays.
  const std::string own = lookUp(owner["session"]), ownAgain = lookUp(owner["session"]);
  struct Case {
    const char* name;
    std::string password;
    bool logsIn;
  } cases[] = {
      {"the owner's own password", owner["password"], true},
      {"device B's first, revoked by its second", b1, false},
      {"device B's second", b2, true},
      {"device C's, untouched by B's", c1, true},
      {"the owner's first look-up, revoked by its second", own, false},
      {"the owner's second look-up", ownAgain, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(logsIn(c.password), c.logsIn) << c.name;
    if (!c.logsIn) {
      const json refused = Account("Login", {{"userId", owner["userId"]}, {"password", c.password}}).body;
      EXPECT_EQ(refused["result"], "failure") << c.name;
      // The reason does not reveal that the password was once good.
      EXPECT_EQ(refused["reason"], "unknown account or wrong password") << c.name;
    }
  }
  // Six passwords were made: the owner's own, two for B, one for C and two for the owner's
  // look-ups. B's first and the owner's first look-up are revoked and no longer count, which
  // leaves 4.
  EXPECT_EQ(login_.CredentialCount(owner["userId"]), 4) << "the own one and one per asking device";
}

}  // namespace
}  // namespace peer
