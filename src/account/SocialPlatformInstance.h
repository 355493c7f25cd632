#pragma once
// The game-services module: signs the player in (at start when an earlier sign-in
// succeeded, or on request), signs out, opens the platform's achievements and
// leaderboards screens and maps the game's achievement and leaderboard ids to the
// platform's keys. After an explicit sign-in the player's statistics go to analytics.
// Its settings asset "SocialPlatformScriptable" lists the achievements and leaderboards.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/account/ISocialThirdPartyHelper.h"
#include "src/account/SocialPlatformContext.h"
#include "src/platform/IModuleContext.h"

namespace account {

// The module's settings asset.
struct SocialPlatformScriptable {
  SocialPlatformContext::PlatformID platform = SocialPlatformContext::PlatformID::Mock;
  bool GpgsEnableSavedGames = false;
  bool GpgsRequireGooglePlus = false;
  std::vector<SocialPlatformContext::SeAchievementDescription> achievements;
  std::vector<SocialPlatformContext::SeLeaderboard> leaderboards;

  // The shipped asset from the app's resources; none when it is missing.
  static std::optional<SocialPlatformScriptable> Load();
};

class SocialPlatformInstance final : public platform::IModuleContext {
 public:
  static constexpr const char* kSettingsName = "SocialPlatformScriptable";
  static constexpr const char* kAutoSocialAuthKey = "AutoSocialAuth";
  using Callback = std::function<void(bool success)>;

  // The context that initialised; none before the start-up chain reached it.
  static SocialPlatformInstance* Instance();

  // Sixth and last in the start-up chain.
  void Initialize() override;

  bool Authenticated() const;
  void Authenticate(Callback callback);
  void UnAuthenticate();
  void ShowAchievementsUI();
  void ShowLeaderboardUI();

  // The platform key of a game id: an achievement's before a leaderboard's; empty when none.
  std::string GetSocialKey(const std::string& key) const { return ToGooglePlayGamesKey(key); }
  std::string ToGooglePlayGamesKey(const std::string& id) const;
  std::string ToGooglePlayGamesID(const std::string& key) const;

  const std::vector<sdk::gameservices::AchievementDescription>& GetAchievementDescription();
  const sdk::gameservices::AchievementDescription* GetAchievementDescription(const std::string& id);
  const std::vector<sdk::gameservices::Leaderboard>& GetLeaderboards();
  const sdk::gameservices::Leaderboard* GetBoardByID(const std::string& lbid) const;
  // 0 (the first board) for an unknown id.
  int GetBoardIndexByID(const std::string& lbid) const;
  const sdk::gameservices::Leaderboard* GetBoardByIndex(int index) const;

  static std::shared_ptr<ISocialThirdPartyHelper> SocialThirdPartyHelper();
  static void SetSocialThirdPartyHelper(std::shared_ptr<ISocialThirdPartyHelper> helper);
  static bool AutoSocialAuth();
  static void SetAutoSocialAuth(bool value);

  SocialPlatformScriptable scriptable;
  // The platform the configured store chose.
  SocialPlatformContext::PlatformID platform() const { return scriptable.platform; }

 private:
  std::vector<sdk::gameservices::Leaderboard> _leaderboards;
  std::vector<sdk::gameservices::AchievementDescription> _achievements;
  bool leaderboardsBuilt_ = false, achievementsBuilt_ = false;
};

}  // namespace account
