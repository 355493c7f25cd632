// Falling, refill, spawn rules, sinker collection and the water line.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/tween/TweenFactories.h"
#include "src/board/core/BlockKind.h"
#include "src/board/core/Coordinate.h"
#include "src/board/play/IPuzzleAchievement.h"
#include "src/board/play/PuzzleCtrl.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/data/GameData.h"
#include "src/foundation/sound/TLSoundHelper.h"

namespace board {

namespace tw = engine::tween;
using SvcModule::TLSound::TLSoundHelper;
using SvcPlatform::Diagnostics::Debugger;

// Counts the moves a pass starts and the ones that have ended. A view destroyed in
// mid-move never reports, so the pass also ends once none of its views is still moving.
struct PuzzleCtrl::MoveTally {
  int32_t moves = 0;
  int32_t done = 0;
  std::vector<engine::Ref<BlockHandler>> moving;

  bool Settled() const {
    if (done >= moves) return true;
    return std::none_of(moving.begin(), moving.end(), [](const engine::Ref<BlockHandler>& r) {
      const BlockHandler* b = r.get();
      return b && b->moveType != MoveDirectionType::NONE;
    });
  }
};

namespace {

using MoveTally = PuzzleCtrl::MoveTally;

void StartMove(const std::shared_ptr<MoveTally>& tally, BlockHandler* b, MoveDirectionType type) {
  ++tally->moves;
  tally->moving.emplace_back(b);
  std::weak_ptr<MoveTally> weak = tally;
  const engine::RoutineHandle h = engine::StartRoutine(b, b->CoStartMove(type, [weak] {
    if (auto t = weak.lock()) ++t->done;
  }));
  if (!h) ++tally->done;  // refused (an inactive view): nothing will report
}

bool IsSinkerLeavingAtBottom(int32_t detail) {
  switch (static_cast<BlockSinker>(detail)) {
    case BlockSinker::CROWN_DOWN: case BlockSinker::KEY_DOWN: case BlockSinker::PENDANT_DOWN:
    case BlockSinker::RING_DOWN:
      return true;
    default:
      return false;
  }
}

void RemoveFrom(BlockList& list, const BlockHandler* b) { list.erase(std::remove(list.begin(), list.end(), b), list.end()); }

constexpr int32_t kMaxSinkerPasses = 100;

}  // namespace

engine::Routine PuzzleCtrl::CoMoveBlock() {
  for (int32_t pass = 0;; ++pass) {
    auto tally = std::make_shared<MoveTally>();
    grid->SetMoveBlockPoint();
    for (int32_t x = 0; x < grid->rows; ++x)
      for (int32_t y = 0; y < grid->cols; ++y) {
        BlockHandler* b = grid->blocks.At(x, y).get();
        if (!b || b->point == b->movePoint) continue;
        StartMove(tally, b, b->movePoint.y > b->point.y ? MoveDirectionType::UP : MoveDirectionType::DOWN);
        grid->SetBlock(b);
      }

    co_await CoMoveRemainBlock();
    if (!BreakSinker()) co_return;
    {
      // Named, not a temporary inside the co_await: the awaiter owns the predicate for
      // the whole wait. The tally itself lives in this frame.
      const MoveTally* t = tally.get();
      engine::WaitUntil settled([t] { return t->Settled(); });
      co_await settled;
    }

    bool collected = false;
    auto record = GameRecord();
    for (BlockHandler* sinker : grid->GetFinalSinker()) {
      TLSoundHelper::Play("sinker", false, 1);
      CrushAnimation(sinker);
      DestoryBlock(sinker, false);
      if (record) ++record->record().treasureCount;
      collected = true;
    }
    if (collected) {
      SaveGameRecord();
      if (IPuzzleAchievement* a = IPuzzleAchievement::Current()) a->TreasureCount();
    }
    if (pass >= kMaxSinkerPasses) {
      Debugger::LogError("PuzzleCtrl.CoMoveBlock : sinkers still stand at their exit after " +
                         std::to_string(kMaxSinkerPasses) + " passes; the board is left as it is");
      co_return;
    }
  }
}

engine::Routine PuzzleCtrl::CoMoveRemainBlock() {
  // 1. One refill more for every spawn rule.
  for (int32_t& counter : spawnIntervals) --counter;

  // 2. New jewels fill each column's open runs, from the top and from below.
  auto tally = std::make_shared<MoveTally>();
  NewJewels jewels;
  for (int32_t c = 0; c < grid->rows; ++c) EnterColumn(c, tally, jewels);

  // 3. The spawn rules turn some of the new jewels into their blocks.
  for (size_t i = 0; i < spawnIntervals.size() && i < SpawnRules().size(); ++i) ApplySpawnRule(i, jewels);

  // 4. The refill ends when every new jewel has arrived.
  const MoveTally* t = tally.get();
  engine::WaitUntil settled([t] { return t->Settled(); });
  co_await settled;
}

const std::vector<Data::SpawnInfo>& PuzzleCtrl::SpawnRules() const {
  static const std::vector<Data::SpawnInfo> none;
  return currentLevel && currentLevel->spawnInfo ? *currentLevel->spawnInfo : none;
}

bool PuzzleCtrl::StopsRefill(int32_t x, int32_t y) const {
  const BlockHandler* b = grid->ExtantAt(x, y);
  if (!b) return false;
  return (TypeOf(b->info) == BlockType::BLOCKER && BlockGrid::IsFixedBlock(b)) || LayerTypeAt({x, y}) == LayerType::CAGE;
}

void PuzzleCtrl::EnterColumn(int32_t c, const std::shared_ptr<MoveTally>& tally, NewJewels& jewels) {
  const Data::BlockInfo jewel(static_cast<int32_t>(BlockType::NORMAL), 0, 0, static_cast<int32_t>(BlockColor::RANDOM));
  const auto qualifies = [this, c](int32_t y, DirectionType dir) {
    if (grid->ExtantAt(c, y)) return false;
    const LayerHandler* layer = grid->layers.At(c, y).get();
    return layer && static_cast<LayerType>(layer->info.layerType) != LayerType::CAGE && grid->directions.At(c, y) == dir;
  };
  // A new jewel starts at row `startRow` of its column and moves to its cell.
  const auto enter = [&](int32_t y, int32_t startRow, MoveDirectionType type, BlockList& side) {
    grid->CreateBlock(gameObject(), Point(c, y), jewel, currentRate, false);
    BlockHandler* b = grid->blocks.At(c, y).get();
    if (!b) return;
    b->action = BlockAction::NONACTION;
    engine::Vec3 at = Coordinate::PuzzleToWorld(Point(c, startRow));
    at.z -= 0.5f;
    b->transform().SetLocalPosition(at);
    StartMove(tally, b, type);
    side.push_back(b);
    jewels.all.push_back(b);
  };

  // From the top: the rows above the highest block that stops a fall, lowest first.
  int32_t top = -1;
  for (int32_t y = grid->cols - 1; y >= 0 && top < 0; --y)
    if (StopsRefill(c, y)) top = y;
  int32_t s = 10;
  for (int32_t y = top + 1; y < grid->cols; ++y)
    if (qualifies(y, DirectionType::DOWN)) enter(y, s++, MoveDirectionType::DOWN, jewels.fromTop);

  // From below: the rows under the lowest such block, highest first.
  int32_t bottom = grid->cols;
  for (int32_t y = 0; y < grid->cols && bottom == grid->cols; ++y)
    if (StopsRefill(c, y)) bottom = y;
  s = -2;
  for (int32_t y = bottom - 1; y >= 0; --y)
    if (qualifies(y, DirectionType::UP)) enter(y, s--, MoveDirectionType::UP, jewels.fromBottom);
}

const PuzzleMission* PuzzleCtrl::SinkerRuleMission(size_t i, const Data::SpawnInfo& rule) {
  for (int32_t m = 0; m < MissionCount(); ++m) {
    const PuzzleMission* slot = missions[static_cast<size_t>(m)].get();
    if (slot && slot->missionInfo.type == rule.blockType && slot->missionInfo.detailType == rule.detailType)
      return slot;
  }
  // Without a mission there is no count of sinkers still wanted: the rule makes none.
  if (!loggedSinkerRules_[i]) {
    loggedSinkerRules_[i] = true;
    Debugger::LogError("PuzzleCtrl.CoMoveRemainBlock : spawn rule " + std::to_string(i) + " of level " +
                       std::to_string(currentLevel->stage) + " drops sinker kind " + std::to_string(rule.detailType) +
                       " but no mission asks for it; it drops nothing");
  }
  return nullptr;
}

void PuzzleCtrl::ApplySpawnRule(size_t i, NewJewels& jewels) {
  const Data::SpawnInfo& rule = SpawnRules()[i];
  // 1-3. Due when its interval has run out or the board holds fewer than its minimum,
  // and never past its maximum.
  int32_t k = grid->GetBlockTypeCount(Data::BlockInfo(rule.blockType, rule.detailType, 0, 0));
  if (k >= rule.max) spawnIntervals[i] = rule.interval + 1;
  const int32_t n = k + rule.spawnCount > rule.max ? rule.max - k : rule.spawnCount;
  if (!((spawnIntervals[i] < 1 || k < rule.min) && n >= 1)) return;

  const bool isSinker = static_cast<BlockType>(rule.blockType) == BlockType::SINKER;
  const PuzzleMission* limit = isSinker ? SinkerRuleMission(i, rule) : nullptr;
  if (isSinker && !limit) return;

  // 4. Up to n of the new jewels in its columns become its block.
  for (int32_t r = 0; r < n; ++r) {
    if (isSinker && limit->count - k < 1) break;
    const BlockList& pool = !isSinker                                  ? jewels.all
                            : IsSinkerLeavingAtBottom(rule.detailType) ? jewels.fromTop
                                                                       : jewels.fromBottom;
    const BlockList candidates = GetSpawnValidMoveList(pool, rule);
    if (candidates.empty()) break;
    BlockHandler* chosen = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    RemoveFrom(jewels.all, chosen);
    RemoveFrom(jewels.fromTop, chosen);
    RemoveFrom(jewels.fromBottom, chosen);
    chosen->info.blockType = rule.blockType;
    chosen->info.blockColor = rule.blockColor;
    chosen->info.detailType = rule.detailType;
    chosen->info.blockLife = rule.blockLife;
    // Rebuilt where it is, it goes on moving toward its cell.
    const engine::Vec3 at = chosen->transform().localPosition();
    grid->CreateBlock(gameObject(), chosen->point, chosen->info, currentRate, false);
    chosen->transform().SetLocalPosition(at);
    spawnIntervals[i] = rule.interval;
    ++k;
  }
}

BlockList PuzzleCtrl::GetSpawnValidMoveList(const BlockList& moveList, const Data::SpawnInfo& spawnInfo) {
  if (!spawnInfo.cols || spawnInfo.cols->empty()) return moveList;
  BlockList out;
  for (int32_t col : *spawnInfo.cols)
    for (BlockHandler* b : moveList)
      if (b && b->point.x == col) out.push_back(b);
  return out;
}

bool PuzzleCtrl::BreakSinker() { return grid && !grid->GetFinalSinker().empty(); }

BlockSinkerDirection PuzzleCtrl::GetSinkerArrow() const {
  for (const Data::MissionInfo& m : LevelMissions()) {
    if (static_cast<MissionType>(m.missionType) != MissionType::BLOCK ||
        static_cast<BlockType>(m.type) != BlockType::SINKER)
      continue;
    static constexpr BlockSinkerDirection kByKind[] = {
        BlockSinkerDirection::DOWN, BlockSinkerDirection::DOWN, BlockSinkerDirection::UP, BlockSinkerDirection::UP,
        BlockSinkerDirection::DOWN, BlockSinkerDirection::DOWN, BlockSinkerDirection::UP, BlockSinkerDirection::UP};
    if (m.detailType < 0 || m.detailType > 7) return BlockSinkerDirection::NONE;
    return kByKind[m.detailType];
  }
  return BlockSinkerDirection::NONE;
}

// ---- water ----

int32_t PuzzleCtrl::WaterLine() const {
  if (!grid || grid->directions.empty() || grid->directions.At(0, 0) == DirectionType::DOWN) return 0;
  // The surface is the highest rising row, even where a level leaves falling rows below it.
  for (int32_t r = grid->cols - 1; r > 0; --r)
    if (grid->directions.At(0, r) == DirectionType::UP) return r + 1;
  return 1;
}

void PuzzleCtrl::SetDirection(DirectionType direction, int32_t count) {
  if (!grid || grid->directions.empty()) return;
  const int32_t top = grid->cols - 1;
  const auto setRow = [this](int32_t row, DirectionType d) {
    for (int32_t x = 0; x < grid->rows; ++x) grid->directions.At(x, row) = d;
    isChangeWater = true;
  };
  if (direction == DirectionType::UP) {
    if (grid->directions.At(0, top) == DirectionType::UP) return;
    int32_t r = 0;
    for (int32_t y = 0; y <= top; ++y)
      if (grid->directions.At(0, y) == DirectionType::DOWN) {
        r = y;
        break;
      }
    for (int32_t row = r; row < r + count && row <= top; ++row) setRow(row, DirectionType::UP);
  } else {
    if (grid->directions.At(0, 0) == DirectionType::DOWN) return;
    int32_t r = top;
    for (int32_t y = top; y >= 0; --y)
      if (grid->directions.At(0, y) == DirectionType::UP) {
        r = y;
        break;
      }
    for (int32_t row = r; row > r - count && row >= 0; --row) setRow(row, DirectionType::DOWN);
  }
}

bool PuzzleCtrl::LevelHasWater() const {
  const Data::LevelData& level = *currentLevel;
  if (level.spawnInfo)
    for (const Data::SpawnInfo& rule : *level.spawnInfo)
      if (static_cast<BlockType>(rule.blockType) == BlockType::WATER) return true;
  for (const Data::MissionInfo& m : LevelMissions())
    if (static_cast<MissionType>(m.missionType) == MissionType::BLOCK && static_cast<BlockType>(m.type) == BlockType::WATER)
      return true;
  if (level.directionInfo)
    for (const Data::DirectionInfo& d : *level.directionInfo)
      if (static_cast<DirectionType>(d.directionType) == DirectionType::UP) return true;
  if (level.blockInfo)
    for (const Data::BlockInfo& b : *level.blockInfo)
      if (static_cast<BlockType>(b.blockType) == BlockType::WATER) return true;
  return false;
}

engine::Vec3 PuzzleCtrl::WaterPosition() const {
  const int32_t line = WaterLine();
  engine::Vec3 at = Coordinate::PuzzleToWorld(Point(4, line == 0 ? -1 : line - 1));
  at.z -= 20;
  at.y += 0.4f;
  return at;
}

void PuzzleCtrl::SetWater(bool isStart) {
  if (!isStart) {
    engine::StartRoutine(this, CoSetWater(false));
    return;
  }
  engine::Object* surface = water.get();
  if (!currentLevel || !LevelHasWater()) {
    if (surface) surface->SetActive(false);
    return;
  }
  if (surface) {
    surface->SetActive(true);
    engine::Vec3 at = Coordinate::PuzzleToWorld(Point(4, -1));
    at.z -= 20;
    at.y += 0.4f;
    surface->transform().SetLocalPosition(at);
  }
  engine::StartRoutine(this, CoSetWater(true));
}

engine::Routine PuzzleCtrl::CoSetWater(bool isStart) {
  if (engine::Object* surface = water.get()) {
    tw::KillTarget(surface);
    tw::DOLocalMove(surface, WaterPosition(), 0.5);
  }
  co_await engine::WaitSeconds(0.3);
  if (!isStart && isChangeWater) {
    TLSoundHelper::Play("water2", false, 1);
    if (waterParticle) waterParticle->Play();
  }
}

}  // namespace board
