#pragma once
// Tokens as a client can make them on its own, for tests that show they are refused.
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <string>

#include "engine/web/Base64.h"

namespace peer::clientmade {

// base64url without padding, as the token's parts are written.
inline std::string UrlPart(const std::string& bytes) {
  std::string text = engine::web::Base64Encode(bytes);
  for (char& c : text) c = c == '+' ? '-' : c == '/' ? '_' : c;
  while (!text.empty() && text.back() == '=') text.pop_back();
  return text;
}

// A token of `claims` (JSON) under a shared secret (HMAC-SHA256), as clients once made them.
inline std::string SharedSecretToken(const std::string& secret, const std::string& claims) {
  const std::string signedPart = UrlPart(R"({"alg":"HS256","typ":"JWT"})") + "." + UrlPart(claims);
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
       reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size(), mac, &n);
  return signedPart + "." + UrlPart(std::string(reinterpret_cast<const char*>(mac), n));
}

}  // namespace peer::clientmade
