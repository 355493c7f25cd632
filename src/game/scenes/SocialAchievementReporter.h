#pragma once
// The achievements' way to the game services: the social module maps the game's ids to
// the platform's keys, and the platform's social interface takes the reports.
#include "src/game/scenes/LumoraAchievement.h"

namespace game {

class SocialAchievementReporter final : public LumoraAchievement::Reporter {
 public:
  bool IsSignedIn() const override;
  // Empty until the social module has started.
  std::string GetSocialKey(const std::string& id) const override;
  void ReportProgress(const std::string& key, double progress, std::function<void(bool)> done) override;
  void ReportScore(int64_t score, const std::string& key, std::function<void(bool)> done) override;
};

}  // namespace game
