/*
 * Builds and checks compact Ed25519-signed tokens, and makes the keys for them through OpenSSL.
 * Issue writes the claims as JSON, encodes header and claims to base64url and signs that text.
 * Check splits a token at its dots, then tests form, algorithm, signature, claims and expiry in
 * that order, so claims are not parsed until the signature has passed. Keys are held as raw
 * 32-byte strings, and OpenSSL objects are built from them for each operation. OpenSSL failures
 * throw when a key is generated or a token signed, but count as a failed check in Verify.
 */
#include "peer/signin/SignInToken.h"

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/web/Base64.h"

namespace peer {
namespace {

constexpr const char* kHeader = R"({"alg":"EdDSA","typ":"JWT"})";
constexpr size_t kSignatureSize = 64;

// Turns base64 into base64url without padding: the 88 characters of a 64-byte signature end in two
// '=' and become 86.
std::string ToUrl(std::string text) {
  std::replace(text.begin(), text.end(), '+', '-');
  std::replace(text.begin(), text.end(), '/', '_');
  while (!text.empty() && text.back() == '=') text.pop_back();
  return text;
}

// Reverses ToUrl, first refusing the standard alphabet's own signs, padding and whitespace. The
// padding is then rebuilt from the length: 86 characters get two '=' to reach 88.
std::optional<std::string> FromUrl(std::string text) {
  if (text.find_first_of("+/= \t\r\n") != std::string::npos) return std::nullopt;
  std::replace(text.begin(), text.end(), '-', '+');
  std::replace(text.begin(), text.end(), '_', '/');
  while (text.size() % 4 != 0) text.push_back('=');
  return engine::web::Base64Decode(text);
}

const unsigned char* Bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

struct KeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextDeleter>;

std::string RawPublic(EVP_PKEY* key) {
  std::string out(SigningKey::kSize, '\0');
  // Goes in as the buffer size and comes back as the bytes written, so a key of another length is
  // caught.
  size_t n = out.size();
  if (EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(out.data()), &n) != 1 || n != out.size())
    throw std::runtime_error("sign-in token: no public key");
  return out;
}

std::string Sign(const SigningKey& key, const std::string& signedPart) {
  Key pkey(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, Bytes(key.privateKey()), key.privateKey().size()));
  Context context(EVP_MD_CTX_new());
  std::string signature(kSignatureSize, '\0');
  size_t n = signature.size();
  // Ed25519 does its own hashing, so the digest passed to Init is null and the whole text is
  // signed in one call. The null tests must come before Init uses both objects.
  if (!pkey || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1 ||
      EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &n, Bytes(signedPart),
                     signedPart.size()) != 1)
    throw std::runtime_error("sign-in token: signing failed");
  signature.resize(n);
  return signature;
}

bool Verify(const std::string& publicKey, const std::string& signedPart, const std::string& signature) {
  // Wrong lengths fail here as a plain mismatch, so an ill-sized public key makes Check answer
  // BadSignature rather than throw.
  if (publicKey.size() != SigningKey::kSize || signature.size() != kSignatureSize) return false;
  Key pkey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, Bytes(publicKey), publicKey.size()));
  Context context(EVP_MD_CTX_new());
  // Success is exactly 1; OpenSSL may return negative values on errors, which a plain truth test
  // would take as a pass.
  return pkey && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) == 1 &&
         EVP_DigestVerify(context.get(), Bytes(signature), signature.size(), Bytes(signedPart), signedPart.size()) == 1;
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

SigningKey SigningKey::Generate() {
  EVP_PKEY* made = nullptr;
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                      EVP_PKEY_CTX_free);
  if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &made) != 1)
    throw std::runtime_error("sign-in token: no key could be made");
  Key key(made);
  std::string privateKey(kSize, '\0');
  size_t n = privateKey.size();
  if (EVP_PKEY_get_raw_private_key(key.get(), reinterpret_cast<unsigned char*>(privateKey.data()), &n) != 1 ||
      n != kSize)
    throw std::runtime_error("sign-in token: no private key");
  return SigningKey(std::move(privateKey), RawPublic(key.get()));
}

// The public half is derived from the private bytes, so storing the private key alone is enough to
// restore the pair.
std::optional<SigningKey> SigningKey::FromPrivate(const std::string& bytes) {
  if (bytes.size() != kSize) return std::nullopt;
  Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, Bytes(bytes), bytes.size()));
  if (!key) return std::nullopt;
  return SigningKey(bytes, RawPublic(key.get()));
}

int64_t SignInToken::Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string SignInToken::Issue(const SigningKey& key, const SignInClaims& claims) {
  nlohmann::ordered_json body;
  body["sub"] = claims.subject;
  body["iss"] = claims.provider;
  body["iat"] = claims.issuedAt;
  body["exp"] = claims.expiresAt;
  const std::string signedPart =
      ToUrl(engine::web::Base64Encode(kHeader)) + "." + ToUrl(engine::web::Base64Encode(body.dump()));
  // The signature covers the encoded text rather than the JSON, so a checker need not reproduce
  // key order or spacing.
  return signedPart + "." + ToUrl(engine::web::Base64Encode(Sign(key, signedPart)));
}

TokenCheck SignInToken::Check(const std::string& token, const std::string& publicKey, int64_t now,
                              SignInClaims* claims) {
  const size_t first = token.find('.');
  // For "a.b.c" first is 1 and second is 3, so the signed part is "a.b". Without a first dot,
  // second is npos too; a third dot is refused below.
  const size_t second = first == std::string::npos ? first : token.find('.', first + 1);
  if (second == std::string::npos || token.find('.', second + 1) != std::string::npos) return TokenCheck::Malformed;
  const std::string signedPart = token.substr(0, second);
  auto header = FromUrl(token.substr(0, first));
  auto body = FromUrl(token.substr(first + 1, second - first - 1));
  auto signature = FromUrl(token.substr(second + 1));
  if (!header || !body || !signature) return TokenCheck::Malformed;
  // Only the one algorithm: a token may not choose how it is checked.
  const auto parsedHeader = nlohmann::json::parse(*header, nullptr, false);
  if (!parsedHeader.is_object() || !parsedHeader.contains("alg") || parsedHeader["alg"] != "EdDSA")
    return TokenCheck::Malformed;
  if (!Verify(publicKey, signedPart, *signature)) return TokenCheck::BadSignature;
  SignInClaims read;
  // A missing sub or exp, or a text where a number belongs, throws and ends as Malformed; a
  // missing iss or iat falls back to empty or 0.
  try {
    const auto parsed = nlohmann::json::parse(*body);
    read.subject = parsed.at("sub").get<std::string>();
    read.provider = parsed.value("iss", std::string());
    read.issuedAt = parsed.value("iat", int64_t{0});
    read.expiresAt = parsed.at("exp").get<int64_t>();
  } catch (const nlohmann::json::exception&) {
    return TokenCheck::Malformed;
  }
  // A token whose expiry equals now has expired: its last valid second is expiresAt - 1.
  if (read.expiresAt <= now) return TokenCheck::Expired;
  if (claims) *claims = std::move(read);
  return TokenCheck::Valid;
}

}  // namespace peer
