#include "peer/login/LoginSecrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace peer {
namespace {

std::string Hex(const unsigned char* bytes, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    out.push_back(digits[bytes[i] >> 4]);
    out.push_back(digits[bytes[i] & 0xf]);
  }
  return out;
}

std::string Derive(const std::string& password, const std::string& salt, int iterations) {
  unsigned char out[32];
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), iterations,
                        EVP_sha256(), sizeof out, out) != 1)
    throw std::runtime_error("login peer: the password hash could not be made");
  return Hex(out, sizeof out);
}

}  // namespace

std::string LoginSecrets::RandomHex(int bytes) {
  std::vector<unsigned char> raw(static_cast<size_t>(bytes));
  if (RAND_bytes(raw.data(), bytes) != 1) throw std::runtime_error("login peer: no random bytes");
  return Hex(raw.data(), raw.size());
}

SaltedHash LoginSecrets::Hash(const std::string& password, int iterations) {
  SaltedHash out;
  out.salt = RandomHex(16);
  out.iterations = iterations;
  out.hash = Derive(password, out.salt, iterations);
  return out;
}

bool LoginSecrets::Matches(const std::string& password, const SaltedHash& stored) {
  if (stored.iterations <= 0) return false;
  const std::string hash = Derive(password, stored.salt, stored.iterations);
  return hash.size() == stored.hash.size() && CRYPTO_memcmp(hash.data(), stored.hash.data(), hash.size()) == 0;
}

std::string LoginSecrets::Digest(const std::string& secret) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(secret.data(), secret.size(), out, &n, EVP_sha256(), nullptr);
  return Hex(out, n);
}

}  // namespace peer
