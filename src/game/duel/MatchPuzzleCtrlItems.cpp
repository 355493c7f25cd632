// Items in a duel: a tap on an item with the merge of the items touching it, firing in
// waves with chains, the timed blast of each kind, the colour-extension items, and the
// in-level items the player arms from the item bar (their effect is the puzzle
// controller's shared one). Every block an item clears changes owner to the side that moved.
//
// Timing rests on one property of routines: starting one runs its first step at once. A
// blast marks its targets DESTROY in that first step, so the next item of the same wave
// already passes over them.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/Random.h"
#include "src/board/core/BlockKind.h"
#include "src/board/core/Coordinate.h"
#include "src/board/effects/BlockAnimation.h"
#include "src/board/play/PuzzleCtrl.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/duel/MatchPuzzleCtrl.h"
#include "src/scene/ObjectExt2.h"
#include "src/scene/Widget.h"

namespace game {

namespace tw = engine::tween;
using board::BlockAnimation;
using board::BlockItem;
using board::BlockType;
using board::Coordinate;
using board::ItemOf;
using board::TypeOf;
using foundation::Point;
using SvcModule::TLSound::TLSoundHelper;

namespace {

using RefList = std::vector<engine::Ref<board::BlockHandler>>;

bool IsItem(const board::BlockHandler* b) { return b && TypeOf(b->info) == BlockType::ITEM; }
bool IsExtend(BlockItem kind) { return kind == BlockItem::EXTENDCOLROW || kind == BlockItem::EXTENDBOMB; }
bool IsCube(BlockItem kind) { return kind == BlockItem::POP || kind == BlockItem::BIGPOP; }

RefList Refs(const board::BlockList& list) { return RefList(list.begin(), list.end()); }

bool Holds(const RefList& list, const board::BlockHandler* b) {
  return std::any_of(list.begin(), list.end(), [b](const engine::Ref<board::BlockHandler>& r) { return r.get() == b; });
}

float Seconds(int32_t steps, float each) { return static_cast<float>(steps) * each; }

}  // namespace

// ---- a tap on an item ----

engine::Routine MatchPuzzleCtrl::CoComposesItemMatch(BlockHandler* touchBlock) {
  const engine::Ref<BlockHandler> tapped(touchBlock);
  if (!grid->Standing(tapped.get())) co_return;
  vaildTouch = true;
  onRemainCount.Raise(touchLimit);

  co_await SetItemComposes(touchBlock);
  BlockHandler* item = grid->Standing(tapped.get());
  if (!item) co_return;
  const BlockItem kind = ItemOf(item->info);
  if (!IsExtend(kind)) {
    co_await CoNormalItemMatch(item);
    co_return;
  }

  // Colour extension: every block of the item's colour becomes a rocket or a bomb, the
  // beams timed so that they all land together; then each fires in turn.
  Data::BlockInfo colourOnly;
  colourOnly.blockColor = item->info.blockColor;
  const RefList targets = Refs(grid->GetPopTargetBlockLists(colourOnly));
  const engine::Vec3 from = item->transform().position();
  const auto count = static_cast<int32_t>(targets.size());
  for (int32_t i = 0; i < count; ++i) {
    if (BlockHandler* target = grid->Standing(targets[static_cast<size_t>(i)].get())) {
      BlockAnimation::CubeCrash(from, target->transform().position(), Seconds(count - i, 0.1f));
      engine::StartRoutine(this, CoDelayExtendBlock(target, kind));
    }
    co_await engine::WaitSeconds(0.1);
  }
  if (count > 0) co_await engine::WaitSeconds(0.84);

  // The extend item leaves; it has no clear effect of its own.
  ClearBlock(grid->Standing(tapped.get()));
  for (const auto& target : targets) {
    // A converted block struck by an earlier one has gone; its firing ends at once.
    co_await CoNormalItemMatch(grid->Standing(target.get()));
  }
}

engine::Routine MatchPuzzleCtrl::SetItemComposes(BlockHandler* touchBlock) {
  const engine::Ref<BlockHandler> tapped(touchBlock);
  if (!grid->Standing(tapped.get())) co_return;
  const RefList composes = Refs(grid->GetItemCompose(touchBlock, true));
  if (composes.size() < 2) co_return;

  board::BlockList merged;
  for (size_t i = 1; i < composes.size(); ++i) merged.push_back(composes[i].get());
  board::PuzzleCtrl::Gather(merged, touchBlock, 1, nullptr);
  co_await engine::WaitSeconds(0.4);
  // The slides have ended: the merged items leave, their cells taken for the mover.
  for (size_t i = 1; i < composes.size(); ++i) DestoryBlock(grid->Standing(composes[i].get()));
  BlockHandler* item = grid->Standing(tapped.get());
  if (item && IsExtend(ItemOf(item->info)))
    grid->CreateBlock(item->parent.get(), item->point, item->info, item->rate, false);
}

engine::Routine MatchPuzzleCtrl::CoDelayExtendBlock(BlockHandler* extendBlock, BlockItem item) {
  const engine::Ref<BlockHandler> ref(extendBlock);
  co_await engine::WaitSeconds(0.3);
  BlockHandler* b = grid->Standing(ref.get());
  if (!b || !board::BlockGrid::IsExtantBlock(b)) co_return;
  TLSoundHelper::Play("specialshow", false, 1);
  BlockItem made = BlockItem::BOMB;
  if (item == BlockItem::EXTENDCOLROW) made = engine::Random::Range(0, 2) == 1 ? BlockItem::ROW : BlockItem::COL;
  Data::BlockInfo info = b->info;
  info.blockType = static_cast<int32_t>(BlockType::ITEM);
  info.detailType = static_cast<int32_t>(made);
  info.blockLife = 0;
  grid->CreateBlock(b->parent.get(), b->point, info, b->rate, false);
}

// ---- firing in waves ----

board::BlockList MatchPuzzleCtrl::ItemTargets(BlockHandler* item) {
  // Hit by another item, an extend item pops its colour as a pop item would.
  if (IsExtend(ItemOf(item->info))) return grid->PopMatch(item);
  return grid->GetItemMatchBlock(item);
}

engine::Routine MatchPuzzleCtrl::CoNormalItemMatch(BlockHandler* touchBlock) {
  const engine::Ref<BlockHandler> touched(touchBlock);
  if (!grid->Standing(touched.get())) co_return;
  const engine::Vec3 touchedAt = touchBlock->transform().position();
  RefList wave{touched};

  while (!wave.empty()) {
    const size_t inWave = wave.size();
    for (size_t i = 0; i < inWave; ++i) {
      BlockHandler* source = grid->Standing(wave[i].get());
      if (!source) continue;
      const UseItem armed = useItem;
      board::BlockList targets;
      board::BlockList blast;
      size_t first = 0;
      if (armed != UseItem::NONE) {
        targets = grid->GetUseItemMatchBlock(source, armed);
        // An armed item used on a board item sets that item off in the next wave.
        if (!targets.empty() && IsItem(targets.front())) wave.emplace_back(targets.front());
        CrushItemAnimation(touchedAt);
      } else {
        targets = ItemTargets(source);
        if (!targets.empty()) blast.push_back(targets.front());
        first = 1;
      }
      for (size_t j = first; j < targets.size(); ++j) {
        BlockHandler* t = targets[j];
        if (!t) continue;
        if (IsItem(t)) {
          if (!Holds(wave, t)) wave.emplace_back(t);
        } else if (std::find(blast.begin(), blast.end(), t) == blast.end()) {
          blast.push_back(t);
        }
      }
      const BlockItem kind = IsItem(source) ? ItemOf(source->info) : BlockItem::NONE;
      const engine::RoutineHandle h = engine::StartRoutine(this, CoItemMatchCrash(std::move(blast)));
      if (IsCube(kind) || armed == UseItem::DRILL || armed == UseItem::POP) co_await h;
    }
    wave.erase(wave.begin(), wave.begin() + static_cast<std::ptrdiff_t>(inWave));
    // An armed item acts in the first wave only; chained items fire by their own kind.
    useItem = UseItem::NONE;
    if (!wave.empty()) co_await engine::WaitSeconds(0.3);
  }
  co_await engine::WaitSeconds(0.7);
  co_await CoMoveBlock();
}

engine::Routine MatchPuzzleCtrl::CoItemMatchCrash(BlockList matchBlocks) {
  // 1. Nothing to blast.
  if (matchBlocks.empty() || !matchBlocks[0]) co_return;
  const auto n = static_cast<int32_t>(matchBlocks.size());
  BlockHandler* head = matchBlocks[0];
  const engine::Vec3 origin = head->transform().position();
  const Point itemCell = head->point;
  const BlockItem kind = IsItem(head) ? ItemOf(head->info) : BlockItem::NONE;
  const UseItem armed = useItem;
  const engine::Ref<BlockHandler> itemRef(head);

  // 2. Items go off at once, except the cubes, which go with their pattern; every other
  // block is marked and becomes a target.
  RefList targets;
  for (BlockHandler* e : matchBlocks) {
    BlockHandler* b = grid->Standing(e);
    if (!b || !board::BlockGrid::IsExtantBlock(b)) continue;
    if (IsItem(b)) {
      b->status = board::BlockStatus::DESTROY;
      if (!IsCube(ItemOf(b->info))) ClearBlock(b);
      continue;
    }
    b->status = board::BlockStatus::DESTROY;
    targets.emplace_back(b);
  }

  // 3. The pattern of the armed item, else of the item's kind, times the clears.
  if (armed == UseItem::DRILL) {
    if (!targets.empty()) engine::StartRoutine(this, CoDelayItemMatchCrash(targets[0].get(), 0.667f));
    co_await engine::WaitSeconds(0.7);
  } else if (kind == BlockItem::BOMB || kind == BlockItem::BIGBOMB) {
    co_await engine::WaitSeconds(0.6);
    for (const auto& t : targets) ClearBlock(grid->Standing(t.get()));
  } else if (board::PuzzleCtrl::IsRocketBlast(kind, armed)) {
    for (const auto& t : targets)
      if (BlockHandler* b = t.get())
        if (const auto delay = board::PuzzleCtrl::RocketHitDelay(kind, armed, itemCell, b->point))
          engine::StartRoutine(this, CoDelayItemMatchCrash(b, *delay));
  } else if (kind == BlockItem::POP || armed == UseItem::POP) {
    co_await CoCubeBlast(targets, itemRef, armed == UseItem::POP, origin);
  } else if (kind == BlockItem::BIGPOP) {
    co_await CoBigCubeBlast(targets, itemRef, itemCell);
  } else {
    for (const auto& t : targets) ClearBlock(grid->Standing(t.get()));
  }

  // 4. The blast counts toward the combo word.
  comboCount += n;
}

engine::Routine MatchPuzzleCtrl::CoDelayItemMatchCrash(BlockHandler* matchBlock, float delay) {
  const engine::Ref<BlockHandler> ref(matchBlock);
  co_await engine::WaitSeconds(delay);
  ClearBlock(grid->Standing(ref.get()));
}

namespace {

// The armed pop's cube: a block view off the board that floats over it.
engine::Ref<board::BlockHandler> MakeCube(MatchPuzzleCtrl& ctrl, int32_t colour) {
  auto* cube = scene::Widget::Create<board::BlockHandler>();
  if (!cube) return {};
  cube->transform().SetParent(&ctrl.transform(), false);
  cube->transform().SetPosition({0, 0, -10});
  cube->gameObject()->SetName("cubeItem");
  cube->transform().SetLocalScale({0, 0, 0});
  const Data::BlockInfo info(static_cast<int32_t>(BlockType::ITEM), static_cast<int32_t>(BlockItem::POP), 0, colour);
  cube->SetData(ctrl.gameObject(), Point(100, 100), info,
                std::vector<int32_t>(ctrl.currentRate.begin(), ctrl.currentRate.end()), false);
  if (cube->sprite) cube->sprite->SetSprite("compas");
  const float size = 2 * Coordinate::sizeX;
  tw::DOScale(cube->gameObject(), engine::Vec3{size, size, size}, 1).SetEase(tw::Ease::OutBounce);
  return cube;
}

}  // namespace

engine::Routine MatchPuzzleCtrl::CoCubeBlast(RefList targets, engine::Ref<BlockHandler> item, bool armed,
                                             engine::Vec3 origin) {
  // 1. The armed pop brings its own cube over the board and beams from the centre.
  engine::Ref<BlockHandler> cube;
  if (armed) {
    const BlockHandler* first = targets.empty() ? nullptr : targets[0].get();
    cube = MakeCube(*this, first ? first->info.blockColor : 0);
    origin = {0, 0, 0};
    co_await engine::WaitSeconds(1);
    if (BlockHandler* c = cube.get()) scene::ObjectExt2::Bounce(c->gameObject(), 0.2f, -1, 0.4f);
  }
  // 2-3. One beam every 0.1 s, timed so that all of them land together.
  const auto count = static_cast<int32_t>(targets.size());
  for (int32_t i = 0; i < count; ++i) {
    if (BlockHandler* b = targets[static_cast<size_t>(i)].get())
      BlockAnimation::CubeCrash(origin, b->transform().position(), Seconds(count - i, 0.1f));
    co_await engine::WaitSeconds(0.1);
  }
  if (count > 0) co_await engine::WaitSeconds(0.84);
  // 4. Every target at once, then the cube.
  for (const auto& t : targets) ClearBlock(grid->Standing(t.get()));
  if (armed) {
    if (BlockHandler* c = cube.get()) {
      CrushAnimation(c);
      engine::Object::Destroy(c->gameObject());
    }
  } else {
    ClearBlock(grid->Standing(item.get()));
  }
}

engine::Routine MatchPuzzleCtrl::CoBigCubeBlast(RefList targets, engine::Ref<BlockHandler> item, Point itemCell) {
  if (BlockHandler* source = item.get()) scene::ObjectExt2::ShakeRot(source->gameObject(), 1, 30);
  // The blast spreads from the item one cell every 0.1 s; the item goes with the last.
  float longest = 0;
  for (const auto& t : targets) {
    BlockHandler* b = t.get();
    if (!b) continue;
    const float delay = Seconds(std::abs(b->point.x - itemCell.x) + std::abs(b->point.y - itemCell.y), 0.1f);
    longest = std::max(longest, delay);
    engine::StartRoutine(this, CoDelayItemMatchCrash(b, delay));
  }
  if (BlockHandler* source = grid->Standing(item.get()))
    engine::StartRoutine(this, CoDelayItemMatchCrash(source, longest));
  co_await engine::WaitSeconds(longest + 0.01);
}

// ---- the armed items' effects ----

void MatchPuzzleCtrl::CrushItemAnimation(engine::Vec3 position) {
  board::PuzzleCtrl::ArmedItemCrash(useItem, position, transform().position());
}

// ---- the in-level items ----

bool MatchPuzzleCtrl::Arm(UseItem item) {
  // Arming in the middle of a move would change how its waves fire.
  if (touchBlocker) return useItem == item;
  useItem = useItem == UseItem::NONE ? item : UseItem::NONE;
  return useItem == item;
}

bool MatchPuzzleCtrl::UseItemDrill() { return Arm(UseItem::DRILL); }
bool MatchPuzzleCtrl::UseItemCol() { return Arm(UseItem::COL); }
bool MatchPuzzleCtrl::UseItemRow() { return Arm(UseItem::ROW); }
bool MatchPuzzleCtrl::UseItemPop() { return Arm(UseItem::POP); }

bool MatchPuzzleCtrl::UseItemShuffle() {
  // A shuffle over a running move would open input in the middle of it.
  if (touchBlocker || !grid) return false;
  engine::StartRoutine(this, CoItemShuffle());
  CountShuffle();
  onUseItem.Raise(UseItem::SHUFFLE, true);
  return true;
}

engine::Routine MatchPuzzleCtrl::CoItemShuffle() {
  touchBlocker = true;
  engine::StartRoutine(this, CoShufflingMessage());
  for (int i = 0; i < 15; ++i) {
    grid->ResetBlock();
    co_await engine::WaitSeconds(0.1);
  }
  const bool hasMove = RecolourUntilMove();
  grid->SetBlockState();
  hintBlocksList = grid->GetHintLists();
  if (!hasMove) {
    co_await CoNoMoveLoss();
    co_return;
  }
  touchBlocker = false;
}

}  // namespace game
