#pragma once
// The sign-in token the peer's sign-in provider issues after a sign-in (the bridge's
// access token or id token) and that a service checks before it trusts a social id. A
// compact signed text "header.claims.signature", each part base64url without padding,
// the signature Ed25519 over the first two parts. The claims name the subject (the
// player's id at the provider), the provider ("FACEBOOK", "GOOGLE") and the issue and
// expiry times in Unix seconds. Only the provider holds the private key; a checking
// service holds the public one, so no client can make a token that passes. Tokens are
// credentials and are never logged.
//
//   SigningKey key = SigningKey::Generate();
//   std::string token = SignInToken::Issue(key, {"fb-1001", "FACEBOOK", now, now + 3600});
//   SignInClaims claims;
//   if (SignInToken::Check(token, key.publicKey(), now, &claims) == TokenCheck::Valid) ...
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace peer {

struct SignInClaims {
  std::string subject;
  std::string provider;
  int64_t issuedAt = 0;
  int64_t expiresAt = 0;
};

enum class TokenCheck { Valid, Malformed, BadSignature, Expired };
const char* TokenCheckName(TokenCheck check);

// An Ed25519 key pair.
class SigningKey {
 public:
  static constexpr size_t kSize = 32;  // bytes of the private and of the public key

  static SigningKey Generate();
  // From the 32 bytes of a private key; none for anything else.
  static std::optional<SigningKey> FromPrivate(const std::string& bytes);

  const std::string& privateKey() const { return private_; }
  const std::string& publicKey() const { return public_; }

 private:
  SigningKey(std::string privateKey, std::string publicKey)
      : private_(std::move(privateKey)), public_(std::move(publicKey)) {}
  std::string private_;
  std::string public_;
};

class SignInToken {
 public:
  // The wall clock in Unix seconds.
  static int64_t Now();
  static std::string Issue(const SigningKey& key, const SignInClaims& claims);
  // Valid only for a well-formed token signed with the private half of `publicKey`
  // whose expiry lies after `now`; `claims` is filled for a valid token only.
  static TokenCheck Check(const std::string& token, const std::string& publicKey, int64_t now,
                          SignInClaims* claims = nullptr);
};

}  // namespace peer
