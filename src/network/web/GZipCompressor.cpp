#include "src/network/web/GZipCompressor.h"

#include <string_view>

#include "engine/web/Compression.h"
#include "src/foundation/core/Debugger.h"

namespace SvcModule::Network {

Bytes GZipCompressor::Compress(const std::string& str) {
  const std::string packed = engine::web::Gzip(str);
  return Bytes(packed.begin(), packed.end());
}

std::string GZipCompressor::Decompress(const Bytes& cmpData) {
  auto text = engine::web::Gunzip(std::string_view(reinterpret_cast<const char*>(cmpData.data()), cmpData.size()));
  if (!text) {
    SvcPlatform::Diagnostics::Debugger::LogError("GZipCompressor.Decompress: the data is not valid gzip");
    return {};
  }
  return *text;
}

}  // namespace SvcModule::Network
