#include "src/game/scenes/LumoraAchievement.h"

#include "src/board/play/IPuzzleAchievement.h"
#include "src/foundation/data/GameData.h"
#include "src/game/scenes/Root.h"

namespace game {

namespace {

LumoraAchievement::Reporter& CurrentReporter() {
  static LumoraAchievement::Reporter reporter;
  return reporter;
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

void LumoraAchievement::SetReporter(Reporter reporter) { CurrentReporter() = std::move(reporter); }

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
  const Reporter& report = CurrentReporter();
  if (!report) return;
  for (const auto& a : *data->achievements) {
    if (!a) continue;
    Data::AchievementRecord& r = a->record();
    if (r.isSuccess && !r.isRegist && report(*a)) {
      r.isRegist = true;
      a->SaveContext();
    }
  }
}

}  // namespace game
