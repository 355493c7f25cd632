#pragma once
// The sign-in token of the social sign-in stand-ins: what a provider hands the game after
// a sign-in (the bridge's access token) and what a service checks before it trusts a
// social id. A compact signed text "header.claims.signature", each part base64url without
// padding, the signature an HMAC-SHA256 over the first two parts. The claims name the
// subject (the player's id at the provider), the provider ("FACEBOOK", "GOOGLE") and the
// issue and expiry times in Unix seconds. The signing key is a setting that the provider
// stand-in and the checking service share; tokens are credentials and are never logged.
//
//   std::string token = SignInToken::Issue(key, {"fb-1001", "FACEBOOK", now, now + 3600});
//   SignInClaims claims;
//   if (SignInToken::Check(token, key, now, &claims) == TokenCheck::Valid) ...
#include <cstdint>
#include <string>

namespace sdk::signin {

struct SignInClaims {
  std::string subject;
  std::string provider;
  int64_t issuedAt = 0;
  int64_t expiresAt = 0;
};

enum class TokenCheck { Valid, Malformed, BadSignature, Expired };
const char* TokenCheckName(TokenCheck check);

class SignInToken {
 public:
  // The stand-ins' key unless a setting names another.
  static constexpr const char* kDefaultKey = "ninefold-signin-stand-in-key";
  static constexpr int64_t kDefaultLifetimeSec = 3600;

  // The wall clock in Unix seconds.
  static int64_t Now();
  static std::string Issue(const std::string& key, const SignInClaims& claims);
  // A token for `subject` at `provider`, issued now and valid for `lifetimeSec`.
  static std::string IssueNow(const std::string& key, const std::string& subject, const std::string& provider,
                              int64_t lifetimeSec = kDefaultLifetimeSec);
  // Valid only for a well-formed token signed with `key` whose expiry lies after `now`;
  // `claims` is filled for a valid token.
  static TokenCheck Check(const std::string& token, const std::string& key, int64_t now,
                          SignInClaims* claims = nullptr);
};

}  // namespace sdk::signin
