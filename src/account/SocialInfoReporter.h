#pragma once
// Reports scores and achievement progress to the game services, and keeps a report that
// could not be made (signed out, or refused) in a queue in the stored settings, one value
// per leaderboard ("sync_lb_" + id) and per achievement ("sync_ac_" + id), to be sent
// again by SyncLeaderBoard and SyncAchievements. A queued score is kept exactly (64-bit,
// as text) and never replaced by a lower one; a queued progress is kept as reported. A
// value an earlier install queued as a float is still read.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace account {

class SocialInfoReporter {
 public:
  using Callback = std::function<void(bool success)>;
  static constexpr const char* kScorePrefix = "sync_lb_";
  static constexpr const char* kProgressPrefix = "sync_ac_";

  static void ReportScore(int64_t score, const std::string& key, Callback callback);
  static void ReportProgress(double progress, const std::string& id, Callback callback);
  static void SyncLeaderBoard();
  static void SyncAchievements();

  // What the queue holds for a leaderboard or an achievement.
  static std::optional<int64_t> QueuedScore(const std::string& key);
  static std::optional<double> QueuedProgress(const std::string& id);

 private:
  static void QueueScore(int64_t score, const std::string& key);
  static void QueueProgress(double progress, const std::string& id);
};

}  // namespace account
