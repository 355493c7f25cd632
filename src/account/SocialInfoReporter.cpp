#include "src/account/SocialInfoReporter.h"

#include <charconv>
#include <cstdio>

#include "engine/prefs/Prefs.h"
#include "sdk/gameservices/PlayGames.h"
#include "src/account/SocialPlatformContext.h"
#include "src/account/SocialPlatformInstance.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/platform/Platform.h"

namespace account {

using SvcPlatform::Diagnostics::Debugger;
using sdk::gameservices::PlayGames;

namespace {

std::string ProgressText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

void Later(const SocialInfoReporter::Callback& callback) {
  foundation::TaskManager::DoNextFrame([callback] { platform::Platform::SafeCallback(callback, false); }, 1);
}

}  // namespace

std::optional<int64_t> SocialInfoReporter::QueuedScore(const std::string& key) {
  const std::string name = kScorePrefix + key;
  if (!engine::Prefs::HasKey(name)) return std::nullopt;
  const std::string text = engine::Prefs::GetString(name, "");
  if (text.empty()) return static_cast<int64_t>(engine::Prefs::GetFloat(name, 0));  // an earlier install's float
  int64_t value = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
    Debugger::Error("SocialInfoReporter : the queued score of " + key + " cannot be read");
    return std::nullopt;
  }
  return value;
}

std::optional<double> SocialInfoReporter::QueuedProgress(const std::string& id) {
  const std::string name = kProgressPrefix + id;
  if (!engine::Prefs::HasKey(name)) return std::nullopt;
  const std::string text = engine::Prefs::GetString(name, "");
  if (text.empty()) return static_cast<double>(engine::Prefs::GetFloat(name, 0));
  try {
    size_t used = 0;
    const double value = std::stod(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  Debugger::Error("SocialInfoReporter : the queued progress of " + id + " cannot be read");
  return std::nullopt;
}

void SocialInfoReporter::QueueScore(int64_t score, const std::string& key) {
  // A lower failed report never replaces a higher queued one.
  if (auto queued = QueuedScore(key); queued && *queued > score) score = *queued;
  engine::Prefs::SetString(kScorePrefix + key, std::to_string(score));
  engine::Prefs::Save();
}

void SocialInfoReporter::QueueProgress(double progress, const std::string& id) {
  engine::Prefs::SetString(kProgressPrefix + id, ProgressText(progress));
  engine::Prefs::Save();
}

void SocialInfoReporter::ReportScore(int64_t score, const std::string& key, Callback callback) {
  Debugger::Assert(!key.empty(), "SocialInfoReporter.ReportScore key not set");
  if (!PlayGames::Shared().IsAuthenticated()) {
    QueueScore(score, key);
    Later(callback);
    return;
  }
  PlayGames::Shared().ReportScore(score, key, [score, key, callback](bool success) {
    if (success) {
      // Only a queued score the report covers leaves the queue.
      if (auto queued = QueuedScore(key); queued && *queued <= score) engine::Prefs::DeleteKey(kScorePrefix + key);
    } else {
      QueueScore(score, key);
    }
    platform::Platform::SafeCallback(callback, success);
  });
}

void SocialInfoReporter::ReportProgress(double progress, const std::string& id, Callback callback) {
  Debugger::Assert(!id.empty(), "SocialInfoReporter.ReportProgress id not set");
  if (!PlayGames::Shared().IsAuthenticated()) {
    QueueProgress(progress, id);
    Later(callback);
    return;
  }
  PlayGames::Shared().ReportProgress(id, progress, [progress, id, callback](bool success) {
    if (success) {
      if (engine::Prefs::HasKey(kProgressPrefix + id)) engine::Prefs::DeleteKey(kProgressPrefix + id);
    } else {
      QueueProgress(progress, id);
    }
    platform::Platform::SafeCallback(callback, success);
  });
}

void SocialInfoReporter::SyncLeaderBoard() {
  Debugger::Assert(PlayGames::Shared().IsAuthenticated(), "SocialInfoReporter.SyncLeaderBoard fail : not authenticated");
  auto* instance = SocialPlatformContext::Instance();
  if (!instance) return;
  for (const auto& board : instance->scriptable.leaderboards) {
    auto queued = QueuedScore(board.id);
    if (!queued) continue;
    const std::string name = kScorePrefix + board.id;
    ReportScore(*queued, board.id, [name](bool success) {
      Debugger::Log("LeaderBoard Report " + name + (success ? " Success." : " Fail."));
    });
  }
}

void SocialInfoReporter::SyncAchievements() {
  Debugger::Assert(PlayGames::Shared().IsAuthenticated(), "SocialInfoReporter.SyncAchievements fail : not authenticated");
  auto* instance = SocialPlatformContext::Instance();
  if (!instance) return;
  for (const auto& achievement : instance->scriptable.achievements) {
    auto queued = QueuedProgress(achievement.id);
    if (!queued) continue;
    const std::string name = kProgressPrefix + achievement.id;
    ReportProgress(*queued, achievement.id, [name](bool success) {
      Debugger::Log("Achievement Progress " + name + (success ? " Success." : " Fail."));
    });
  }
}

}  // namespace account
