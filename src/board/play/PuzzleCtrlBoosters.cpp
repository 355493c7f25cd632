// The items placed before the first move: the crown reward (a rocket and a bomb per crown
// level) and one item per booster the player chose in the ready popup. Both draw their
// cells from the level's definition, so a booster may land where a crown item stands.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "src/board/core/Coordinate.h"
#include "src/board/effects/BlockAnimation.h"
#include "src/board/play/PuzzleCtrl.h"
#include "src/foundation/core/Debugger.h"

namespace board {

using SvcPlatform::Diagnostics::Debugger;

namespace {

// Levels before this one never turn a jewel whose colour the level fixed.
constexpr int32_t kFreeColourStage = 50;

using Candidates = std::vector<engine::Ref<BlockHandler>>;

BlockItem RandomRocket() { return engine::Random::Range(0, 2) == 1 ? BlockItem::ROW : BlockItem::COL; }

constexpr UseItem kBoosterOf[3] = {UseItem::BOOSTER_COLROW, UseItem::BOOSTER_BOMB, UseItem::BOOSTER_POP};

}  // namespace

BlockList PuzzleCtrl::GetVaildChangeBlock() {
  BlockList out;
  if (!grid || !currentLevel || !currentLevel->blockInfo) return out;
  const std::vector<Data::BlockInfo>& defined = *currentLevel->blockInfo;
  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y) {
      const LayerType layer = LayerTypeAt(Point(x, y));
      if (layer == LayerType::CAGE || layer == LayerType::EMPTY) continue;
      const size_t index = static_cast<size_t>(Coordinate::LevelIndex(x, y));
      if (index >= defined.size()) continue;
      const Data::BlockInfo& cell = defined[index];
      if (cell.blockType != static_cast<int32_t>(BlockType::NORMAL)) continue;
      if (currentLevel->stage < kFreeColourStage && cell.blockColor != static_cast<int32_t>(BlockColor::RANDOM)) continue;
      if (BlockHandler* b = grid->blocks(x, y).get(); BlockGrid::IsExtantBlock(b)) out.push_back(b);
    }
  return out;
}

namespace {

// Takes one candidate at random off the list; nullptr when none is left standing.
BlockHandler* TakeOne(Candidates& candidates) {
  while (!candidates.empty()) {
    const auto i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
    BlockHandler* b = candidates[i].get();
    if (BlockGrid::IsExtantBlock(b)) return b;
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return nullptr;
}

void Forget(Candidates& candidates, const BlockHandler* b) {
  for (auto it = candidates.begin(); it != candidates.end(); ++it)
    if (it->get() == b) {
      candidates.erase(it);
      return;
    }
}

// Turns `b` into an item of `kind` with the show of a placed item, then takes it off the
// candidates.
engine::Routine CoPlaceItem(PuzzleCtrl& ctrl, BlockHandler* b, BlockItem kind, Candidates& candidates) {
  b->info.blockType = static_cast<int32_t>(BlockType::ITEM);
  b->info.detailType = static_cast<int32_t>(kind);
  ctrl.grid->CreateBlock(ctrl.gameObject(), b->point, b->info, ctrl.currentRate, false);
  b->BoosterAnimation();
  const engine::Ref<BlockHandler> placed(b);
  co_await engine::WaitSeconds(0.3);
  if (BlockHandler* shown = placed.get()) BlockAnimation::ComposesCrash(shown->transform().position());
  Forget(candidates, placed.get());
}

}  // namespace

engine::Routine PuzzleCtrl::CoChangeCrownBlock() {
  co_await engine::WaitSeconds(0.2);
  const BlockList found = GetVaildChangeBlock();
  Candidates checkVaildBlocks(found.begin(), found.end());
  for (int32_t i = 0; i < 2 * crownLevel && !checkVaildBlocks.empty(); ++i) {
    BlockHandler* b = TakeOne(checkVaildBlocks);
    if (!b) break;
    const BlockItem kind = i % 2 == 0 ? RandomRocket() : BlockItem::BOMB;
    co_await CoPlaceItem(*this, b, kind, checkVaildBlocks);
  }
}

engine::Routine PuzzleCtrl::CoChangeBoostersBlock() {
  co_await engine::WaitSeconds(0.2);
  const BlockList found = GetVaildChangeBlock();
  Candidates checkVaildBlocks(found.begin(), found.end());
  // The player paid for every chosen booster: the ones that find no jewel are handed
  // back to the play scene instead of being dropped.
  std::vector<UseItem> notPlaced;
  for (size_t i = 0; i < 3; ++i) {
    if (!useBoosters[i]) continue;
    BlockHandler* b = TakeOne(checkVaildBlocks);
    if (!b) {
      notPlaced.push_back(kBoosterOf[i]);
      continue;
    }
    const BlockItem kind = i == 0 ? RandomRocket() : (i == 1 ? BlockItem::BOMB : BlockItem::POP);
    co_await CoPlaceItem(*this, b, kind, checkVaildBlocks);
  }
  if (!notPlaced.empty()) {
    std::string names;
    for (UseItem item : notPlaced) names += (names.empty() ? "" : ", ") + std::to_string(static_cast<int>(item));
    Debugger::LogWarning("PuzzleCtrl.CoChangeBoostersBlock : no jewel left for the boosters " + names +
                         "; they are handed back");
    onBoostersNotPlaced.Raise(notPlaced);
  }
}

}  // namespace board
