#pragma once
// The social (game-services) module as a module context, in its least form: it loads its
// settings and picks the platform by the configured store type, synchronously. Signing
// in and the platform screens follow with the account work.
#include <string>

#include "src/platform/IModuleContext.h"

namespace account {

class SocialPlatformInstance final : public platform::IModuleContext {
 public:
  static constexpr const char* kSettingsName = "SocialPlatformScriptable";

  // The context that initialised; none before the start-up chain reached it.
  static SocialPlatformInstance* Instance();

  // Sixth and last in the start-up chain.
  void Initialize() override;

  // "AppleGameCenter", "GooglePlayGames" or "Mock".
  std::string platform;
};

}  // namespace account
