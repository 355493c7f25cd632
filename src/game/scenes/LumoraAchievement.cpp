#include "src/game/scenes/LumoraAchievement.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "src/board/play/IPuzzleAchievement.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/data/GameData.h"
#include "src/game/scenes/Root.h"

namespace game {

using SvcPlatform::Diagnostics::Debugger;

namespace {

std::shared_ptr<LumoraAchievement::Reporter>& CurrentReporter() {
  static std::shared_ptr<LumoraAchievement::Reporter> reporter;
  return reporter;
}

// Keys of the achievements whose report has not answered yet: a second check before the
// answer does not report them again.
std::set<std::string>& InFlight() {
  static std::set<std::string> keys;
  return keys;
}

std::string FlightKey(const Data::Achievement& a) { return a.key.value_or(a.achievementkey.value_or("")); }

bool SignedIn() {
  const auto& reporter = CurrentReporter();
  return reporter && reporter->IsSignedIn();
}

// `fn` at most once, however many answers reach it.
std::function<void()> Once(std::function<void()> fn) {
  auto pending = std::make_shared<std::function<void()>>(std::move(fn));
  return [pending] {
    if (!*pending) return;
    auto call = std::move(*pending);
    *pending = nullptr;
    call();
  };
}

class PuzzleAchievement : public board::IPuzzleAchievement {
 public:
  void FireRocketCount() override { LumoraAchievement::FireRocketCount(); }
  void BombCount() override { LumoraAchievement::BombCount(); }
  void CubeCount() override { LumoraAchievement::CubeCount(); }
  void PotionCount() override { LumoraAchievement::PotionCount(); }
  void ShufflerCount() override { LumoraAchievement::ShufflerCount(); }
  void TreasureCount() override { LumoraAchievement::TreasureCount(); }
};

Data::GameDataRecord* Counters() {
  auto data = Root::Data();
  return data && data->gamedata ? &data->gamedata->record() : nullptr;
}

std::vector<std::shared_ptr<Data::Achievement>> Pending() {
  std::vector<std::shared_ptr<Data::Achievement>> pending;
  auto data = Root::Data();
  if (!data || !data->achievements) return pending;
  for (const auto& a : *data->achievements) {
    if (!a) continue;
    const Data::AchievementRecord& r = a->record();
    if (r.isSuccess && !r.isRegist) pending.push_back(a);
  }
  return pending;
}

}  // namespace

void LumoraAchievement::FireRocketCount() {
  if (auto* c = Counters()) Check("firerocket", c->firerocketCount);
}
void LumoraAchievement::BombCount() {
  if (auto* c = Counters()) Check("bomb", c->bombCount);
}
void LumoraAchievement::CubeCount() {
  if (auto* c = Counters()) Check("cube", c->cubeCount);
}
void LumoraAchievement::PotionCount() {
  if (auto* c = Counters()) Check("potion", c->potionCount);
}
void LumoraAchievement::ShufflerCount() {
  if (auto* c = Counters()) Check("shuffler", c->shufflerCount);
}
void LumoraAchievement::TreasureCount() {
  if (auto* c = Counters()) Check("treasure", c->treasureCount);
}

void LumoraAchievement::StarCount() {
  if (auto data = Root::Data()) Check("star", data->StarCount());
}
void LumoraAchievement::ThreeStarCount() {
  if (auto data = Root::Data()) Check("3stars", data->ThreeStarCount());
}

void LumoraAchievement::FailCount() {
  auto data = Root::Data();
  if (data && data->currentLevel) Check("fail", data->currentLevel->record().failCount);
}

void LumoraAchievement::SaveContexts() {
  auto data = Root::Data();
  if (!data || !data->achievements) return;
  for (const auto& a : *data->achievements)
    if (a) a->SaveContext();
}

bool LumoraAchievement::IsValidRecive() {
  auto data = Root::Data();
  if (!data || !data->achievements) return false;
  return std::any_of(data->achievements->begin(), data->achievements->end(), [](const auto& a) {
    if (!a) return false;
    const Data::AchievementRecord& r = a->record();
    return r.isSuccess && !r.isRecive;
  });
}

void LumoraAchievement::Register(const std::shared_ptr<Data::Achievement>& achievement, std::function<void(bool)> funcEnd) {
  auto answer = [funcEnd = std::move(funcEnd)](bool ok) {
    if (funcEnd) funcEnd(ok);
  };
  if (!achievement) return answer(false);
  const auto reporter = CurrentReporter();
  if (!reporter || !reporter->IsSignedIn()) return answer(false);
  const std::string id = achievement->achievementkey.value_or("");
  const std::string key = reporter->GetSocialKey(id);
  if (key.empty()) {
    Debugger::Error("LumoraAchievement.Register : no game-services key for achievement id \"" + id + "\"");
    return answer(false);
  }
  const std::string flightKey = FlightKey(*achievement);
  InFlight().insert(flightKey);
  reporter->ReportProgress(key, 100.0, [achievement, flightKey, answer = std::move(answer)](bool ok) {
    InFlight().erase(flightKey);
    if (ok) {
      achievement->record().isRegist = true;
      achievement->SaveContext();
    }
    answer(ok);
  });
}

void LumoraAchievement::Registers(const std::vector<std::shared_ptr<Data::Achievement>>& list) {
  if (!SignedIn()) return;
  for (const auto& a : list) Register(a);
}

void LumoraAchievement::SyncSocial(std::function<void()> funcEnd) {
  auto end = Once(std::move(funcEnd));
  if (!SignedIn()) return end();
  const auto pending = Pending();
  if (pending.empty()) return end();
  // This sync's own count: an overlapping one counts its own answers.
  auto answered = std::make_shared<size_t>(0);
  const size_t total = pending.size();
  for (const auto& a : pending) {
    Register(a, [a, answered, total, end](bool) {
      a->SaveContext();
      if (++*answered == total) SyncLeader(end);
    });
  }
}

LumoraAchievement::LeaderScores LumoraAchievement::LeaderboardScores() {
  LeaderScores scores;
  auto data = Root::Data();
  if (!data || !data->levelData) return scores;
  for (const auto& level : *data->levelData) {
    if (!level) continue;
    const Data::LevelDataRecord& r = level->record();
    if (!r.isClear) continue;
    scores.collectStars += r.starCount;
    ++scores.clearLevels;
    scores.highestScore = std::max<int64_t>(scores.highestScore, r.bestScore);
  }
  return scores;
}

void LumoraAchievement::SyncLeader(std::function<void()> funcEnd) {
  auto end = Once(std::move(funcEnd));
  const auto reporter = CurrentReporter();
  if (!reporter || !reporter->IsSignedIn()) return end();
  const LeaderScores scores = LeaderboardScores();
  const std::pair<const char*, int64_t> boards[] = {
      {kCollectStars, scores.collectStars}, {kClearLevels, scores.clearLevels}, {kHighestScore, scores.highestScore}};
  auto answered = std::make_shared<size_t>(0);
  constexpr size_t total = std::size(boards);
  auto count = [answered, end](bool) {
    if (++*answered == total) end();
  };
  for (const auto& [id, score] : boards) {
    const std::string key = reporter->GetSocialKey(id);
    if (key.empty()) {
      Debugger::Error(std::string("LumoraAchievement.SyncLeader : no game-services key for leaderboard id \"") + id + "\"");
      count(false);
      continue;
    }
    reporter->ReportScore(score, key, count);
  }
}

void LumoraAchievement::SetReporter(std::shared_ptr<Reporter> reporter) {
  CurrentReporter() = std::move(reporter);
  InFlight().clear();
}

void LumoraAchievement::InstallForPuzzle() { board::IPuzzleAchievement::Set(std::make_shared<PuzzleAchievement>()); }

void LumoraAchievement::Check(const std::string& target, int32_t count) {
  auto data = Root::Data();
  if (!data || !data->achievements) return;
  for (const auto& a : *data->achievements) {
    if (!a || a->successtarget != target) continue;
    Data::AchievementRecord& r = a->record();
    if (!r.isSuccess && count >= a->successcount) {
      r.isSuccess = true;
      a->SaveContext();
    }
  }
  if (!SignedIn()) return;
  for (const auto& a : Pending())
    if (!InFlight().count(FlightKey(*a))) Register(a);
}

}  // namespace game
