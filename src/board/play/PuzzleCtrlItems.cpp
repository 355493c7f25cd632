// Special items, reshuffles, the level's end and its continues: the least the turn needs.
// Firing an item clears its targets and lets the board settle; chains, merges, the
// end-of-level bonus and the start items are filled in here as they are built.
#include <string>

#include "engine/core/Object.h"
#include "src/board/play/PuzzleCtrl.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"

namespace board {

using SvcModule::TLSound::TLSoundHelper;
using SvcPlatform::Diagnostics::Debugger;

namespace {

BlockType TypeOf(const Data::BlockInfo& info) { return static_cast<BlockType>(info.blockType); }
BlockBlocker BlockerOf(const Data::BlockInfo& info) { return static_cast<BlockBlocker>(info.detailType); }

// No board of real content needs more; a layout that never gives a move stops here.
constexpr int kMaxReshuffles = 1000;

}  // namespace

bool PuzzleCtrl::IsVaildItem(BlockHandler* touchBlock) {
  if (!touchBlock) return false;
  const Data::BlockInfo& info = touchBlock->info;
  const BlockType type = TypeOf(info);
  switch (useItem) {
    case UseItem::DRILL: case UseItem::COL: case UseItem::ROW: {
      if (LayerTypeAt(touchBlock->point) == LayerType::CAGE) return true;
      if (type == BlockType::SINKER) return false;
      if (type == BlockType::BLOCKER) {
        const BlockBlocker kind = BlockerOf(info);
        if (kind == BlockBlocker::BROOCH || kind == BlockBlocker::MIRRORON || kind == BlockBlocker::COBRA) return false;
        if (kind == BlockBlocker::QUARTZ && info.blockLife > 0) return false;
      }
      return true;
    }
    case UseItem::POP: {
      if (type == BlockType::ITEM || type == BlockType::SINKER || type == BlockType::EMPTYWATER) return false;
      if (type == BlockType::BLOCKER) {
        const BlockBlocker kind = BlockerOf(info);
        return kind == BlockBlocker::TIMEBOMB || kind == BlockBlocker::MAGICPOT || kind == BlockBlocker::CHAMELEON ||
               kind == BlockBlocker::BUTTERFLY;
      }
      if (type == BlockType::COMBINATION && static_cast<BlockCombination>(info.detailType) == BlockCombination::TREASURECHEST)
        return false;
      return true;
    }
    default:
      return true;
  }
}

engine::Routine PuzzleCtrl::CoNormalItemMatch(BlockHandler* touchBlock) {
  engine::Ref<BlockHandler> tapped(touchBlock);
  const BlockList targets = grid->GetUseItemMatchBlock(touchBlock, useItem);
  if (tapped) CrushItemAnimation(useItem, tapped->transform().position());
  std::vector<engine::Ref<BlockHandler>> refs(targets.begin(), targets.end());
  for (const auto& r : refs)
    if (BlockHandler* b = r.get()) {
      CrushAnimation(b);
      DestoryBlock(b, true);
    }
  useItem = UseItem::NONE;
  co_await CoMoveBlock();
}

engine::Routine PuzzleCtrl::CoComposesItemMatch(BlockHandler* touchBlock) {
  vaildTouch = true;
  SpendMove();
  const BlockList targets = grid->GetItemMatchBlock(touchBlock);
  std::vector<engine::Ref<BlockHandler>> refs;
  refs.emplace_back(touchBlock);
  for (BlockHandler* b : targets)
    if (b != touchBlock) refs.emplace_back(b);
  for (const auto& r : refs)
    if (BlockHandler* b = r.get()) {
      CrushAnimation(b);
      DestoryBlock(b, true);
    }
  co_await CoMoveBlock();
}

engine::Routine PuzzleCtrl::CoComposesCombination(BlockHandler* touchBlock) {
  const BlockList group = grid->GetCombinationMatchBlock(touchBlock);
  if (group.size() < 2) co_return;
  vaildTouch = true;
  SpendMove();
  std::vector<engine::Ref<BlockHandler>> refs(group.begin(), group.end());
  for (const auto& r : refs)
    if (BlockHandler* b = r.get()) DestoryBlock(b, false);
  co_await CoMoveBlock();
}

void PuzzleCtrl::ReshuffleUntilMove() {
  for (int i = 0; !grid->CheckVaild(); ++i) {
    if (i >= kMaxReshuffles || !grid->CanResetBlockMakeMove()) {
      Debugger::LogError("PuzzleCtrl.CoChangeBlock : no reshuffle can give this board a move");
      return;
    }
    grid->ResetBlock();
  }
}

engine::Routine PuzzleCtrl::CoChangeBlock(bool isStart) {
  if (grid->CheckVaild()) co_return;
  if (isStart) {
    ReshuffleUntilMove();
    co_return;
  }
  engine::StartRoutine(this, CoShufflingMessage());
  for (int i = 0; i < 15; ++i) {
    grid->ResetBlock();
    co_await engine::WaitSeconds(0.1);
  }
  ReshuffleUntilMove();
}

engine::Routine PuzzleCtrl::CoShufflingMessage() {
  TLSoundHelper::Play("shuffler", false, 1);
  if (engine::Object* banner = shuffling.get()) banner->SetActive(true);
  co_await engine::WaitSeconds(1.5);
  if (engine::Object* banner = shuffling.get()) banner->SetActive(false);
}

engine::Routine PuzzleCtrl::CoJewelBlast() { co_return; }

engine::Routine PuzzleCtrl::CoClearAnimation(BlockItem) { co_return; }

// ---- continues and the move counter ----

namespace {
// A continue ends the wait that the failure began; the board opens once the turn that
// failed has closed.
void EndWait(PuzzleCtrl& c, bool inTurn) {
  if (!c.isWaitContinue) return;
  c.isWaitContinue = false;
  if (!inTurn) c.touchBlocker = false;
}
}  // namespace

void PuzzleCtrl::AddMove() {
  touchLimit += 5;
  onRemainCount.Raise(touchLimit);
  EndWait(*this, inTurn_);
}

void PuzzleCtrl::AddTimebomb() {
  if (grid)
    for (BlockHandler* b : grid->GetTimebomb()) {
      b->info.blockLife += 5;
      grid->CreateBlock(gameObject(), b->point, b->info, currentRate, false);
    }
  EndWait(*this, inTurn_);
}

void PuzzleCtrl::SetPlayerMove(int32_t count) {
  totalTouchCount = touchLimit + totalTouchCount - count;
  touchLimit = count;
  onRemainCount.Raise(count);
}

void PuzzleCtrl::MinusPlayerMove() { SpendMove(); }

}  // namespace board
