#include "sdk/signin/SignInToken.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/web/Base64.h"

namespace sdk::signin {
namespace {

constexpr const char* kHeader = R"({"alg":"HS256","typ":"JWT"})";

std::string ToUrl(std::string text) {
  std::replace(text.begin(), text.end(), '+', '-');
  std::replace(text.begin(), text.end(), '/', '_');
  while (!text.empty() && text.back() == '=') text.pop_back();
  return text;
}

std::optional<std::string> FromUrl(std::string text) {
  if (text.find_first_of("+/= \t\r\n") != std::string::npos) return std::nullopt;
  std::replace(text.begin(), text.end(), '-', '+');
  std::replace(text.begin(), text.end(), '_', '/');
  while (text.size() % 4 != 0) text.push_back('=');
  return engine::web::Base64Decode(text);
}

std::string Sign(const std::string& key, const std::string& signedPart) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int macLen = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(signedPart.data()),
       signedPart.size(), mac, &macLen);
  return std::string(reinterpret_cast<const char*>(mac), macLen);
}

}  // namespace

const char* TokenCheckName(TokenCheck check) {
  switch (check) {
    case TokenCheck::Valid: return "Valid";
    case TokenCheck::Malformed: return "Malformed";
    case TokenCheck::BadSignature: return "BadSignature";
    case TokenCheck::Expired: return "Expired";
  }
  return "?";
}

int64_t SignInToken::Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string SignInToken::Issue(const std::string& key, const SignInClaims& claims) {
  nlohmann::ordered_json body;
  body["sub"] = claims.subject;
  body["iss"] = claims.provider;
  body["iat"] = claims.issuedAt;
  body["exp"] = claims.expiresAt;
  const std::string signedPart =
      ToUrl(engine::web::Base64Encode(kHeader)) + "." + ToUrl(engine::web::Base64Encode(body.dump()));
  return signedPart + "." + ToUrl(engine::web::Base64Encode(Sign(key, signedPart)));
}

std::string SignInToken::IssueNow(const std::string& key, const std::string& subject, const std::string& provider,
                                  int64_t lifetimeSec) {
  const int64_t now = Now();
  return Issue(key, {subject, provider, now, now + lifetimeSec});
}

TokenCheck SignInToken::Check(const std::string& token, const std::string& key, int64_t now, SignInClaims* claims) {
  const size_t first = token.find('.');
  const size_t second = first == std::string::npos ? first : token.find('.', first + 1);
  if (second == std::string::npos || token.find('.', second + 1) != std::string::npos) return TokenCheck::Malformed;
  const std::string signedPart = token.substr(0, second);
  auto header = FromUrl(token.substr(0, first));
  auto body = FromUrl(token.substr(first + 1, second - first - 1));
  auto signature = FromUrl(token.substr(second + 1));
  if (!header || !body || !signature) return TokenCheck::Malformed;
  // Only the one algorithm: a token may not choose how it is checked.
  const auto parsedHeader = nlohmann::json::parse(*header, nullptr, false);
  if (!parsedHeader.is_object() || !parsedHeader.contains("alg") || parsedHeader["alg"] != "HS256")
    return TokenCheck::Malformed;
  const std::string expected = Sign(key, signedPart);
  if (signature->size() != expected.size() || CRYPTO_memcmp(signature->data(), expected.data(), expected.size()) != 0)
    return TokenCheck::BadSignature;
  SignInClaims read;
  try {
    const auto parsed = nlohmann::json::parse(*body);
    read.subject = parsed.at("sub").get<std::string>();
    read.provider = parsed.value("iss", std::string());
    read.issuedAt = parsed.value("iat", int64_t{0});
    read.expiresAt = parsed.at("exp").get<int64_t>();
  } catch (const nlohmann::json::exception&) {
    return TokenCheck::Malformed;
  }
  if (read.expiresAt <= now) return TokenCheck::Expired;
  if (claims) *claims = std::move(read);
  return TokenCheck::Valid;
}

}  // namespace sdk::signin
