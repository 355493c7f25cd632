#include "src/platform/DebuggerInitializer.h"

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "src/foundation/core/TraceListener.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformContext.h"

namespace platform {

DebuggerInitializer::DebuggerInitializer() : ownerThread_(std::this_thread::get_id()) { lastAnswer_.store(Compute()); }

bool DebuggerInitializer::Compute() { return Platform::IsNeedTargetingAdsAgree() && !Platform::IsTOSAgreed(); }

bool DebuggerInitializer::IsDebuggerBlocked() {
  if (std::this_thread::get_id() != ownerThread_) {
    // The region test alone is thread-safe; only the stored terms flag is not.
    if (!Platform::IsNeedTargetingAdsAgree()) return false;
    return lastAnswer_.load();
  }
  bool blocked = Compute();
  lastAnswer_.store(blocked);
  return blocked;
}

void DebuggerInitializer::Initialize() {
  auto* app = engine::App::TryCurrent();
  std::map<std::string, std::string> table{
      {"app_id", app ? app->config().identifier : ""},
      {"app_ver", app ? app->config().version : ""},
      // The desktop player knows no device model.
      {"device_model", "unknown"},
      {"store_type", StoreTypeName(PlatformContext::storeType())},
  };
  engine::Console::Log(nlohmann::json(table).dump());
  SvcPlatform::Diagnostics::TraceListener::Init(table);
}

}  // namespace platform
