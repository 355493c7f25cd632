#include "sdk/gameservices/PlayGames.h"

#include <cstdio>

#include "sdk/gameservices/PlayGamesScreen.h"

namespace sdk::gameservices {

PlayGames::PlayGames() : StandIn("PlayGames", Delivery::MainQueue) {}

PlayGames::~PlayGames() { StopReports(); }

PlayGames& PlayGames::Shared() {
  static PlayGames games;
  return games;
}

void PlayGames::InitializeInstance(const ClientConfiguration& config) {
  Enter("InitializeInstance", {ArgText(config.enableSavedGames)});
  std::lock_guard l(state_->m);
  state_->config = config;
}

void PlayGames::Activate() {
  Enter("Activate");
  std::lock_guard l(state_->m);
  state_->activated = true;
}

void PlayGames::SignOut() {
  Enter("SignOut");
  std::lock_guard l(state_->m);
  state_->authenticated = false;
}

void PlayGames::SetDebugLogEnabled(bool enabled) {
  Enter("SetDebugLogEnabled", {ArgText(enabled)});
  std::lock_guard l(state_->m);
  state_->debugLog = enabled;
}

void PlayGames::GetPlayerStats(std::function<void(int, const PlayerStats&)> callback) {
  Enter("GetPlayerStats");
  StatsAnswer answer = statsAnswers_.Next();
  Report([answer, callback = std::move(callback)] {
    if (callback) callback(answer.status, answer.stats);
  });
}

void PlayGames::Authenticate(std::function<void(bool)> callback) {
  Enter("Authenticate");
  const bool success = authAnswers_.Next();
  Report([state = state_, success, callback = std::move(callback)] {
    {
      std::lock_guard l(state->m);
      state->authenticated = success;
    }
    if (callback) callback(success);
  });
}

bool PlayGames::IsAuthenticated() const {
  std::lock_guard l(state_->m);
  return state_->authenticated;
}

std::string PlayGames::UserId() const { return IsAuthenticated() ? kLocalPlayerId : ""; }

void PlayGames::ReportScore(int64_t score, const std::string& board, std::function<void(bool)> callback) {
  Enter("ReportScore", {std::to_string(score), board});
  const bool accepted = reportAnswers_.Next() && IsAuthenticated();
  Report([state = state_, accepted, score, board, callback = std::move(callback)] {
    if (accepted) {
      std::lock_guard l(state->m);
      state->scores[board] = score;
    }
    if (callback) callback(accepted);
  });
}

void PlayGames::ReportProgress(const std::string& achievement, double progress, std::function<void(bool)> callback) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", progress);
  Enter("ReportProgress", {achievement, text});
  const bool accepted = reportAnswers_.Next() && IsAuthenticated();
  Report([state = state_, accepted, achievement, progress, callback = std::move(callback)] {
    if (accepted) {
      std::lock_guard l(state->m);
      state->progress[achievement] = progress;
    }
    if (callback) callback(accepted);
  });
}

void PlayGames::ShowAchievementsUI() {
  Enter("ShowAchievementsUI");
  std::vector<std::string> rows;
  for (const auto& [key, value] : progress()) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f%%", value);
    rows.push_back(key + "  " + text);
  }
  ShowScreen("Achievements", rows);
}

void PlayGames::ShowLeaderboardUI() {
  Enter("ShowLeaderboardUI");
  std::vector<std::string> rows;
  for (const auto& [board, score] : scores()) rows.push_back(board + "  " + std::to_string(score));
  ShowScreen("Leaderboards", rows);
}

void PlayGames::ShowScreen(const std::string& title, std::vector<std::string> rows) {
  PlayGamesScreen::Open(title, rows);
}

bool PlayGames::activated() const {
  std::lock_guard l(state_->m);
  return state_->activated;
}

bool PlayGames::debugLog() const {
  std::lock_guard l(state_->m);
  return state_->debugLog;
}

std::optional<ClientConfiguration> PlayGames::configuration() const {
  std::lock_guard l(state_->m);
  return state_->config;
}

std::map<std::string, int64_t> PlayGames::scores() const {
  std::lock_guard l(state_->m);
  return state_->scores;
}

std::map<std::string, double> PlayGames::progress() const {
  std::lock_guard l(state_->m);
  return state_->progress;
}

void PlayGames::Reset() {
  ResetHarness();
  authAnswers_.Reset();
  reportAnswers_.Reset();
  statsAnswers_.Reset();
  std::lock_guard l(state_->m);
  state_->authenticated = state_->activated = state_->debugLog = false;
  state_->config.reset();
  state_->scores.clear();
  state_->progress.clear();
}

}  // namespace sdk::gameservices
