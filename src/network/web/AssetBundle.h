#pragma once
// A downloaded bundle of assets as the helper hands it over: where it came from, the
// version hash it was asked for under, and its bytes. Our engine keeps no bundle cache,
// so every download fetches the bytes.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "src/network/web/WebReply.h"

namespace SvcModule::Network {

using Hash128 = std::array<uint8_t, 16>;

struct AssetBundle {
  std::string url;
  std::optional<Hash128> hash;
  Bytes data;
};
using AssetBundlePtr = std::shared_ptr<const AssetBundle>;

}  // namespace SvcModule::Network
