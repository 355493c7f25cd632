#include "peer/services/ProfileCipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace peer {
namespace {
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::string> Run(bool encrypt, const std::string& key, std::string_view in) {
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  auto* k = reinterpret_cast<const unsigned char*>(key.data());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, k, encrypt ? 1 : 0) != 1) return std::nullopt;
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  std::string out(in.size() + 16, '\0');
  int n = 0, tail = 0;
  if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n,
                       reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n, &tail) != 1)
    return std::nullopt;
  out.resize(static_cast<size_t>(n + tail));
  return out;
}

std::string ToBase64(const std::string& bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out(text.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts the bytes that padding stands for.
  size_t pad = 0;
  if (!text.empty() && text.back() == '=') pad = text.size() > 1 && text[text.size() - 2] == '=' ? 2 : 1;
  out.resize(static_cast<size_t>(n) - pad);
  return out;
}
}  // namespace

ProfileCipher::ProfileCipher(std::string key) : key_(std::move(key)) {
  if (key_.size() != 16) throw std::invalid_argument("profile cipher: the key must be 16 bytes");
}

std::string ProfileCipher::Encrypt(std::string_view text) const {
  std::string padded(text);
  const size_t n = 16 - padded.size() % 16;
  padded.append(n, static_cast<char>(n));
  return ToBase64(Run(true, key_, padded).value_or(std::string()));
}

std::optional<std::string> ProfileCipher::Decrypt(std::string_view base64) const {
  auto bytes = FromBase64(base64);
  if (!bytes || bytes->empty() || bytes->size() % 16 != 0) return std::nullopt;
  auto plain = Run(false, key_, *bytes);
  if (!plain || plain->size() % 16 != 0) return std::nullopt;
  const size_t n = static_cast<unsigned char>(plain->back());
  if (n > plain->size()) return std::nullopt;
  plain->resize(plain->size() - n);
  return plain;
}

}  // namespace peer
