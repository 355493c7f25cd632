// The computer opponent's choice and turn, the change of owner of every cell a move
// clears with its crush effect (the puzzle controller's), and the end of the duel.
#include <string>

#include "engine/core/Random.h"
#include "src/board/core/BlockKind.h"
#include "src/board/effects/BlockAnimation.h"
#include "src/board/play/IPuzzleAchievement.h"
#include "src/board/play/PuzzleCtrl.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/GameData.h"
#include "src/foundation/data/Root.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/duel/MatchPuzzleCtrl.h"

namespace game {

using board::BlockAnimation;
using board::BlockItem;
using board::BlockType;
using board::LayerType;
using board::TypeOf;
using foundation::Point;
using SvcModule::TLSound::TLSoundHelper;
using SvcPlatform::Diagnostics::Debugger;

namespace {

template <class List>
const List& PickOne(const std::vector<const List*>& lists) {
  return *lists[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lists.size())))];
}

}  // namespace

// ---- the opponent ----

board::BlockHandler* MatchPuzzleCtrl::GetOpponentTouchBlock() {
  // Classed by the group's first block: a big normal group (makes an item), a merge of
  // items, a single item; otherwise the small group covering the most player cells.
  std::vector<const BlockList*> makesItem, merges, singles;
  const BlockList* best = nullptr;
  int32_t bestCells = -1;
  for (const BlockList& group : hintBlocksList) {
    if (group.empty() || !group.front()) continue;
    const bool isItem = TypeOf(group.front()->info) == BlockType::ITEM;
    if (!isItem && group.size() > 4) {
      makesItem.push_back(&group);
    } else if (isItem && group.size() >= 2) {
      merges.push_back(&group);
    } else if (isItem) {
      singles.push_back(&group);
    } else {
      int32_t cells = 0;
      for (const BlockHandler* b : group)
        if (b && LayerTypeAt(b->point) == LayerType::NONE) ++cells;
      if (cells > bestCells) {
        bestCells = cells;
        best = &group;
      }
    }
  }
  const BlockList* chosen = best;
  if (!makesItem.empty()) chosen = &PickOne(makesItem);
  else if (!merges.empty()) chosen = &PickOne(merges);
  else if (!singles.empty()) chosen = &PickOne(singles);
  if (!chosen || chosen->empty()) return nullptr;
  return (*chosen)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(chosen->size())))];
}

engine::Routine MatchPuzzleCtrl::CoOpponentTurn(double wait) {
  touchBlocker = true;
  co_await engine::WaitSeconds(wait);
  const engine::Ref<BlockHandler> chosen(GetOpponentTouchBlock());
  if (!grid->Standing(chosen.get())) {
    // Only a board without a move leaves it nothing, and such a board has ended the duel.
    Debugger::LogError("MatchPuzzleCtrl.CoOpponentTurn : the opponent finds no move; the player moves");
    touchBlocker = false;
    onRemainCount.Raise(touchLimit);
    co_return;
  }
  const Point cell = chosen->point;
  BlockAnimation::MevilTouch(chosen->transform().position() + engine::Vec3{0, 0, -10});
  onOpponentFinger.Raise(cell);
  co_await engine::WaitSeconds(kFingerTime);
  // Nothing moves while the finger shows; the check keeps a stale view from being played.
  BlockHandler* target = grid->Standing(chosen.get());
  if (!target) target = grid->ExtantAt(cell.x, cell.y);
  if (!target) {
    Debugger::LogError("MatchPuzzleCtrl.CoOpponentTurn : the chosen block has gone; the player moves");
    touchBlocker = false;
    onRemainCount.Raise(touchLimit);
    co_return;
  }
  engine::StartRoutine(this, CoTouch(target, false));
  onRemainCount.Raise(touchLimit);
}

// ---- ownership ----

void MatchPuzzleCtrl::DestoryBlock(BlockHandler* destroyBlock) {
  if (!destroyBlock || !grid || !grid->blocks.Contains(destroyBlock->point)) return;
  const Point cell = destroyBlock->point;
  grid->BlockDestroy(cell);
  DestoryLayer(cell);
}

void MatchPuzzleCtrl::DestoryLayer(Point point) {
  board::LayerHandler* layer = grid->layers.Contains(point) ? grid->layers[point].get() : nullptr;
  if (!layer) return;
  const auto owner = static_cast<LayerType>(layer->info.layerType);
  const engine::Vec3 at = layer->transform().position() + engine::Vec3{0, 0, -10};
  LayerType next = owner;
  if (isMe && owner == LayerType::JAM) {
    TLSoundHelper::Play("dailybubble", false, 1);
    BlockAnimation::JamCrash(at);
    next = LayerType::NONE;
  } else if (!isMe && owner == LayerType::NONE) {
    TLSoundHelper::Play("makebubble", false, 1);
    BlockAnimation::JamCreate(at);
    next = LayerType::JAM;
  }
  if (next == owner) return;
  layer->info.layerType = static_cast<int32_t>(next);
  grid->CreateLayer(point, layer->info, layer->sinkerDirection);
  onShareProgress.Raise(GetNoneCount(), GetJamCount());
}

void MatchPuzzleCtrl::CrushAnimation(BlockHandler* crushBlock) {
  if (crushBlock)
    board::PuzzleCtrl::JewelOrItemCrash(*crushBlock, crushBlock->transform().position() + engine::Vec3{0, 0, -5});
}

// ---- the end ----

void MatchPuzzleCtrl::RaiseShare() { onShareProgress.Raise(GetNoneCount(), GetJamCount()); }

void MatchPuzzleCtrl::EndDuel(bool won) {
  // The duel is over whichever way it ended: no tap may start a move that would end it
  // again.
  isEnded_ = true;
  touchBlocker = true;
  vaildTouch = false;
  if (won) onPuzzleClear.Raise();
  else onPuzzleFail.Raise();
}

engine::Routine MatchPuzzleCtrl::CoNoMoveLoss() {
  co_await engine::WaitSeconds(1);
  EndDuel(false);
  grid->SetInitAction();
}

// ---- the game record's counters ----

namespace {

std::shared_ptr<Data::GameData> GameRecord() {
  auto root = foundation::DataContainer<Data::Root>::Data();
  return root ? root->gamedata : nullptr;
}

void Achieve(void (board::IPuzzleAchievement::*check)()) {
  if (board::IPuzzleAchievement* a = board::IPuzzleAchievement::Current()) (a->*check)();
}

}  // namespace

void MatchPuzzleCtrl::CountSpecial(BlockItem item) {
  using Check = void (board::IPuzzleAchievement::*)();
  auto record = GameRecord();
  int32_t* counter = nullptr;
  Check check = &board::IPuzzleAchievement::CubeCount;
  if (item == BlockItem::COL || item == BlockItem::ROW) {
    counter = record ? &record->record().firerocketCount : nullptr;
    check = &board::IPuzzleAchievement::FireRocketCount;
  } else if (item == BlockItem::BOMB) {
    counter = record ? &record->record().bombCount : nullptr;
    check = &board::IPuzzleAchievement::BombCount;
  } else {
    counter = record ? &record->record().cubeCount : nullptr;
  }
  if (counter) {
    ++*counter;
    record->SaveContext();
  }
  Achieve(check);
}

void MatchPuzzleCtrl::CountShuffle() {
  if (auto record = GameRecord()) {
    ++record->record().shufflerCount;
    record->SaveContext();
  }
  Achieve(&board::IPuzzleAchievement::ShufflerCount);
}

}  // namespace game
