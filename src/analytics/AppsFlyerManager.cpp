#include "src/analytics/AppsFlyerManager.h"

#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/InstanceSlot.h"

namespace analytics {

AppsFlyerManager* AppsFlyerManager::Instance() { return platform::InstanceSlot<AppsFlyerManager>::Get(); }

void AppsFlyerManager::Initialize() {
  SvcPlatform::Diagnostics::Debugger::Verbose("AppsFlyerManager.Initialize");
  platform::InstanceSlot<AppsFlyerManager>::Set(this);
}

}  // namespace analytics
