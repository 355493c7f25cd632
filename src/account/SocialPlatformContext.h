#pragma once
// The game-services module's shared types: the platform in use, the achievement and
// leaderboard records of its settings asset (the game's ids with their platform keys),
// and the route by which the game reaches the module. As a scene component it carries a
// copy of the settings asset's five fields, for inspection; nothing reads them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

#include "sdk/gameservices/PlayGames.h"
#include "src/foundation/core/Json.h"

namespace account {

class SocialPlatformInstance;

class SocialPlatformContext : public engine::Component {
 public:
  enum class PlatformID { PlayerPrefs = 0, AppleGameCenter = 1, Facebook = 2, GooglePlayGames = 3, Mock = 4 };
  static const char* PlatformName(PlatformID id);

  struct SeAchievementDescription {
    std::string id;
    std::string title;
    std::string unAchievedDesc;
    std::string achievedDesc;
    bool hidden = false;
    int32_t points = 0;
    std::string icon;  // sprite name
    std::string googleKey;

    sdk::gameservices::AchievementDescription Create() const {
      return {id, title, icon, achievedDesc, unAchievedDesc, hidden, points};
    }
  };

  struct SeLeaderboard {
    std::string id;
    std::string icon;
    std::string title;
    std::string scoreSuffix_single;
    std::string scoreSuffix_plural;
    std::string googleKey;

    sdk::gameservices::Leaderboard Create() const { return {id, title}; }
  };

  // The initialised module; null before the start-up chain reached it.
  static SocialPlatformInstance* Instance();

  // The asset as the module holds it (its platform choice included) once the module
  // started, else as it ships; left at the defaults when the asset is missing.
  void Awake() override;

  PlatformID platform = PlatformID::Mock;
  bool GpgsEnableSavedGames = false;
  bool GpgsRequireGooglePlus = false;
  std::vector<SeAchievementDescription> achievements;
  std::vector<SeLeaderboard> leaderboards;
};

NF_JSON_RECORD(SocialPlatformContext::SeAchievementDescription, id, title, unAchievedDesc, achievedDesc, hidden, points,
               icon, googleKey)
NF_JSON_RECORD(SocialPlatformContext::SeLeaderboard, id, icon, title, scoreSuffix_single, scoreSuffix_plural, googleKey)

}  // namespace account
