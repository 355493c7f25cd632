#include "src/foundation/ext/UserUniqueIndex.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <optional>

#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/PlatformServices.h"

namespace SvcModule::Utility {

namespace {

std::array<uint8_t, 16> Md5(const std::string& text) {
  std::array<uint8_t, 16> digest{};
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_md5(), nullptr);
  return digest;
}

std::optional<std::array<uint8_t, 16>>& HashedVid() {
  static std::optional<std::array<uint8_t, 16>> hashed;
  return hashed;
}

int32_t FromDigest(const std::array<uint8_t, 16>& digest, int32_t max) {
  if (max <= 0) {
    SvcPlatform::Diagnostics::Debugger::Error("UserUniqueIndex.GetUniqueIndex : max must be 1 or more, got " +
                                              std::to_string(max));
    return 0;
  }
  uint32_t bits = static_cast<uint32_t>(digest[0]) | static_cast<uint32_t>(digest[1]) << 8 |
                  static_cast<uint32_t>(digest[2]) << 16 | static_cast<uint32_t>(digest[3]) << 24;
  // Widened first so that the most negative value has a magnitude too.
  int64_t value = static_cast<int32_t>(bits);
  return static_cast<int32_t>(std::llabs(value) % max);
}

}  // namespace

int32_t UserUniqueIndex::GetUniqueIndex(int32_t max) {
  if (!HashedVid()) HashedVid() = Md5(foundation::PlatformServices::VID());
  return FromDigest(*HashedVid(), max);
}

int32_t UserUniqueIndex::IndexOf(const std::string& vid, int32_t max) { return FromDigest(Md5(vid), max); }

void UserUniqueIndex::ResetForTesting() { HashedVid().reset(); }

}  // namespace SvcModule::Utility
