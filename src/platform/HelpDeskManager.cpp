#include "src/platform/HelpDeskManager.h"

#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"

namespace platform {
namespace {

struct HelpDeskState final : engine::AppService {
  explicit HelpDeskState(engine::App&) {}
  HelpDeskManager* instance = nullptr;
};

}  // namespace

HelpDeskManager* HelpDeskManager::Instance() {
  auto* app = engine::App::TryCurrent();
  auto* s = app ? app->FindService<HelpDeskState>() : nullptr;
  return s ? s->instance : nullptr;
}

void HelpDeskManager::Initialize() {
  SvcPlatform::Diagnostics::Debugger::Verbose("HelpDeskManager.Initialize");
  engine::App::Current().Service<HelpDeskState>().instance = this;
}

}  // namespace platform
