#include "src/foundation/ext/CollectionExtension.h"

#include <chrono>

#include "engine/core/App.h"

namespace SvcModule::Utility {

std::mt19937& CollectionExtension::RandomCache() {
  static std::mt19937 cache([] {
    if (auto* app = engine::App::TryCurrent())
      return static_cast<uint32_t>(app->clock().UtcNow().time_since_epoch().count());
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }());
  return cache;
}

}  // namespace SvcModule::Utility
