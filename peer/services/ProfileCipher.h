#pragma once
// The remote-profile service's string cipher, written on its own from OpenSSL so that
// it checks the game's cipher instead of mirroring it: AES-128-CBC with key and IV both
// the 16 bytes of the key setting, Base64 text. Enciphering pads with n characters of
// code n (1 to 16); deciphering keeps every byte (no unpadding by the cipher) and then
// drops as many characters as the last one's code says.
#include <optional>
#include <string>
#include <string_view>

namespace peer {

class ProfileCipher {
 public:
  static constexpr const char* kDefaultKey = "nf-peer-key-0016";

  // `key` must be 16 bytes; throws std::invalid_argument otherwise.
  explicit ProfileCipher(std::string key = kDefaultKey);

  std::string Encrypt(std::string_view text) const;
  // Nothing for text that is not Base64, not whole blocks, or whose padding runs past
  // its start.
  std::optional<std::string> Decrypt(std::string_view base64) const;

 private:
  std::string key_;
};

}  // namespace peer
