#pragma once
// AES in CBC mode over bytes held in strings, through OpenSSL. The key's length picks
// AES-128, -192 or -256; the IV is one 16-byte block.
#include <optional>
#include <string>
#include <string_view>

namespace SvcModule::Network {

enum class AesPadding { None, Pkcs7 };

// Nothing for a key or IV of the wrong length, or input the cipher refuses (without
// padding: not whole blocks; with it: a bad last block).
std::optional<std::string> AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain,
                                         AesPadding padding);
std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipherBytes,
                                         AesPadding padding);

}  // namespace SvcModule::Network
