#include "src/platform/HelpDeskManager.h"

#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/InstanceSlot.h"

namespace platform {

HelpDeskManager* HelpDeskManager::Instance() { return InstanceSlot<HelpDeskManager>::Get(); }

void HelpDeskManager::Initialize() {
  SvcPlatform::Diagnostics::Debugger::Verbose("HelpDeskManager.Initialize");
  InstanceSlot<HelpDeskManager>::Set(this);
}

}  // namespace platform
