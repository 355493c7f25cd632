// Around the turns: the reshuffle of a board without a move, the banners, the bonus of a
// won level that turns the moves left into items and fires them, the in-level item
// buttons, the continues and the mascot's return to idle.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenFactories.h"
#include "src/board/effects/BlockAnimation.h"
#include "src/board/play/IPuzzleAchievement.h"
#include "src/board/play/PuzzleCtrl.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/data/GameData.h"
#include "src/foundation/sound/TLSoundHelper.h"

namespace board {

namespace tw = engine::tween;
using SvcModule::TLSound::TLSoundHelper;
using SvcPlatform::Diagnostics::Debugger;

namespace {

// A board that can get a move gets one within a few passes; this many means the draw
// of colours keeps missing, and the board is treated as one without a move.
constexpr int kMaxReshuffles = 1000;
constexpr int kTimedReshuffles = 15;

bool IsBoardCell(const BlockGrid& grid, int32_t x, int32_t y) {
  const LayerHandler* layer = grid.layers(x, y).get();
  return layer && static_cast<LayerType>(layer->info.layerType) != LayerType::EMPTY;
}

bool IsItemAt(const BlockGrid& grid, int32_t x, int32_t y) {
  const BlockHandler* b = grid.ExtantAt(x, y);
  return b && IsBoardCell(grid, x, y) && static_cast<BlockType>(b->info.blockType) == BlockType::ITEM;
}

}  // namespace

// ---- banners and reshuffles ----

engine::Routine PuzzleCtrl::CoBannerPop(engine::Ref<engine::Object> banner,
                                        engine::Ref<engine::ParticleEmitter> particle) {
  if (engine::Object* o = banner.get()) {
    o->SetActive(true);
    o->transform().SetLocalScale({0, 1, 1});
    tw::DOScale(o, engine::Vec3{1, 1, 1}, 1).SetEase(tw::Ease::OutElastic, 1);
  }
  if (engine::ParticleEmitter* p = particle.get()) p->Play();
  co_await engine::WaitSeconds(1.2);
  if (engine::Object* o = banner.get()) tw::DOScale(o, engine::Vec3{0.4f, 1.3f, 1}, 0.1);
  co_await engine::WaitSeconds(0.1);
  if (engine::Object* o = banner.get()) tw::DOScale(o, engine::Vec3{1, 0, 1}, 0.2);
  co_await engine::WaitSeconds(0.2);
  if (engine::Object* o = banner.get()) o->SetActive(false);
}

void PuzzleCtrl::ReshuffleUntilMove() {
  if (grid->CheckVaild()) return;
  if (!grid->CanResetBlockMakeMove()) {
    Debugger::LogError("PuzzleCtrl.CoChangeBlock : no reshuffle can give this board a move");
    return;
  }
  for (int i = 0; i < kMaxReshuffles; ++i) {
    grid->ResetBlock();
    if (grid->CheckVaild()) return;
  }
  Debugger::LogError("PuzzleCtrl.CoChangeBlock : no move after " + std::to_string(kMaxReshuffles) + " reshuffles");
}

engine::Routine PuzzleCtrl::CoTimedReshuffle() {
  engine::StartRoutine(this, CoShufflingMessage());
  for (int i = 0; i < kTimedReshuffles; ++i) {
    grid->ResetBlock();
    co_await engine::WaitSeconds(0.1);
  }
}

// Whether a move was found is for the caller to judge: a failure waiting for its continue
// reports a board without a move only once the continue has come.
engine::Routine PuzzleCtrl::CoChangeBlock(bool isStart) {
  if (grid->CheckVaild()) co_return;
  if (!isStart) co_await CoTimedReshuffle();
  ReshuffleUntilMove();
}

engine::Routine PuzzleCtrl::CoShufflingMessage() {
  TLSoundHelper::Play("shuffler", false, 1);
  co_await CoBannerPop(shuffling, {});
}

engine::Routine PuzzleCtrl::CoItemChangeBlock() {
  EnterState(PuzzleState::Reshuffle);
  co_await CoTimedReshuffle();
  ReshuffleUntilMove();
  FailIfNoMove();
  grid->SetBlockState();
  hintBlocksList = grid->GetHintLists();
  EnterState(PuzzleState::Idle);
}

// ---- in-level items ----

namespace {
// A press while an item is armed only disarms; it never switches to another item.
bool Arm(PuzzleCtrl& c, UseItem item) {
  if (c.touchBlocker) return false;
  if (c.useItem == UseItem::NONE) {
    c.useItem = item;
    return true;
  }
  c.useItem = UseItem::NONE;
  return false;
}
}  // namespace

bool PuzzleCtrl::UseItemDrill() { return Arm(*this, UseItem::DRILL); }
bool PuzzleCtrl::UseItemCol() { return Arm(*this, UseItem::COL); }
bool PuzzleCtrl::UseItemRow() { return Arm(*this, UseItem::ROW); }
bool PuzzleCtrl::UseItemPop() { return Arm(*this, UseItem::POP); }

bool PuzzleCtrl::UseItemShuffle() {
  // A reshuffle over a running turn would unlock the board in the middle of it.
  if (touchBlocker || !grid) {
    Debugger::LogWarning("PuzzleCtrl.UseItemShuffle : the board is busy");
    return false;
  }
  engine::StartRoutine(this, CoItemChangeBlock());
  if (auto record = GameRecord()) ++record->record().shufflerCount;
  if (IPuzzleAchievement* a = IPuzzleAchievement::Current()) a->ShufflerCount();
  SaveGameRecord();
  onUseItem.Raise(UseItem::SHUFFLE, true);
  return true;
}

// ---- a won level ----

engine::Routine PuzzleCtrl::CoJewelBlast() {
  while (comboMessage && comboMessage->gameObject()->activeSelf()) co_await engine::WaitSeconds(0.1);
  co_await engine::WaitSeconds(0.2);
  TLSoundHelper::Play("bonustime", false, 1);
  co_await CoBannerPop(jewelBlast, blastParticle);
}

engine::Routine PuzzleCtrl::CoClearAnimation(BlockItem item) {
  do {
    int32_t changeItemCount = 0;
    bool isRemainItem = false;
    std::vector<engine::Ref<BlockHandler>> checkVaildBlocks;
    for (int32_t x = 0; x < grid->rows; ++x)
      for (int32_t y = 0; y < grid->cols; ++y) {
        BlockHandler* b = grid->ExtantAt(x, y);
        if (!b || !IsBoardCell(*grid, x, y)) continue;
        if (static_cast<BlockType>(b->info.blockType) == BlockType::NORMAL) checkVaildBlocks.emplace_back(b);
        if (static_cast<BlockType>(b->info.blockType) == BlockType::ITEM) isRemainItem = true;
      }

    while (touchLimit >= 1 && !checkVaildBlocks.empty()) {
      const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(checkVaildBlocks.size())));
      BlockHandler* jewel = checkVaildBlocks[pick].get();
      checkVaildBlocks.erase(checkVaildBlocks.begin() + static_cast<std::ptrdiff_t>(pick));
      if (!BlockGrid::IsExtantBlock(jewel)) continue;
      ++changeItemCount;
      --touchLimit;
      onRemainCount.Raise(touchLimit);
      jewel->info.blockType = static_cast<int32_t>(BlockType::ITEM);
      if (item == BlockItem::BOMB) {
        jewel->info.detailType = static_cast<int32_t>(BlockItem::BOMB);
      } else if (item == BlockItem::COL) {
        jewel->info.detailType =
            static_cast<int32_t>(engine::Random::Range(0, 2) == 1 ? BlockItem::ROW : BlockItem::COL);
      }
      if (engine::Object* counter = remainCountObj.get())
        BlockAnimation::BonusTime(counter->transform().position(), jewel->transform().position());
      engine::StartRoutine(this, CoDelayClearChangeBlock(jewel));
      co_await engine::WaitSeconds(0.2);
    }
    if (changeItemCount > 0) co_await engine::WaitSeconds(1.31);
    // A pass that found nothing to convert and nothing to fire would find the same again.
    if (!isRemainItem && changeItemCount == 0) break;

    for (int32_t y = grid->cols - 1; y >= 0; --y)
      for (int32_t x = 0; x < grid->rows; ++x)
        if (IsItemAt(*grid, x, y)) co_await CoNormalItemMatch(grid->blocks(x, y).get());
    for (int32_t y = 0; y < grid->cols; ++y)
      for (int32_t x = 0; x < grid->rows; ++x)
        if (IsItemAt(*grid, x, y)) co_await CoNormalItemMatch(grid->blocks(x, y).get());
  } while (touchLimit > 0);
}

engine::Routine PuzzleCtrl::CoDelayClearChangeBlock(BlockHandler* changeBlock) {
  engine::Ref<BlockHandler> ref(changeBlock);
  co_await engine::WaitSeconds(1.5);
  TLSoundHelper::Play("createbonus", false, 1);
  // Fired already when the scan reached it first; the points are earned all the same.
  BlockHandler* b = ref.get();
  if (grid->Standing(b))
    grid->CreateBlock(gameObject(), b->point, b->info, currentRate, false);
  scoreInfo.score += 500;
  if (scoreProgress) scoreProgress->SetProgress(scoreInfo);
}

void PuzzleCtrl::OnCompleteJoyAnimator(const std::string& state, int32_t, int32_t loopCount) {
  if (state == "ani_joy_clear" && loopCount == 2 && joyAnimator) joyAnimator->SetAnimation(0, "ani_joy_default", true);
}

// ---- continues and the move counter ----

// A continue opens the board only once it has made good what failed.
void PuzzleCtrl::AddMove() {
  touchLimit += 5;
  onRemainCount.Raise(touchLimit);
  ResumeAfterContinue();
}

void PuzzleCtrl::AddTimebomb() {
  if (grid)
    for (BlockHandler* b : grid->GetTimebomb()) {
      b->info.blockLife += 5;
      grid->CreateBlock(gameObject(), b->point, b->info, currentRate, false);
    }
  ResumeAfterContinue();
}

void PuzzleCtrl::SetPlayerMove(int32_t count) {
  totalTouchCount = touchLimit + totalTouchCount - count;
  touchLimit = count;
  onRemainCount.Raise(count);
}

void PuzzleCtrl::MinusPlayerMove() { SpendMove(); }

}  // namespace board
