#pragma once
// Stand-in for the game-services plug-in (Google Play Games) and for the engine's social
// interface it is activated as: the local user's sign-in, id and state, score and
// achievement-progress reports, the player-statistics request, and the achievements and
// leaderboards screens, drawn as a plain list that the back key closes.
//
// Behaviour: sign-in, reports and the statistics answer as the test scripts them (by
// default: signed in as the local test player, reports accepted, valid statistics with
// status 0). Answers come through reports(), by default on the main-thread queue. What
// was reported is kept per key, so the screens list it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/common/Script.h"
#include "sdk/common/StandIn.h"

namespace sdk::gameservices {

struct ClientConfiguration {
  bool enableSavedGames = false;
};

// The local player's statistics as the plug-in hands them over.
struct PlayerStats {
  bool valid = true;
  float avgSessionLength = 0;
  float churnProbability = 0;
  int daysSinceLastPlayed = 0;
  int numberOfPurchases = 0;
  int numberOfSessions = 0;
  float sessPercentile = 0;
  float spendPercentile = 0;
};

// The engine's description of an achievement and its leaderboard object.
struct AchievementDescription {
  std::string id, title, image, achievedDescription, unachievedDescription;
  bool hidden = false;
  int points = 0;
};
struct Leaderboard {
  std::string id, title;
};

struct StatsAnswer {
  int status = 0;  // 0 and below: success (cached success is -1)
  PlayerStats stats;
};

class PlayGames : public StandIn {
 public:
  static constexpr const char* kScreenObject = "GameServicesScreen";
  static constexpr const char* kLocalPlayerId = "g-player-0001";

  PlayGames();
  ~PlayGames() override;
  static PlayGames& Shared();

  // --- The plug-in's calls ---
  void InitializeInstance(const ClientConfiguration& config);
  void Activate();
  void SignOut();
  void SetDebugLogEnabled(bool enabled);
  void GetPlayerStats(std::function<void(int status, const PlayerStats& stats)> callback);

  // --- The engine's social interface (the active platform) ---
  void Authenticate(std::function<void(bool success)> callback);
  bool IsAuthenticated() const;
  std::string UserId() const;  // empty while signed out
  void ReportScore(int64_t score, const std::string& board, std::function<void(bool success)> callback);
  void ReportProgress(const std::string& achievement, double progress, std::function<void(bool success)> callback);
  void ShowAchievementsUI();
  void ShowLeaderboardUI();

  // --- Test hooks ---
  Script<bool>& authAnswers() { return authAnswers_; }
  Script<bool>& reportAnswers() { return reportAnswers_; }
  Script<StatsAnswer>& statsAnswers() { return statsAnswers_; }
  bool activated() const;
  bool debugLog() const;
  std::optional<ClientConfiguration> configuration() const;
  // The last accepted score per board and progress per achievement.
  std::map<std::string, int64_t> scores() const;
  std::map<std::string, double> progress() const;
  // The fresh state: signed out, nothing reported, default answers, no calls.
  void Reset();

 private:
  void ShowScreen(const std::string& title, std::vector<std::string> rows);

  struct State {
    mutable std::mutex m;
    bool authenticated = false;
    bool activated = false;
    bool debugLog = false;
    std::optional<ClientConfiguration> config;
    std::map<std::string, int64_t> scores;
    std::map<std::string, double> progress;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
  Script<bool> authAnswers_{true};
  Script<bool> reportAnswers_{true};
  Script<StatsAnswer> statsAnswers_{StatsAnswer{}};
};

}  // namespace sdk::gameservices
