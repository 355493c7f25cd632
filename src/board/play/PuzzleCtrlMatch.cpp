// Group taps, the hit rules of blocks and layers, crush effects (those of jewels, items
// and armed items shared with the daily duel), scoring and the praise banner.
#include <string>

#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenFactories.h"
#include "src/board/core/BlockKind.h"
#include "src/board/core/Coordinate.h"
#include "src/board/model/MagicpotLogic.h"
#include "src/board/effects/BlockAnimation.h"
#include "src/board/play/IPuzzleAchievement.h"
#include "src/board/play/PuzzleCtrl.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/data/GameData.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/scene/LocaleManager.h"

namespace board {

namespace tw = engine::tween;
using SvcModule::TLSound::TLSoundHelper;

namespace {

using RefList = std::vector<engine::Ref<BlockHandler>>;
RefList Refs(const BlockList& list) {
  RefList out;
  out.reserve(list.size());
  for (BlockHandler* b : list) out.emplace_back(b);
  return out;
}

void Achieve(void (IPuzzleAchievement::*check)()) {
  if (IPuzzleAchievement* a = IPuzzleAchievement::Current()) (a->*check)();
}

}  // namespace

// ---- group tap ----

engine::Routine PuzzleCtrl::CoNormalMatch(BlockHandler* touchBlock) {
  // 1-2. The tapped block's group; a lone block is no move.
  const BlockList group = grid->GetNormalMatchBlock(touchBlock);
  if (group.size() < 2) {
    SaveGameRecord();
    co_return;
  }
  // 3. The move is spent.
  vaildTouch = true;
  SpendMove();

  // 4. Points by the group's size.
  const int32_t n = static_cast<int32_t>(group.size());
  comboCount += n;
  scoreInfo.score += GroupScore(n);
  if (scoreProgress) scoreProgress->SetProgress(scoreInfo);

  const Point cell = touchBlock->point;
  const auto colour = static_cast<BlockColor>(touchBlock->info.blockColor);
  const auto withSide = [this, &group] {
    BlockList struck = group;
    const BlockList side = grid->GetMatchSide(group);
    struck.insert(struck.end(), side.begin(), side.end());
    return Refs(struck);
  };

  // 5. A small group is cleared where it stands.
  if (n < 5) {
    DestroyPass(withSide(), colour);
    co_await CoMoveBlock();
    SaveGameRecord();
    co_return;
  }

  // 6. A big one gathers on the tapped block and becomes one item there.
  const BlockItem item = ItemForGroup(n);
  Gather(group, touchBlock, 1, nullptr);
  const RefList targets = withSide();
  co_await engine::WaitSeconds(0.4);
  DestroyPass(targets, colour);
  TLSoundHelper::Play("rainbowshow", false, 1);
  grid->CreateBlock(gameObject(), cell, Data::BlockInfo(static_cast<int32_t>(BlockType::ITEM), static_cast<int32_t>(item), 0,
                                                        static_cast<int32_t>(colour)),
                    currentRate, false);
  if (BlockHandler* fresh = grid->blocks[cell].get()) fresh->action = BlockAction::NONACTION;
  co_await CoMoveBlock();
  SaveGameRecord();
}

BlockItem PuzzleCtrl::ItemForGroup(int32_t n) {
  auto record = GameRecord();
  if (n <= 6) {
    if (record) ++record->record().firerocketCount;
    Achieve(&IPuzzleAchievement::FireRocketCount);
    return engine::Random::Range(0, 2) == 0 ? BlockItem::COL : BlockItem::ROW;
  }
  if (n <= 8) {
    if (record) ++record->record().bombCount;
    Achieve(&IPuzzleAchievement::BombCount);
    return BlockItem::BOMB;
  }
  if (record) ++record->record().cubeCount;
  Achieve(&IPuzzleAchievement::CubeCount);
  return BlockItem::POP;
}

void PuzzleCtrl::DestroyPass(const std::vector<engine::Ref<BlockHandler>>& struck, BlockColor colour) {
  for (const auto& entry : struck) {
    BlockHandler* b = entry.get();
    if (!b) continue;
    // A brooch with no free gem of the group's colour is neither struck nor shown.
    if (IsBlocker(b->info, BlockBlocker::BROOCH) && !b->SetBroochColor(colour)) continue;
    if (IsBlocker(b->info, BlockBlocker::QUARTZ)) b->info.blockColor = static_cast<int32_t>(colour);
    CrushAnimation(b);
    DestoryBlock(b, false);
  }
}

void PuzzleCtrl::Gather(const BlockList& blocks, const BlockHandler* onto, float lift, const BlockHandler* keep) {
  const engine::Vec3 at = onto->transform().localPosition();
  // Its completion does nothing: the caller waits the 0.4 s itself.
  tw::Sequence gather = tw::DOSequence();
  for (BlockHandler* b : blocks) {
    if (!b) continue;
    if (b != keep) b->status = BlockStatus::DESTROY;
    b->transform().Translate({0, 0, -lift});
    gather.Insert(0, tw::DOLocalMove(b->gameObject(), at, 0.4).SetEase(tw::Ease::InBack, 2));
  }
}

// ---- hits ----

void PuzzleCtrl::MissionCountBlock(BlockHandler* block, engine::Vec3 offset) {
  for (int32_t i = 0; i < MissionCount(); ++i) {
    PuzzleMission* m = missions[static_cast<size_t>(i)].get();
    if (!m || static_cast<MissionType>(m->missionInfo.missionType) != MissionType::BLOCK) continue;
    if (!grid->Standing(block)) return;
    m->UpdateMission(block->info, block->gameObject(), offset);
  }
}

void PuzzleCtrl::RemoveCrystal(Point at) {
  // The crystal fills 2 x 2 cells from its own to the right and up; at the board's edge
  // there is nothing past it to remove.
  const Point cells[] = {at, {at.x + 1, at.y}, {at.x + 1, at.y + 1}, {at.x, at.y + 1}};
  for (const Point& p : cells)
    if (grid->blocks.Contains(p)) grid->BlockDestroy(p);
}

void PuzzleCtrl::DestoryBlock(BlockHandler* destroyBlock, bool isItemCrash) {
  if (!destroyBlock || !grid || !grid->blocks.Contains(destroyBlock->point)) return;
  BlockHandler* b = destroyBlock;
  const Point cell = b->point;
  const Data::BlockInfo copy = b->info;

  // 1. A cage takes the hit for its block, and nothing else happens.
  if (LayerTypeAt(cell) == LayerType::CAGE) {
    b->status = BlockStatus::NONE;
    DestoryLayer(cell, copy);
    return;
  }

  // 2. The hit by the block's kind; a brooch's ends there.
  if (!HitByKind(b, copy)) return;

  // 3. What still stands is no longer on its way out, and the layer under the block takes
  // the hit too, except under a chest that an item blast struck.
  if (grid->Standing(b)) b->status = BlockStatus::NONE;
  const bool chestUnderBlast = TypeOf(copy) == BlockType::COMBINATION && copy.blockLife >= 0 && isItemCrash;
  if (!chestUnderBlast) DestoryLayer(cell, copy);
}

bool PuzzleCtrl::HitByKind(BlockHandler* b, const Data::BlockInfo& copy) {
  if (TypeOf(copy) == BlockType::COMBINATION &&
      static_cast<BlockCombination>(copy.detailType) == BlockCombination::TREASURECHEST) {
    CrushAnimation(b);
    if (b->info.blockLife > 0) {
      --b->info.blockLife;
      RemakeBlock(b);
    } else {
      CountAndRemove(b);
    }
    return true;
  }
  if (TypeOf(copy) != BlockType::BLOCKER) {
    LifeHit(b, copy);
    return true;
  }
  switch (BlockerOf(copy)) {
    case BlockBlocker::BROOCH:
      // Gone once every gem is lit; either way the hit ends here.
      if (b->IsDestroyBrooch()) CountAndRemove(b);
      return false;
    case BlockBlocker::MAGICPOT:
      BreakMagicpot(b);
      break;
    case BlockBlocker::SHELL:
      if (copy.blockLife == 0) MissionCountBlock(b, {0, 0, 0});
      --b->info.blockLife;
      if (copy.blockLife > 0) RemakeBlock(b);
      else grid->BlockDestroy(b->point);
      break;
    case BlockBlocker::CRYSTAL:
      if (copy.blockLife >= 0) MissionCountBlock(b, {0, 0, 0});
      --b->info.blockLife;
      if (copy.blockLife > 0) RemakeBlock(b);
      else RemoveCrystal(b->point);
      break;
    case BlockBlocker::CRYSTALNEIGHBOR:
      HitOwningCrystal(b->point);
      break;
    case BlockBlocker::POUCH:
      // The pouch stays; only its mission counts.
      MissionCountBlock(b, {0, Coordinate::sizeY * 0.5f, 0});
      break;
    case BlockBlocker::QUARTZ:
      if (b->info.blockLife <= 0) {
        CountAndRemove(b);
      } else {
        --b->info.blockLife;
        RemakeBlock(b);
      }
      break;
    case BlockBlocker::COBRA:
      b->info.blockLife = 2;
      RemakeBlock(b);
      b->action = BlockAction::NONACTION;
      break;
    case BlockBlocker::TIMEBOMB:
      CountAndRemove(b);
      break;
    default:
      if (BlockerOf(copy) == BlockBlocker::LAMP && b->info.blockLife < 1) TLSoundHelper::Play("silvercups", false, 1);
      LifeHit(b, copy);
      break;
  }
  return true;
}

void PuzzleCtrl::LifeHit(BlockHandler* b, const Data::BlockInfo& copy) {
  if (b->info.blockLife >= 1) {
    --b->info.blockLife;
    RemakeBlock(b);
    return;
  }
  // The final hit.
  MissionCountBlock(b, {0, 0, 0});
  if (TypeOf(copy) == BlockType::WATER) {
    SetDirection(DirectionType::UP, 1);
    SetWater(false);
  } else if (TypeOf(copy) == BlockType::EMPTYWATER) {
    SetDirection(DirectionType::DOWN, 1);
    SetWater(false);
  } else if (IsBlocker(copy, BlockBlocker::ICE)) {
    ++iceCount;
  }
  grid->BlockDestroy(b->point);
}

void PuzzleCtrl::RemakeBlock(BlockHandler* b) { grid->CreateBlock(gameObject(), b->point, b->info, currentRate, false); }

void PuzzleCtrl::CountAndRemove(BlockHandler* b) {
  MissionCountBlock(b, {0, 0, 0});
  grid->BlockDestroy(b->point);
}

void PuzzleCtrl::BreakMagicpot(BlockHandler* b) {
  MissionCountBlock(b, {0, 0, 0});
  const int32_t pot = currentLevel ? currentLevel->magicpotType : Data::LevelData::DefaultMagicpotType;
  const Data::BlockInfo made = MagicpotLogic::GetMagicpotBlockInfo(static_cast<MagicpotType>(pot));
  if (made.blockType == static_cast<int32_t>(BlockType::NONE)) {
    // A difficulty without a table has nothing to leave: the pot just goes, rather than
    // stay as a block of no kind that nothing clears or fills.
    SvcPlatform::Diagnostics::Debugger::LogError("PuzzleCtrl.DestoryBlock : unknown magic pot difficulty " +
                                                 std::to_string(pot) + "; the pot leaves nothing");
    grid->BlockDestroy(b->point);
    return;
  }
  b->info = made;
  RemakeBlock(b);
  b->action = BlockAction::NONACTION;
}

void PuzzleCtrl::HitOwningCrystal(Point cell) {
  // The crystal stands on the lower left cell of the four it covers.
  const Point owners[] = {{cell.x - 1, cell.y}, {cell.x - 1, cell.y - 1}, {cell.x, cell.y - 1}};
  for (const Point& p : owners) {
    if (!grid->blocks.Contains(p)) continue;
    BlockHandler* crystal = grid->blocks[p].get();
    if (BlockGrid::IsExtantBlock(crystal) && IsBlocker(crystal->info, BlockBlocker::CRYSTAL)) {
      DestoryBlock(crystal, false);
      return;
    }
  }
}

void PuzzleCtrl::DestoryLayer(Point point, const Data::BlockInfo& info) {
  if (!grid || !grid->layers.Contains(point)) return;
  LayerHandler* layer = grid->layers[point].get();
  if (!layer) return;
  const auto kind = static_cast<LayerType>(layer->info.layerType);
  if (kind != LayerType::CAGE && !(kind == LayerType::BUBBLE && IsBubbleDestroy(info))) return;
  for (int32_t i = 0; i < MissionCount(); ++i) {
    PuzzleMission* m = missions[static_cast<size_t>(i)].get();
    if (m && static_cast<MissionType>(m->missionInfo.missionType) == MissionType::LAYER)
      m->UpdateMission(layer->info, layer->gameObject(), {0, 0, 0});
  }
  CrushAnimation(layer);
  layer->info.layerType = static_cast<int32_t>(LayerType::NONE);
  grid->CreateLayer(point, layer->info, layer->sinkerDirection);
}

bool PuzzleCtrl::IsBubbleDestroy(const Data::BlockInfo& info) {
  if (TypeOf(info) == BlockType::EMPTYWATER) return false;
  if (TypeOf(info) != BlockType::BLOCKER) return true;
  switch (BlockerOf(info)) {
    case BlockBlocker::MAGICBALL: case BlockBlocker::STONESLAB: case BlockBlocker::LAMP: case BlockBlocker::ICE:
    case BlockBlocker::MAGICPOT: case BlockBlocker::SHELL: case BlockBlocker::COLORSTONESLAB:
    case BlockBlocker::QUARTZ: case BlockBlocker::HARP: case BlockBlocker::BUTTERFLY: case BlockBlocker::MIRRORON:
    case BlockBlocker::MIRROROFF:
      return false;
    default:
      return true;
  }
}

void PuzzleCtrl::SetInitAction() {
  if (grid) grid->SetInitAction();
}

// ---- effects ----

void PuzzleCtrl::CrushAnimation(BlockHandler* crushBlock) {
  if (!crushBlock) return;
  const Data::BlockInfo& info = crushBlock->info;
  const engine::Vec3 at = crushBlock->transform().position() + engine::Vec3{0, 0, -5};
  if (JewelOrItemCrash(*crushBlock, at)) return;
  const auto colour = static_cast<BlockColor>(info.blockColor);
  const int32_t life = info.blockLife;
  switch (TypeOf(info)) {
    case BlockType::WATER: {
      BlockAnimation::WaterCrash(at);
      if (auto record = GameRecord()) ++record->record().potionCount;
      Achieve(&IPuzzleAchievement::PotionCount);
      return;
    }
    case BlockType::EMPTYWATER:
      TLSoundHelper::Play("emptypotion", false, 1);
      BlockAnimation::WaterCrash(at);
      return;
    case BlockType::COMBINATION:
      if (static_cast<BlockCombination>(info.detailType) == BlockCombination::TREASURECHEST)
        BlockAnimation::TreasureChestCrash(at, "treasurechest");
      return;
    case BlockType::BLOCKER:
      break;
    default:
      return;
  }
  switch (BlockerOf(info)) {
    case BlockBlocker::MAGICBALL: BlockAnimation::MagicBallCrash(at); break;
    case BlockBlocker::STONESLAB: BlockAnimation::StoneSlabCrash(at, life); break;
    case BlockBlocker::LAMP: BlockAnimation::TreasureChestCrash(at, "treasurechest"); break;
    case BlockBlocker::ICE: BlockAnimation::IceCrash(at); break;
    case BlockBlocker::TIMEBOMB: BlockAnimation::TimeBombCrash(at, colour); break;
    case BlockBlocker::BROOCH: BlockAnimation::BroochCrash(at, true); break;
    case BlockBlocker::MAGICPOT: BlockAnimation::TreasureChestCrash(at, "magicball"); break;
    case BlockBlocker::CHAMELEON: BlockAnimation::NormalCrash(at, colour); break;
    case BlockBlocker::SHELL: BlockAnimation::ShellCrash(at, "shell"); break;
    case BlockBlocker::COLORSTONESLAB: BlockAnimation::ColorStoneSlabCrash(at, colour); break;
    case BlockBlocker::POUCH:
      for (int32_t i = 0; i < MissionCount(); ++i) {
        const PuzzleMission* m = missions[static_cast<size_t>(i)].get();
        if (m && static_cast<MissionType>(m->missionInfo.missionType) == MissionType::BLOCK && !m->IsSuccess() &&
            m->missionInfo.detailType == static_cast<int32_t>(BlockBlocker::POUCH))
          BlockAnimation::PouchCrash(at, crushBlock->gameObject());
      }
      break;
    case BlockBlocker::QUARTZ:
      if (life > 0) TLSoundHelper::Play("quartz", false, 1);
      else BlockAnimation::NormalCrash(at, colour);
      break;
    case BlockBlocker::HARP:
      if (life <= 0) TLSoundHelper::Play("harp", false, 1);
      BlockAnimation::StoneSlabCrash(at, life);
      break;
    case BlockBlocker::BUTTERFLY:
      if (life <= 0) TLSoundHelper::Play("amber_collect", false, 1);
      BlockAnimation::NormalCrash(at, colour);
      break;
    default:
      break;
  }
}

bool PuzzleCtrl::JewelOrItemCrash(const BlockHandler& block, engine::Vec3 at) {
  const Data::BlockInfo& info = block.info;
  const auto colour = static_cast<BlockColor>(info.blockColor);
  if (TypeOf(info) == BlockType::NORMAL) {
    TLSoundHelper::Play("jewel", false, 1);
    BlockAnimation::NormalCrash(at, colour);
    return true;
  }
  if (TypeOf(info) != BlockType::ITEM) return false;
  switch (ItemOf(info)) {
    case BlockItem::COL: case BlockItem::ROW: case BlockItem::COLROW: case BlockItem::BIGCOLROW:
      BlockAnimation::RocketCrash(block.point, at, ItemOf(info), false);
      break;
    case BlockItem::BOMB: case BlockItem::BIGBOMB:
      BlockAnimation::BombCrash(at, ItemOf(info));
      break;
    case BlockItem::POP: case BlockItem::BIGPOP:
      BlockAnimation::NormalCrash(at, colour);
      break;
    default:
      break;
  }
  return true;
}

void PuzzleCtrl::CrushItemAnimation(UseItem, engine::Vec3 position) {
  ArmedItemCrash(useItem, position, transform().position());
}

void PuzzleCtrl::ArmedItemCrash(UseItem armed, engine::Vec3 position, engine::Vec3 boardOrigin) {
  const engine::Vec3 at = position + engine::Vec3{0, 0, -10};
  switch (armed) {
    case UseItem::DRILL:
      BlockAnimation::DrillCrash(at);
      break;
    case UseItem::COL: case UseItem::ROW:
      BlockAnimation::RocketCrash(Coordinate::WorldToPuzzle(position - boardOrigin), at,
                                  armed == UseItem::COL ? BlockItem::COL : BlockItem::ROW, true);
      break;
    default:
      break;
  }
}

void PuzzleCtrl::CrushAnimation(LayerHandler* crushLayer) {
  if (!crushLayer) return;
  const engine::Vec3 at = crushLayer->transform().position() + engine::Vec3{0, 0, -5};
  switch (static_cast<LayerType>(crushLayer->info.layerType)) {
    case LayerType::BUBBLE: BlockAnimation::ShellCrash(at, "bubble_sfx2"); break;
    case LayerType::CAGE: BlockAnimation::CageCrash(at); break;
    default: break;
  }
}

// ---- praise banner ----

engine::Routine PuzzleCtrl::CoCombeMessage(int32_t combo) {
  if (combo < 10) co_return;
  const char* voice = "nice";
  const char* picture = "img_nice";
  if (combo >= 50) {
    voice = "brilliant";
    picture = "img_brilliant";
  } else if (combo >= 30) {
    voice = "awesome";
    picture = "img_awesome";
  } else if (combo >= 20) {
    voice = "great";
    picture = "img_great";
  }
  if (engine::Prefs::GetString("SET_LANGUAGE", "EN") == "EN") TLSoundHelper::Play(voice, false, 1);
  engine::Ref<engine::Object> banner;
  if (engine::SpriteRenderer* picked = comboMessage.get()) {
    scene::LocaleManager::SetLocaleSprite(picked, picture);
    banner = picked->gameObject();
  }
  co_await CoBannerPop(banner, {});
}

}  // namespace board
