#include "src/game/scenes/RuntimeGeneratedInitializer.h"

#include <memory>

#include "engine/app/LoadPhases.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/SimpleJsonConverter.h"
#include "src/platform/DebuggerInitializer.h"
#include "src/platform/FoundationBinding.h"

namespace game {

std::vector<int> RuntimeGeneratedInitializer::Register() {
  std::vector<int> ids;
  ids.push_back(engine::LoadPhases::Register(engine::LoadPhase::SubsystemRegistration, [] { OnSubsystemRegistration(); }));
  ids.push_back(SvcPlatform::Diagnostics::Debugger::RegisterStartup());
  for (int id : foundation::SimpleJsonConverter::RegisterStartup()) ids.push_back(id);
  return ids;
}

void RuntimeGeneratedInitializer::OnSubsystemRegistration() {
  platform::BindFoundationServices();
  SvcPlatform::Diagnostics::Debugger::SetDebuggerInitializer(std::make_shared<platform::DebuggerInitializer>());
}

}  // namespace game
