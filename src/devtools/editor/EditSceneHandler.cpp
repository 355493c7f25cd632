#include "src/devtools/editor/EditSceneHandler.h"

#include <utility>

#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/render/TextMesh.h"
#include "src/board/core/BoardTypes.h"
#include "src/board/core/Coordinate.h"
#include "src/game/scenes/Director.h"

namespace devtools {

using board::Coordinate;

void EditSceneHandler::Awake() {
  if (!editCtrl) editCtrl = engine::Object::Create("EditCtrl", gameObject())->AddComponent<EditCtrl>();
  palette.painter = editCtrl;
}

void EditSceneHandler::OnDestroy() { Unsubscribe(); }

void EditSceneHandler::Enter() {
  game::Director::Instance()->isEdit = true;
  Coordinate::width = 9;
  Coordinate::height = 9;
  Coordinate::sizeX = 1.0f;
  Coordinate::sizeY = 1.0f;
  palette.painter = editCtrl;
  palette.Reset();
  Subscribe();
  editCtrl->Init();
  LoadLevelLength();
  OnLevelLoad(conditions.levelIndex);
}

void EditSceneHandler::Leave() {
  Unsubscribe();
  editCtrl->Init();
}

void EditSceneHandler::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  auto& c = conditions;
  tokens_ = {
      c.OnLevelLoad.Subscribe([this](int32_t i) { OnLevelLoad(i); }),
      c.OnNew.Subscribe([this](int32_t i) { OnNew(i); }),
      c.OnAdd.Subscribe([this](int32_t i) { OnAdd(i); }),
      c.OnSaveLevel.Subscribe([this](int32_t i) { OnSaveLevel(i); }),
      c.OnMerge.Subscribe([this] { OnMerge(); }),
      c.OnAutoMission.Subscribe([this] { OnAutoMission(); }),
      c.OnDeleteLevel.Subscribe([this](int32_t i) { OnDeleteLevel(i); }),
      c.OnChangeLevel.Subscribe([this](int32_t i, int32_t j) { OnChangeLevel(i, j); }),
      c.OnSplit.Subscribe([this] { OnSplit(); }),
      c.OnLevelCheckMission.Subscribe([this] { OnLevelCheckMission(); }),
      c.OnAllLevelCheckMission.Subscribe([this] { OnAllLevelCheckMission(); }),
  };
}

void EditSceneHandler::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  auto& c = conditions;
  c.OnLevelLoad.Unsubscribe(tokens_[0]);
  c.OnNew.Unsubscribe(tokens_[1]);
  c.OnAdd.Unsubscribe(tokens_[2]);
  c.OnSaveLevel.Unsubscribe(tokens_[3]);
  c.OnMerge.Unsubscribe(tokens_[4]);
  c.OnAutoMission.Unsubscribe(tokens_[5]);
  c.OnDeleteLevel.Unsubscribe(tokens_[6]);
  c.OnChangeLevel.Unsubscribe(tokens_[7]);
  c.OnSplit.Unsubscribe(tokens_[8]);
  c.OnLevelCheckMission.Unsubscribe(tokens_[9]);
  c.OnAllLevelCheckMission.Unsubscribe(tokens_[10]);
  tokens_ = {};
}

void EditSceneHandler::Init() {
  editCtrl->Init();
  conditions.Init();
}

void EditSceneHandler::InitFull() { editCtrl->InitFull(); }

void EditSceneHandler::LoadLevel() {
  Init();
  if (levelText) levelText->text = std::to_string(conditions.levelIndex);
  const Data::LevelData& l = *level;
  editCtrl->LevelLoad(level);
  auto& c = conditions;
  c.touch = l.touchLimit;
  c.author = l.author.value_or("");
  if (l.starCondition && l.starCondition->size() >= 3) {
    c.starCount.star1 = (*l.starCondition)[0];
    c.starCount.star2 = (*l.starCondition)[1];
    c.starCount.star3 = (*l.starCondition)[2];
  }
  if (l.rate) c.rate.SetFrom(*l.rate);
  if (l.easyRate) c.easyRate.SetFrom(*l.easyRate);
  const size_t missions = l.missionInfo ? l.missionInfo->size() : 0;
  for (size_t i = 0; i < c.mission.size(); ++i) {
    if (i >= missions) {
      c.mission[i] = MissionConditions();
      continue;
    }
    const Data::MissionInfo& m = (*l.missionInfo)[i];
    c.mission[i] = {m.missionType, m.type, m.blockColor, m.detailType, m.missionCount, m.blockLife};
  }
  if (l.spawnInfo) {
    c.spawn.clear();
    for (const Data::SpawnInfo& s : *l.spawnInfo)
      c.spawn.push_back({s.blockType, s.detailType, s.blockColor, s.blockLife, s.max, s.min, s.spawnCount, s.interval,
                         s.cols.value_or(std::vector<int32_t>())});
  }
  c.magicpotType = l.magicpotType;
  c.cobraType = l.cobraType;
}

std::shared_ptr<Data::LevelData> EditSceneHandler::GetLevel() const {
  auto out = std::make_shared<Data::LevelData>();
  const auto& c = conditions;
  out->author = c.author;
  out->touchLimit = c.touch;
  out->starCondition = std::vector<int32_t>{c.starCount.star1, c.starCount.star2, c.starCount.star3};
  out->rate = c.rate.ToArray();
  out->easyRate = c.easyRate.ToArray();
  auto& missions = out->missionInfo.emplace();
  for (const MissionConditions& m : c.mission) {
    if (m.missionType == static_cast<int32_t>(board::MissionType::NONE)) break;  // hides every slot after it
    Data::MissionInfo info;
    info.missionType = m.missionType;
    info.type = m.type;
    info.blockColor = m.blockColor;
    info.detailType = m.detailType;
    info.missionCount = m.missionCount;
    info.blockLife = m.blockLife;
    missions.push_back(info);
  }
  if (!c.spawn.empty()) {
    auto& spawns = out->spawnInfo.emplace();
    for (const SpawnConditions& s : c.spawn) {
      Data::SpawnInfo info;
      info.blockType = s.blockType;
      info.detailType = s.detailType;
      info.blockColor = s.blockColor;
      info.blockLife = s.blockLife;
      info.max = s.max;
      info.min = s.min;
      info.spawnCount = s.spawnCount;
      info.interval = s.interval;
      info.cols = s.cols;
      spawns.push_back(std::move(info));
    }
  }
  const int32_t cells = Coordinate::width * Coordinate::height;
  auto& layers = out->layerInfo.emplace(static_cast<size_t>(cells));
  auto& blocks = out->blockInfo.emplace(static_cast<size_t>(cells));
  auto& directions = out->directionInfo.emplace(static_cast<size_t>(cells));
  const board::BlockGrid& grid = *editCtrl->grid;
  for (int32_t x = 0; x < Coordinate::width; ++x)
    for (int32_t y = 0; y < Coordinate::height; ++y) {
      const size_t i = static_cast<size_t>(Coordinate::LevelIndex(x, y));
      const board::LayerHandler* layer = grid.layers(x, y).get();
      layers[i].layerType = layer ? layer->info.layerType : static_cast<int32_t>(board::LayerType::EMPTY);
      directions[i].directionType = static_cast<int32_t>(grid.directions(x, y));
      if (const board::BlockHandler* block = grid.blocks(x, y).get()) {
        const Data::BlockInfo& b = block->info;
        blocks[i] = Data::BlockInfo(b.blockType, b.detailType, b.blockLife, b.blockColor);
      }
    }
  out->magicpotType = c.magicpotType;
  out->cobraType = c.cobraType;
  return out;
}

void EditSceneHandler::OnLevelLoad(int32_t index) {
  if (index < 1 || index - 1 >= conditions.levelLength) return;
  LevelSelect(index - 1);
  LoadLevel();
}

bool EditSceneHandler::CheckVaild(const Data::LevelData& l, bool isSaveCheck) const {
  return LevelCheck::CheckVaild(l, isSaveCheck);
}

bool EditSceneHandler::OnClickCheckVaild() {
  bool allValid = true;
  for (int32_t i = 0; i < conditions.levelLength; ++i) {
    LevelFolder::ReadResult read = folder.Read(i);
    if (!read.ok()) {
      // The read has said what is wrong with the file.
      engine::Console::Log("Level Not Vaild (unreadable file) : " + std::to_string(i + 1));
      allValid = false;
      continue;
    }
    allValid &= CheckVaild(*read.level, false);
  }
  return allValid;
}

void EditSceneHandler::OnAutoMission() {
  auto& slots = conditions.mission;
  slots = {};
  MissionTargets t;
  LevelCheck::AutoMission(*GetLevel(), t);
  size_t next = 0;
  const size_t kinds = t.layerTypes.size() + t.blockTypes.size();
  for (size_t k = 0; k < t.layerTypes.size() && next < slots.size(); ++k, ++next)
    slots[next] = {static_cast<int32_t>(board::MissionType::LAYER), t.layerTypes[k], 0, 0, t.layerMissionCounts[k], 0};
  for (size_t k = 0; k < t.blockTypes.size() && next < slots.size(); ++k, ++next)
    slots[next] = {static_cast<int32_t>(board::MissionType::BLOCK), t.blockTypes[k], 0, t.blockDetailTypes[k],
                   t.blockMissionCounts[k], t.blockLifes[k]};
  if (kinds > slots.size())
    engine::Console::LogWarning("AutoMission: the board has " + std::to_string(kinds) + " kinds of target; the first " +
                                std::to_string(slots.size()) + " became missions");
}

bool EditSceneHandler::LevelCheckMission(const Data::LevelData& saveLevel) const {
  return LevelCheck::LevelCheckMission(saveLevel, conditions.mission);
}

void EditSceneHandler::OnDeleteLevel(int32_t) {}
void EditSceneHandler::OnChangeLevel(int32_t, int32_t) {}
void EditSceneHandler::OnSplit() {}
void EditSceneHandler::OnLevelCheckMission() {}

void EditSceneHandler::OnAllLevelCheckMission() { engine::StartRoutine(this, CoAllLevelCheckMission()); }

engine::Routine EditSceneHandler::CoAllLevelCheckMission() { co_await engine::EndOfFrame(); }

}  // namespace devtools
