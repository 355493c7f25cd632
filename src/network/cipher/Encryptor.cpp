#include "src/network/cipher/Encryptor.h"

#include <optional>
#include <stdexcept>

#include "engine/web/Base64.h"
#include "src/foundation/core/Configuration.h"
#include "src/foundation/core/Debugger.h"
#include "src/network/cipher/AesCbc.h"

namespace SvcModule::Network {
namespace {

using SvcPlatform::Diagnostics::Debugger;

constexpr size_t kBlock = 16;

std::string ConfiguredKey() {
  std::string key = ConfigurationSystem::Configuration::Get(Encryptor::KeyConfigKey, "");
  if (key.size() != Encryptor::KeyLength)
    throw std::invalid_argument(std::string("Encryptor: the setting ") + Encryptor::KeyConfigKey +
                                " must hold a key of 16 characters");
  return key;
}

// The bytes without their padding; nothing when the padding is not one.
std::optional<std::string> Unpad(const std::string& val) {
  if (val.empty() || val.size() % kBlock != 0) return std::nullopt;
  const size_t n = static_cast<unsigned char>(val.back());
  if (n < 1 || n > kBlock) return std::nullopt;
  for (size_t i = val.size() - n; i < val.size(); ++i)
    if (static_cast<unsigned char>(val[i]) != n) return std::nullopt;
  return val.substr(0, val.size() - n);
}

void CheckKey(const std::string& key, const std::string& iv) {
  if (key.size() != Encryptor::KeyLength || iv.size() != kBlock)
    throw std::invalid_argument("Encryptor: key and IV must be 16 bytes each");
}

}  // namespace

std::string Encryptor::Encrypt(const std::string& s) {
  const std::string key = ConfiguredKey();
  return Encrypt(s, key, key);
}

std::string Encryptor::Decrypt(const std::string& s) {
  const std::string key = ConfiguredKey();
  return Decrypt(s, key, key);
}

std::string Encryptor::Encrypt(const std::string& s, const std::string& key, const std::string& iv) {
  CheckKey(key, iv);
  auto bytes = AesCbcEncrypt(key, iv, PKCS7_Pad(s), AesPadding::None);
  if (!bytes) throw std::runtime_error("Encryptor.Encrypt: the cipher refused the text");
  return engine::web::Base64Encode(*bytes);
}

std::string Encryptor::Decrypt(const std::string& s, const std::string& key, const std::string& iv) {
  CheckKey(key, iv);
  auto bytes = engine::web::Base64Decode(s);
  if (!bytes) throw std::runtime_error("Encryptor.Decrypt: the text is not Base64");
  if (bytes->empty() || bytes->size() % kBlock != 0)
    throw std::runtime_error("Encryptor.Decrypt: the data is not a whole number of blocks");
  auto plain = AesCbcDecrypt(key, iv, *bytes, AesPadding::None);
  if (!plain) throw std::runtime_error("Encryptor.Decrypt: the cipher refused the data");
  auto text = Unpad(*plain);
  if (!text) Debugger::Warning("Encryptor.Decrypt: the padding is not valid");
  return text.value_or("");
}

std::string Encryptor::PKCS7_Pad(const std::string& val) {
  const size_t n = kBlock - val.size() % kBlock;
  std::string out = val;
  out.append(n, static_cast<char>(n));
  return out;
}

std::string Encryptor::PKCS7_UnPad(const std::string& val) { return Unpad(val).value_or(""); }

std::string Encryptor::EncodeWithKey(const std::string& text, const std::string& key) {
  Debugger::Assert(!text.empty(), "Encryptor.EncodeWithKey text is null or empty");
  Debugger::Assert(!key.empty(), "Encryptor.EncodeWithKey key is null or empty");
  if (text.empty() || key.empty()) return "";
  std::string out(text.size(), '\0');
  for (size_t i = 0; i < text.size(); ++i) out[i] = static_cast<char>(text[i] ^ key[i % key.size()]);
  return engine::web::Base64Encode(out);
}

}  // namespace SvcModule::Network
