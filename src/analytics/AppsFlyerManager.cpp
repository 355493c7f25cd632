#include "src/analytics/AppsFlyerManager.h"

#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"

namespace analytics {
namespace {

struct AttributionState final : engine::AppService {
  explicit AttributionState(engine::App&) {}
  AppsFlyerManager* instance = nullptr;
};

}  // namespace

AppsFlyerManager* AppsFlyerManager::Instance() {
  auto* app = engine::App::TryCurrent();
  auto* s = app ? app->FindService<AttributionState>() : nullptr;
  return s ? s->instance : nullptr;
}

void AppsFlyerManager::Initialize() {
  SvcPlatform::Diagnostics::Debugger::Verbose("AppsFlyerManager.Initialize");
  engine::App::Current().Service<AttributionState>().instance = this;
}

}  // namespace analytics
