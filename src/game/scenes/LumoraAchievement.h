#pragma once
// The achievements that follow the player's counters: the play counters of the game
// record, the total of stars, the number of three-star levels and the failures of the
// level being played. After a counter rises, every achievement on that counter whose
// count is reached becomes successful, and every successful achievement not yet
// reported goes to the game services. The three leaderboards get the player's stars,
// cleared levels and best score when the game-services screen is opened.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/foundation/data/Achievement.h"

namespace game {

class LumoraAchievement {
 public:
  static constexpr const char* kCollectStars = "com.tollary.ap.lumorasaltmarsh.leaderboard.collectstars";
  static constexpr const char* kClearLevels = "com.tollary.ap.lumorasaltmarsh.leaderboard.clearlevels";
  static constexpr const char* kHighestScore = "com.tollary.ap.lumorasaltmarsh.leaderboard.highestscore";

  // The game services as the achievements reach them. A report's callback may come later
  // (on the main thread); the composition root binds the platform's.
  class Reporter {
   public:
    virtual ~Reporter() = default;
    virtual bool IsSignedIn() const = 0;
    // The platform key of an achievement or leaderboard id; empty when the id has none.
    virtual std::string GetSocialKey(const std::string& id) const = 0;
    virtual void ReportProgress(const std::string& key, double progress, std::function<void(bool)> done) = 0;
    virtual void ReportScore(int64_t score, const std::string& key, std::function<void(bool)> done) = 0;
  };

  // The three leaderboard scores, over the cleared levels only.
  struct LeaderScores {
    int64_t collectStars = 0;  // their stars
    int64_t clearLevels = 0;   // how many
    int64_t highestScore = 0;  // the best score among them
  };

  static void FireRocketCount();
  static void BombCount();
  static void CubeCount();
  static void PotionCount();
  static void ShufflerCount();
  static void TreasureCount();
  // The sum of every level's best stars, and the number of levels with three.
  static void StarCount();
  static void ThreeStarCount();
  // The failures of the level being played since its last clear.
  static void FailCount();
  // Writes every achievement record into the stored settings.
  static void SaveContexts();

  // Some achievement is reached and its reward not yet claimed.
  static bool IsValidRecive();
  // Reports `achievement` as complete. `funcEnd` (may be empty) always hears the answer:
  // false when the report could not be made (signed out, no platform key, no services).
  static void Register(const std::shared_ptr<Data::Achievement>& achievement, std::function<void(bool)> funcEnd = {});
  // When signed in, reports each of `list` without waiting for the answers.
  static void Registers(const std::vector<std::shared_ptr<Data::Achievement>>& list);
  // Reports every achievement waiting for its report, then posts the leaderboards;
  // `funcEnd` is called exactly once at the end, however the answers fall. With nothing
  // waiting it ends at once, posting nothing.
  static void SyncSocial(std::function<void()> funcEnd);
  // Posts the three leaderboard scores; `funcEnd` is called exactly once, after the
  // third answer (at once when signed out).
  static void SyncLeader(std::function<void()> funcEnd);
  static LeaderScores LeaderboardScores();

  // None: every report answers false.
  static void SetReporter(std::shared_ptr<Reporter> reporter);
  // Lets the puzzle's counters reach these checks.
  static void InstallForPuzzle();

 private:
  static void Check(const std::string& target, int32_t count);
};

}  // namespace game
