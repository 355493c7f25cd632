#pragma once
// Sets the social SDK's limited-data-use processing option once per install, as soon as
// the game's director has initialised that SDK.
#include "engine/task/Task.h"

namespace platform {

class FacebookInitializer {
 public:
  static constexpr const char* kLduFlagKey = "SvcPlatform_FacebookLduFlagEnabled";

  // Registers the limited-data-use routine with the before-first-scene phase; returns its id.
  static int RegisterStartup();
  // Waits, once per frame, for the SDK; nothing when the option was set in an earlier run.
  static engine::Task<void> EnableLimitedDataUse();
  // Reports the app's activation to the SDK, initialising it first when needed.
  static void Initialize();
};

}  // namespace platform
