#include "src/network/cipher/Cipher.h"

#include <stdexcept>

#include "engine/web/Base64.h"
#include "src/network/cipher/AesCbc.h"

namespace SvcModule::Network {
namespace {
void CheckKey(const std::string& key, const std::string& iv) {
  const bool keyOk = key.size() == 16 || key.size() == 24 || key.size() == 32;
  if (!keyOk || iv.size() != 16) throw std::invalid_argument("Cipher: the key must be 16, 24 or 32 bytes and the IV 16");
}
}  // namespace

std::string Cipher::Encrypt(const std::string& plainText, const std::string& key, const std::string& iv) {
  CheckKey(key, iv);
  auto bytes = AesCbcEncrypt(key, iv, plainText, AesPadding::Pkcs7);
  if (!bytes) throw std::runtime_error("Cipher.Encrypt: the cipher refused the text");
  return engine::web::Base64Encode(*bytes);
}

std::string Cipher::Decrypt(const std::string& cipherText, const std::string& key, const std::string& iv) {
  CheckKey(key, iv);
  auto bytes = engine::web::Base64Decode(cipherText);
  if (!bytes) throw std::runtime_error("Cipher.Decrypt: the text is not Base64");
  auto plain = AesCbcDecrypt(key, iv, *bytes, AesPadding::Pkcs7);
  if (!plain) throw std::runtime_error("Cipher.Decrypt: the data does not decipher with this key");
  return *plain;
}

}  // namespace SvcModule::Network
