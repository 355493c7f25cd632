#include "src/account/SocialPlatformInstance.h"

#include "engine/core/App.h"
#include "engine/resources/Resources.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/ApplicationUtil.h"
#include "src/platform/InstanceSlot.h"
#include "src/platform/PlatformContext.h"

namespace account {

using SvcPlatform::Diagnostics::Debugger;

SocialPlatformInstance* SocialPlatformInstance::Instance() { return platform::InstanceSlot<SocialPlatformInstance>::Get(); }

void SocialPlatformInstance::Initialize() {
  Debugger::Verbose("SocialPlatformContext.Initialize");
  platform::InstanceSlot<SocialPlatformInstance>::Set(this);
  if (!engine::Resources::LoadSettings(kSettingsName)) {
    Debugger::Assert(false, "SocialPlatformScriptable리소스를 로드할 수 없습니다. Platform 가이드에 따라 생성되었는지 확인해주세요.");
  }
  if (platform::ApplicationUtil::IsAppleStore()) {
    platform = "AppleGameCenter";
  } else if (platform::ApplicationUtil::IsGoogleStore()) {
    platform = "GooglePlayGames";
  } else {
    Debugger::Verbose(std::string("<color=red>") + platform::StoreTypeName(platform::PlatformContext::storeType()) +
                      " is not supported. SocialPlatformContext.platform set to Mock</color>");
    platform = "Mock";
  }
}

}  // namespace account
