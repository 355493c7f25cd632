// What a checking service may trust of a sign-in token, and what it must refuse.
#include <gtest/gtest.h>

#include <string>

#include "peer/signin/SignInToken.h"
#include "peer/signin/tests/ClientMadeTokens.h"

namespace peer {
namespace {

// A fixed clock handed to Check, so expiry results do not depend on when the tests run.
constexpr int64_t kNow = 1700000000;

// Returns one dot-separated part, counted from 0. In "a.b.c" index 1 begins at 2 and ends at the
// dot at 3, giving "b"; for the last part find returns npos and substr takes the rest.
std::string Part(const std::string& token, int index) {
  size_t begin = 0;
  for (int i = 0; i < index; ++i) begin = token.find('.', begin) + 1;
  return token.substr(begin, token.find('.', begin) - begin);
}

using clientmade::SharedSecretToken;
using clientmade::UrlPart;

// Starts from one token that passes, then runs a table of tokens that must each fail with a given
// result.
TEST(SignInToken, OnlyATokenOfTheIssuersKeyUnexpiredIsValid) {
  const SigningKey key = SigningKey::Generate();
  const std::string good = SignInToken::Issue(key, {"fb-1001", "FACEBOOK", kNow - 10, kNow + 60});
  SignInClaims claims;
  ASSERT_EQ(SignInToken::Check(good, key.publicKey(), kNow, &claims), TokenCheck::Valid);
  EXPECT_EQ(claims.subject, "fb-1001");
  EXPECT_EQ(claims.provider, "FACEBOOK");
  EXPECT_EQ(claims.expiresAt, kNow + 60);

  const SigningKey stranger = SigningKey::Generate();
  const std::string other = SignInToken::Issue(key, {"fb-2002", "FACEBOOK", kNow, kNow + 60});
  const std::string signature = Part(good, 2);
  // The same claims as in the good token (1699999990 is kNow - 10, 1700000060 is kNow + 60), so
  // the tokens built on them fail for their HS256 header, not for their content.
  const std::string claimsJson = R"({"sub":"fb-1001","iss":"FACEBOOK","iat":1699999990,"exp":1700000060})";
  struct Case {
    const char* name;
    std::string token;
    std::string publicKey;
    TokenCheck expected;
  };
  // The cut signature's 40 characters decode to 30 bytes instead of 64. The expired row sets the
  // expiry to exactly kNow, the edge where a token stops being valid. Rows with another algorithm
  // expect Malformed because the header is judged before the signature.
  const Case cases[] = {
      {"signed with another key", SignInToken::Issue(stranger, {"fb-1001", "FACEBOOK", kNow, kNow + 60}),
       key.publicKey(), TokenCheck::BadSignature},
      {"checked against another key", good, stranger.publicKey(), TokenCheck::BadSignature},
      {"another subject under the first signature", Part(good, 0) + "." + Part(other, 1) + "." + signature,
       key.publicKey(), TokenCheck::BadSignature},
      {"a cut signature", Part(good, 0) + "." + Part(good, 1) + "." + signature.substr(0, 40), key.publicKey(),
       TokenCheck::BadSignature},
      {"no key to check with", good, "", TokenCheck::BadSignature},
      {"expired", SignInToken::Issue(key, {"fb-1001", "FACEBOOK", kNow - 100, kNow}), key.publicKey(),
       TokenCheck::Expired},
      {"a shared secret once built into the clients",
       SharedSecretToken("ninefold-signin-stand-in-key", claimsJson), key.publicKey(), TokenCheck::Malformed},
      {"the public key used as a shared secret", SharedSecretToken(key.publicKey(), claimsJson), key.publicKey(),
       TokenCheck::Malformed},
      {"no algorithm of its own choosing", UrlPart(R"({"alg":"none"})") + "." + Part(good, 1) + ".", key.publicKey(),
       TokenCheck::Malformed},
      {"not a token", "hello", key.publicKey(), TokenCheck::Malformed},
      {"a part too many", good + ".x", key.publicKey(), TokenCheck::Malformed},
      {"empty", "", key.publicKey(), TokenCheck::Malformed},
  };
  for (const auto& c : cases) {
    SignInClaims untouched;
    // A marker that shows Check leaves the caller's claims alone when a token is refused.
    untouched.subject = "unchanged";
    EXPECT_EQ(SignInToken::Check(c.token, c.publicKey, kNow, &untouched), c.expected) << c.name;
    EXPECT_EQ(untouched.subject, "unchanged") << c.name;
  }
}

TEST(SignInToken, AKeyComesBackFromItsPrivateBytesOnly) {
  const SigningKey key = SigningKey::Generate();
  auto again = SigningKey::FromPrivate(key.privateKey());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->publicKey(), key.publicKey());
  EXPECT_NE(SigningKey::Generate().publicKey(), key.publicKey());
  // The lengths 31 and 33 lie one byte to either side of the 32 that a key needs.
  for (const std::string& bytes : {std::string(), std::string(31, 'k'), std::string(33, 'k')})
    EXPECT_FALSE(SigningKey::FromPrivate(bytes)) << bytes.size();
}

}  // namespace
}  // namespace peer
