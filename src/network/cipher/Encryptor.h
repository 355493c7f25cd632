#pragma once
// The string cipher of the maker's enciphered services: AES-128-CBC whose key and IV
// are both the 16 bytes of the key setting ("EncryptorKey" in the app configuration,
// shared with the services), PKCS#7 padding of the UTF-8 bytes, Base64 text.
//
// The services pad by characters and keep every deciphered byte, then drop as many
// characters as the last one's code says; for ASCII that is exactly this padding, and
// padding the bytes keeps any other text whole as well.
#include <string>

namespace SvcModule::Network {

class Encryptor {
 public:
  static constexpr const char* KeyConfigKey = "EncryptorKey";
  static constexpr size_t KeyLength = 16;

  // With the configured key; std::invalid_argument when the setting is missing or not
  // 16 bytes long (the key itself never reaches a message).
  static std::string Encrypt(const std::string& s);
  static std::string Decrypt(const std::string& s);

  // Key and IV of 16 bytes each (else std::invalid_argument).
  static std::string Encrypt(const std::string& s, const std::string& key, const std::string& iv);
  // std::runtime_error for text that is not Base64 or not whole blocks; the empty text,
  // with a warning, for a bad padding.
  static std::string Decrypt(const std::string& s, const std::string& key, const std::string& iv);

  // 1 to 16 bytes, each the count, up to the next whole block.
  static std::string PKCS7_Pad(const std::string& val);
  // The bytes without their padding; the empty text when the padding is not one.
  static std::string PKCS7_UnPad(const std::string& val);

  // Each byte of `text` XOR the key's byte at the same place (the key repeated), as
  // Base64. Both must be non-empty (asserted; the empty text then).
  static std::string EncodeWithKey(const std::string& text, const std::string& key);
};

}  // namespace SvcModule::Network
