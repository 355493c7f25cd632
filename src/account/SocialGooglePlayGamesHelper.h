#pragma once
// The game-services module's helper for Google Play Games, over the plug-in.
#include "src/account/ISocialThirdPartyHelper.h"

namespace account {

class SocialGooglePlayGamesHelper final : public ISocialThirdPartyHelper {
 public:
  void Activate() override;
  void SendPlayerStatData() override;
  void UnAuthenticate() override;
};

// Ties the plug-in's debug logging to the profile's local-log switch, each time the
// profile's user level is set. Returns the load-phase registration id.
class InitializeGooglePlayGames {
 public:
  static int RegisterStartup();
  static void Subscribe();
};

}  // namespace account
