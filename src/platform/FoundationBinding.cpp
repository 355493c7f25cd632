#include "src/platform/FoundationBinding.h"

#include "src/foundation/core/PlatformServices.h"
#include "src/platform/native/NativeInterface.h"
#include "src/platform/Profile.h"

namespace platform {

void BindFoundationServices() {
  foundation::PlatformServices::vendorId = [] { return Profile::VID(); };
  foundation::PlatformServices::setPrefix = [](const std::string& prefix) { Profile::SetPrefix(prefix); };
  foundation::PlatformServices::isMusicPlaying = [] { return NativeInterface::IsMusicPlaying(); };
}

}  // namespace platform
