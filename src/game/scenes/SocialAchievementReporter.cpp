#include "src/game/scenes/SocialAchievementReporter.h"

#include "sdk/gameservices/PlayGames.h"
#include "src/account/SocialPlatformInstance.h"

namespace game {

using sdk::gameservices::PlayGames;

bool SocialAchievementReporter::IsSignedIn() const { return PlayGames::Shared().IsAuthenticated(); }

std::string SocialAchievementReporter::GetSocialKey(const std::string& id) const {
  const account::SocialPlatformInstance* social = account::SocialPlatformInstance::Instance();
  return social ? social->GetSocialKey(id) : std::string();
}

void SocialAchievementReporter::ReportProgress(const std::string& key, double progress, std::function<void(bool)> done) {
  PlayGames::Shared().ReportProgress(key, progress, std::move(done));
}

void SocialAchievementReporter::ReportScore(int64_t score, const std::string& key, std::function<void(bool)> done) {
  PlayGames::Shared().ReportScore(score, key, std::move(done));
}

}  // namespace game
