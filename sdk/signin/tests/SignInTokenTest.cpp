// What a checking service may trust of a sign-in token, and what it must refuse.
#include <gtest/gtest.h>

#include <string>

#include "engine/web/Base64.h"
#include "sdk/signin/SignInToken.h"

namespace sdk::signin {
namespace {

constexpr int64_t kNow = 1700000000;

std::string Part(const std::string& token, int index) {
  size_t begin = 0;
  for (int i = 0; i < index; ++i) begin = token.find('.', begin) + 1;
  return token.substr(begin, token.find('.', begin) - begin);
}

std::string UrlPart(const std::string& json) {
  std::string text = engine::web::Base64Encode(json);
  for (char& c : text) c = c == '+' ? '-' : c == '/' ? '_' : c;
  while (!text.empty() && text.back() == '=') text.pop_back();
  return text;
}

TEST(SignInToken, OnlyAWellSignedUnexpiredTokenIsValid) {
  const std::string key = "shared-key";
  const std::string good = SignInToken::Issue(key, {"fb-1001", "FACEBOOK", kNow - 10, kNow + 60});
  SignInClaims claims;
  ASSERT_EQ(SignInToken::Check(good, key, kNow, &claims), TokenCheck::Valid);
  EXPECT_EQ(claims.subject, "fb-1001");
  EXPECT_EQ(claims.provider, "FACEBOOK");
  EXPECT_EQ(claims.expiresAt, kNow + 60);

  const std::string other = SignInToken::Issue(key, {"fb-2002", "FACEBOOK", kNow, kNow + 60});
  const std::string signature = Part(good, 2);
  struct Case {
    const char* name;
    std::string token;
    std::string key;
    TokenCheck expected;
  };
  const Case cases[] = {
      {"signed with another key", good, "other-key", TokenCheck::BadSignature},
      {"another subject under the first signature", Part(good, 0) + "." + Part(other, 1) + "." + signature, key,
       TokenCheck::BadSignature},
      {"expired", SignInToken::Issue(key, {"fb-1001", "FACEBOOK", kNow - 100, kNow}), key, TokenCheck::Expired},
      {"no algorithm of its own choosing", UrlPart(R"({"alg":"none"})") + "." + Part(good, 1) + ".", key,
       TokenCheck::Malformed},
      {"not a token", "hello", key, TokenCheck::Malformed},
      {"a part too many", good + ".x", key, TokenCheck::Malformed},
      {"empty", "", key, TokenCheck::Malformed},
  };
  for (const auto& c : cases) {
    SignInClaims untouched;
    untouched.subject = "unchanged";
    EXPECT_EQ(SignInToken::Check(c.token, c.key, kNow, &untouched), c.expected) << c.name;
    EXPECT_EQ(untouched.subject, "unchanged") << c.name;
  }
}

}  // namespace
}  // namespace sdk::signin
