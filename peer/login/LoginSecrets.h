#pragma once
// The login peer's secrets: fresh random credentials, salted password hashes and the
// digests its sessions are kept under. Nothing here is ever stored or logged in the clear.
#include <string>

namespace peer {

struct SaltedHash {
  std::string salt;  // hex
  std::string hash;  // hex PBKDF2-HMAC-SHA256
  int iterations = 0;
};

class LoginSecrets {
 public:
  // `bytes` random bytes as lower-case hex.
  static std::string RandomHex(int bytes);
  static SaltedHash Hash(const std::string& password, int iterations);
  // Constant time in the hash's length.
  static bool Matches(const std::string& password, const SaltedHash& stored);
  // SHA-256 hex: session keys are kept as their digests, so the table holds no key.
  static std::string Digest(const std::string& secret);
};

}  // namespace peer
