#include "src/game/scenes/RuntimeGeneratedInitializer.h"

#include <memory>

#include "src/foundation/core/Debugger.h"
#include "src/platform/DebuggerInitializer.h"

namespace game {

void RuntimeGeneratedInitializer::OnSubsystemRegistration() {
  SvcPlatform::Diagnostics::Debugger::SetDebuggerInitializer(std::make_shared<platform::DebuggerInitializer>());
}

}  // namespace game
