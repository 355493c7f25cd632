// Special items: a tap on an item with the merge of the items touching it, firing in
// waves with chains, the timed blast of each kind with its points, the colour-extension
// items, the armed in-level items and the treasure-chest groups.
//
// Timing rests on one property of routines: starting one runs its first step at once. A
// blast marks its victims DESTROY in that first step, so the next item of the same wave
// already passes over them.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenFactories.h"
#include "src/board/core/BlockKind.h"
#include "src/board/core/Coordinate.h"
#include "src/board/effects/BlockAnimation.h"
#include "src/board/play/PuzzleCtrl.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/scene/ObjectExt2.h"
#include "src/scene/Widget.h"

namespace board {

namespace tw = engine::tween;
using SvcModule::TLSound::TLSoundHelper;

namespace {

using RefList = std::vector<engine::Ref<BlockHandler>>;

bool IsItem(const BlockHandler* b) { return b && TypeOf(b->info) == BlockType::ITEM; }

RefList Refs(const BlockList& list) { return RefList(list.begin(), list.end()); }

bool Holds(const RefList& list, const BlockHandler* b) {
  return std::any_of(list.begin(), list.end(), [b](const engine::Ref<BlockHandler>& r) { return r.get() == b; });
}

float Seconds(int32_t cells, float each) { return static_cast<float>(cells) * each; }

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

// ---- a tap on an item ----

engine::Routine PuzzleCtrl::CoComposesItemMatch(BlockHandler* touchBlock) {
  engine::Ref<BlockHandler> tapped(touchBlock);
  if (!grid->Standing(tapped.get())) co_return;
  vaildTouch = true;
  SpendMove();

  co_await SetItemComposes(touchBlock);
  BlockHandler* item = grid->Standing(tapped.get());
  if (!item) co_return;
  const BlockItem kind = ItemOf(item->info);
  if (kind != BlockItem::EXTENDCOLROW && kind != BlockItem::EXTENDBOMB) {
    co_await CoNormalItemMatch(item);
    co_return;
  }

  // Colour extension: every jewel of the item's colour becomes a rocket or a bomb, the
  // beams timed so that they all land together.
  Data::BlockInfo colourOnly;
  colourOnly.blockColor = item->info.blockColor;
  const RefList blockTypeLists = Refs(grid->GetPopTargetBlockLists(colourOnly));
  const engine::Vec3 from = item->transform().position();
  const auto count = static_cast<int32_t>(blockTypeLists.size());
  for (int32_t i = 0; i < count; ++i) {
    BlockHandler* entry = blockTypeLists[static_cast<size_t>(i)].get();
    if (entry) {
      BlockAnimation::CubeCrash(from, entry->transform().position(), Seconds(count - i, 0.1f));
      engine::StartRoutine(this, CoDelayExtendBlock(entry, kind));
    }
    co_await engine::WaitSeconds(0.1);
  }
  if (count > 0) co_await engine::WaitSeconds(0.84);

  item = grid->Standing(tapped.get());
  if (item) {
    MissionCountBlock(item, {0, 0, 0});
    engine::StartRoutine(this, CoItemMatchCrash({item}));
  }
  for (const auto& entry : blockTypeLists) {
    // A converted block struck meanwhile has gone; its routine ends at once.
    co_await CoNormalItemMatch(grid->Standing(entry.get()));
  }
}

engine::Routine PuzzleCtrl::SetItemComposes(BlockHandler* touchBlock) {
  engine::Ref<BlockHandler> tapped(touchBlock);
  if (!grid->Standing(tapped.get())) co_return;
  const RefList itemComposes = Refs(grid->GetItemCompose(touchBlock, true));
  if (itemComposes.size() < 2) co_return;

  BlockList merged;
  for (size_t i = 1; i < itemComposes.size(); ++i) merged.push_back(itemComposes[i].get());
  Gather(merged, touchBlock, 1, nullptr);
  co_await engine::WaitSeconds(0.4);
  // The gathering has ended: the merged items leave and the tapped one takes their place.
  for (size_t i = 1; i < itemComposes.size(); ++i) DestoryBlock(grid->Standing(itemComposes[i].get()), false);
  BlockHandler* item = grid->Standing(tapped.get());
  if (!item) co_return;
  const BlockItem kind = ItemOf(item->info);
  if (kind == BlockItem::EXTENDCOLROW || kind == BlockItem::EXTENDBOMB)
    grid->CreateBlock(item->parent.get(), item->point, item->info, item->rate, false);
}

engine::Routine PuzzleCtrl::CoDelayExtendBlock(BlockHandler* extendBlock, BlockItem item) {
  engine::Ref<BlockHandler> ref(extendBlock);
  co_await engine::WaitSeconds(0.3);
  BlockHandler* b = grid->Standing(ref.get());
  if (!b) co_return;
  MissionCountBlock(b, {0, 0, 0});
  b = grid->Standing(ref.get());
  if (!b) co_return;
  if (TypeOf(b->info) == BlockType::WATER) {
    SetDirection(DirectionType::UP, 1);
    SetWater(false);
  } else if (TypeOf(b->info) == BlockType::EMPTYWATER) {
    SetDirection(DirectionType::DOWN, 1);
    SetWater(false);
  }
  b = grid->Standing(ref.get());
  if (!b) co_return;
  TLSoundHelper::Play("specialshow", false, 1);
  b->info.blockType = static_cast<int32_t>(BlockType::ITEM);
  b->info.blockLife = 0;
  BlockItem made = BlockItem::BOMB;
  if (item == BlockItem::EXTENDCOLROW) made = engine::Random::Range(0, 2) == 1 ? BlockItem::ROW : BlockItem::COL;
  b->info.detailType = static_cast<int32_t>(made);
  const Point cell = b->point;
  const Data::BlockInfo info = b->info;
  grid->CreateBlock(b->parent.get(), cell, info, b->rate, false);
  if (LayerTypeAt(cell) == LayerType::CAGE) DestoryLayer(cell, info);
}

// ---- firing in waves ----

engine::Routine PuzzleCtrl::CoNormalItemMatch(BlockHandler* touchBlock) {
  engine::Ref<BlockHandler> touched(touchBlock);
  if (!grid->Standing(touched.get())) co_return;
  const engine::Vec3 touchedAt = touchBlock->transform().position();
  RefList itemBlocks{touched};
  constexpr double matchTime = 0.7;

  while (!itemBlocks.empty()) {
    const size_t loop = itemBlocks.size();
    for (size_t i = 0; i < loop; ++i) {
      BlockHandler* source = grid->Standing(itemBlocks[i].get());
      if (!source) continue;
      const bool armed = useItem != UseItem::NONE;
      BlockList getItemMatchBlock;
      if (armed) {
        getItemMatchBlock = grid->GetUseItemMatchBlock(source, useItem);
        if (!getItemMatchBlock.empty() && IsItem(getItemMatchBlock[0]) &&
            LayerTypeAt(getItemMatchBlock[0]->point) != LayerType::CAGE)
          itemBlocks.emplace_back(getItemMatchBlock[0]);  // the tapped item fires in the next wave
        CrushItemAnimation(useItem, touchedAt);
      } else {
        getItemMatchBlock = grid->GetItemMatchBlock(source);
      }

      BlockList blast;
      for (size_t j = 0; j < getItemMatchBlock.size(); ++j) {
        BlockHandler* e = getItemMatchBlock[j];
        if (!e) continue;
        if (j == 0 && !armed) {
          blast.push_back(e);
        } else if (LayerTypeAt(e->point) == LayerType::CAGE) {
          // A caged item is struck as a cage and does not fire.
          blast.push_back(e);
        } else if (IsItem(e)) {
          if (!Holds(itemBlocks, e)) itemBlocks.emplace_back(e);
        } else if (std::find(blast.begin(), blast.end(), e) == blast.end()) {
          blast.push_back(e);
        }
      }

      const BlockItem sourceKind = IsItem(source) ? ItemOf(source->info) : BlockItem::NONE;
      const UseItem armedKind = useItem;
      const engine::Ref<BlockHandler> sourceRef(source);
      const engine::RoutineHandle h = engine::StartRoutine(this, CoItemMatchCrash(std::move(blast)));
      const bool waits = (grid->Standing(sourceRef.get()) && (sourceKind == BlockItem::POP || sourceKind == BlockItem::BIGPOP)) ||
                         armedKind == UseItem::DRILL || armedKind == UseItem::POP;
      if (waits) co_await h;
    }
    itemBlocks.erase(itemBlocks.begin(), itemBlocks.begin() + static_cast<std::ptrdiff_t>(loop));
    // An armed item acts in the first wave only; chained items fire with their own pattern.
    useItem = UseItem::NONE;
    if (!itemBlocks.empty()) co_await engine::WaitSeconds(0.3);
  }
  co_await engine::WaitSeconds(matchTime);
  co_await CoMoveBlock();
}

namespace {

// The armed colour item's cube: a block view off the board that floats over it.
engine::Ref<BlockHandler> MakeCube(PuzzleCtrl& ctrl, int32_t colour) {
  BlockHandler* cube = scene::Widget::Create<BlockHandler>();
  if (!cube) return {};
  cube->transform().SetParent(&ctrl.transform(), false);
  cube->transform().SetPosition({0, 0, -10});
  cube->gameObject()->SetName("cubeItem");
  cube->transform().SetLocalScale({0, 0, 0});
  Data::BlockInfo info;
  info.blockType = static_cast<int32_t>(BlockType::ITEM);
  info.detailType = static_cast<int32_t>(BlockItem::POP);
  info.blockColor = colour;
  info.blockLife = 0;
  cube->SetData(ctrl.gameObject(), Point(100, 100), info, ctrl.currentRate, false);
  if (cube->sprite) cube->sprite->SetSprite("compas");
  const float size = 2 * Coordinate::sizeX;
  tw::DOScale(cube->gameObject(), engine::Vec3{size, size, size}, 1).SetEase(tw::Ease::OutBounce);
  return cube;
}

}  // namespace

engine::Routine PuzzleCtrl::CoItemMatchCrash(BlockList matchBlocks) {
  // 1. Nothing to blast, nothing scored.
  if (matchBlocks.empty() || !matchBlocks[0]) co_return;
  const auto n = static_cast<int32_t>(matchBlocks.size());
  BlockHandler* head = matchBlocks[0];
  const engine::Vec3 position = head->transform().position();
  const Point itemCell = head->point;
  const BlockItem kind = IsItem(head) ? ItemOf(head->info) : BlockItem::NONE;
  const UseItem armed = useItem;
  const engine::Ref<BlockHandler> itemRef(head);

  // 2-3. The items among the entries go off at once; the rest are the blast's hits.
  const RefList hits = MarkBlast(Refs(matchBlocks));

  // 4. The item's pattern (or the armed item's) times the hits.
  if (armed == UseItem::DRILL) {
    if (!hits.empty()) StartDelayedHit(hits[0], 0.667f);
    co_await engine::WaitSeconds(0.7);
  } else if (kind == BlockItem::BOMB || kind == BlockItem::BIGBOMB) {
    co_await engine::WaitSeconds(0.6);
    for (const auto& hit : hits) StrikeHit(hit.get());
  } else if (IsRocketBlast(kind, armed)) {
    for (const auto& hit : hits)
      if (BlockHandler* b = hit.get())
        if (const std::optional<float> delay = RocketHitDelay(kind, armed, itemCell, b->point)) StartDelayedHit(hit, *delay);
  } else if (kind == BlockItem::POP || armed == UseItem::POP) {
    co_await CoCubeBlast(hits, itemRef, armed == UseItem::POP, position);
  } else if (kind == BlockItem::BIGPOP) {
    co_await CoBigCubeBlast(hits, itemRef, itemCell);
  } else {
    for (const auto& hit : hits) StrikeHit(hit.get());
  }

  // Points, for every entry handed in.
  comboCount += n;
  scoreInfo.score += ItemScore(n);
  if (scoreProgress) scoreProgress->SetProgress(scoreInfo);
}

std::vector<engine::Ref<BlockHandler>> PuzzleCtrl::MarkBlast(const std::vector<engine::Ref<BlockHandler>>& entries) {
  RefList hits;
  for (const auto& ref : entries) {
    BlockHandler* e = ref.get();
    const bool caged = e && LayerTypeAt(e->point) == LayerType::CAGE;
    if (!caged) {
      e = grid->Standing(ref.get());
      if (!e || !BlockGrid::IsExtantBlock(e)) continue;
      if (IsItem(e)) {
        // Another item in the blast goes off now (a colour cube by its own blast later).
        e->status = BlockStatus::DESTROY;
        const BlockItem k = ItemOf(e->info);
        if (k != BlockItem::POP && k != BlockItem::BIGPOP) {
          CrushAnimation(e);
          DestoryBlock(e, true);
        }
        continue;
      }
    }
    if (!e) continue;
    if (e->info.blockLife < 1) e->status = BlockStatus::DESTROY;
    hits.push_back(ref);
  }
  return hits;
}

void PuzzleCtrl::StrikeHit(BlockHandler* hit) {
  if (!grid->Standing(hit)) return;
  // A caged block is struck through its cage, which is what bursts.
  if (LayerTypeAt(hit->point) == LayerType::CAGE) CrushAnimation(grid->layers[hit->point].get());
  else CrushAnimation(hit);
  DestoryBlock(hit, true);
}

void PuzzleCtrl::StartDelayedHit(const engine::Ref<BlockHandler>& hit, float delay) {
  if (BlockHandler* b = hit.get()) engine::StartRoutine(this, CoDelayItemMatchCrash(b, delay));
}

bool PuzzleCtrl::IsRocketBlast(BlockItem kind, UseItem armed) {
  return kind == BlockItem::COL || kind == BlockItem::ROW || kind == BlockItem::COLROW || kind == BlockItem::BIGCOLROW ||
         armed == UseItem::COL || armed == UseItem::ROW;
}

// The sweep reaches a hit after 0.05 s per cell along its line: a column from row 0, a
// row from column 0.
std::optional<float> PuzzleCtrl::RocketHitDelay(BlockItem kind, UseItem armed, Point item, Point hit) {
  const float alongRow = Seconds(hit.x, 0.05f);
  const float alongColumn = Seconds(hit.y, 0.05f);
  if (kind == BlockItem::COL || armed == UseItem::COL) return alongColumn;
  if (kind == BlockItem::ROW || armed == UseItem::ROW) return alongRow;
  const int32_t reach = kind == BlockItem::BIGCOLROW ? 1 : 0;
  if (std::abs(hit.y - item.y) <= reach) return alongRow;
  if (std::abs(hit.x - item.x) <= reach) return alongColumn;
  return std::nullopt;
}

engine::Routine PuzzleCtrl::CoCubeBlast(std::vector<engine::Ref<BlockHandler>> hits, engine::Ref<BlockHandler> item,
                                        bool armed, engine::Vec3 position) {
  // 1. The armed item brings its own cube over the board and beams from the centre.
  engine::Ref<BlockHandler> cube;
  if (armed) {
    const BlockHandler* first = hits.empty() ? nullptr : hits[0].get();
    const BlockHandler* source = item.get();
    cube = MakeCube(*this, first ? first->info.blockColor : source ? source->info.blockColor : 0);
    position = {0, 0, 0};
    co_await engine::WaitSeconds(1);
    if (BlockHandler* c = cube.get()) scene::ObjectExt2::Bounce(c->gameObject(), 0.2f, -1, 0.4f);
  }
  // 2-3. One beam every 0.1 s, timed so that all of them land together.
  const auto count = static_cast<int32_t>(hits.size());
  for (int32_t i = 0; i < count; ++i) {
    if (BlockHandler* b = hits[static_cast<size_t>(i)].get())
      BlockAnimation::CubeCrash(position, b->transform().position(), Seconds(count - i, 0.1f));
    co_await engine::WaitSeconds(0.1);
  }
  if (count > 0) co_await engine::WaitSeconds(0.84);
  // 4. Every hit at once.
  for (const auto& hit : hits)
    if (BlockHandler* b = grid->Standing(hit.get())) {
      CrushAnimation(b);
      DestoryBlock(b, true);
    }
  // 5. Then the cube itself.
  if (armed) {
    if (BlockHandler* c = cube.get()) {
      CrushAnimation(c);
      engine::Object::Destroy(c->gameObject());
    }
  } else if (BlockHandler* source = grid->Standing(item.get())) {
    CrushAnimation(source);
    DestoryBlock(source, true);
  }
}

engine::Routine PuzzleCtrl::CoBigCubeBlast(std::vector<engine::Ref<BlockHandler>> hits, engine::Ref<BlockHandler> item,
                                           Point itemCell) {
  if (BlockHandler* source = item.get()) scene::ObjectExt2::ShakeRot(source->gameObject(), 1, 30);
  // The blast spreads from the item one cell every 0.1 s; the item goes with the last.
  float longest = 0;
  for (const auto& hit : hits) {
    BlockHandler* b = hit.get();
    if (!b) continue;
    const float delay = Seconds(std::abs(b->point.x - itemCell.x) + std::abs(b->point.y - itemCell.y), 0.1f);
    longest = std::max(longest, delay);
    StartDelayedHit(hit, delay);
  }
  if (grid->Standing(item.get())) StartDelayedHit(item, longest);
  co_await engine::WaitSeconds(longest + 0.01);
}

engine::Routine PuzzleCtrl::CoDelayItemMatchCrash(BlockHandler* matchBlock, float delay) {
  engine::Ref<BlockHandler> ref(matchBlock);
  co_await engine::WaitSeconds(delay);
  StrikeHit(ref.get());
}

// ---- treasure chests ----

engine::Routine PuzzleCtrl::CoComposesCombination(BlockHandler* touchBlock) {
  engine::Ref<BlockHandler> tapped(touchBlock);
  if (!grid->Standing(tapped.get())) co_return;
  BlockList matchBlocks = grid->GetCombinationMatchBlock(touchBlock);
  if (matchBlocks.size() < 2) co_return;
  vaildTouch = true;
  SpendMove();

  Gather(matchBlocks, touchBlock, 2, touchBlock);
  const BlockList side = grid->GetMatchSide(matchBlocks);
  matchBlocks.insert(matchBlocks.end(), side.begin(), side.end());
  const RefList entries = Refs(matchBlocks);
  co_await engine::WaitSeconds(0.4);

  for (const auto& ref : entries) {
    BlockHandler* b = grid->Standing(ref.get());
    if (!b) continue;
    if (b != tapped.get() && TypeOf(b->info) == BlockType::COMBINATION) {
      DestoryLayer(b->point, Data::BlockInfo(b->info));
      grid->BlockDestroy(b->point);
    } else {
      DestoryBlock(b, false);
    }
  }
  co_await CoMoveBlock();
}

}  // namespace board
