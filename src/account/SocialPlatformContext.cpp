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

void SocialPlatformContext::Awake() {
  SocialPlatformScriptable asset;
  if (auto* module = SocialPlatformInstance::Instance()) {
    asset = module->scriptable;
  } else if (auto loaded = SocialPlatformScriptable::Load()) {
    asset = std::move(*loaded);
  }
  platform = asset.platform;
  GpgsEnableSavedGames = asset.GpgsEnableSavedGames;
  GpgsRequireGooglePlus = asset.GpgsRequireGooglePlus;
  achievements = std::move(asset.achievements);
  leaderboards = std::move(asset.leaderboards);
}

}  // namespace account
