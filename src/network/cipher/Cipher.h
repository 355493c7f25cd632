#pragma once
// A general AES string cipher with the caller's key (16, 24 or 32 bytes) and IV (16
// bytes): CBC mode, PKCS#7 padding of the UTF-8 bytes, Base64 text.
#include <string>

namespace SvcModule::Network {

class Cipher {
 public:
  // std::invalid_argument for a key or IV of the wrong length.
  static std::string Encrypt(const std::string& plainText, const std::string& key, const std::string& iv);
  // As Encrypt, and std::runtime_error for text that is not Base64 or does not decipher.
  static std::string Decrypt(const std::string& cipherText, const std::string& key, const std::string& iv);
};

}  // namespace SvcModule::Network
