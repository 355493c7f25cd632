#include "src/account/SocialPlatformContext.h"

#include "src/account/SocialPlatformInstance.h"

namespace account {

const char* SocialPlatformContext::PlatformName(PlatformID id) {
  switch (id) {
    case PlatformID::PlayerPrefs: return "PlayerPrefs";
    case PlatformID::AppleGameCenter: return "AppleGameCenter";
    case PlatformID::Facebook: return "Facebook";
    case PlatformID::GooglePlayGames: return "GooglePlayGames";
    case PlatformID::Mock: return "Mock";
  }
  return "Mock";
}

SocialPlatformInstance* SocialPlatformContext::Instance() { return SocialPlatformInstance::Instance(); }

}  // namespace account
