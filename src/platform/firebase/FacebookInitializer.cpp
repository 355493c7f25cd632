#include "src/platform/firebase/FacebookInitializer.h"

#include "engine/app/LoadPhases.h"
#include "engine/prefs/Prefs.h"
#include "sdk/social/SocialSdk.h"
#include "src/foundation/core/Debugger.h"

namespace platform {

using SvcPlatform::Diagnostics::Debugger;
using sdk::social::SocialSdk;

int FacebookInitializer::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { EnableLimitedDataUse().Forget(); });
}

engine::Task<void> FacebookInitializer::EnableLimitedDataUse() {
  if (engine::Prefs::HasKey(kLduFlagKey)) {
    Debugger::Verbose("FacebookSDK LDU already enabled");
    co_return;
  }
  if (!SocialSdk::Shared().IsInitialized()) {
    Debugger::Verbose("FacebookSDK ready for FB.Init");
    co_await engine::WaitUntil([] { return SocialSdk::Shared().IsInitialized(); });
  }
  SocialSdk::Shared().SetDataProcessingOptions({"LDU"}, 0, 0);
  engine::Prefs::SetInt(kLduFlagKey, 1);
  engine::Prefs::Save();
  Debugger::Verbose("FacebookSDK LDU enabled");
}

void FacebookInitializer::Initialize() {
  SocialSdk& sdk = SocialSdk::Shared();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  sdk.Init([] { SocialSdk::Shared().ActivateApp(); });
}

}  // namespace platform
