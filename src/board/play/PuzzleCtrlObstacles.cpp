// The obstacles' turn. The two counters (ice, time bombs) act at once; each routine then
// does its board change in its first step, reports there, and only when it has something
// to do, the seconds its animation needs, and animates on alongside the others. The turn
// waits for the longest report, not for the routines' ends.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenFactories.h"
#include "src/board/core/BlockKind.h"
#include "src/board/effects/BlockAnimation.h"
#include "src/board/model/CobraLogic.h"
#include "src/board/play/PuzzleCtrl.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"

namespace board {

using SvcModule::TLSound::TLSoundHelper;
using SvcPlatform::Diagnostics::Debugger;
namespace tw = engine::tween;

namespace {

constexpr float kChameleonTime = 0.4f;
constexpr float kColRowTime = 0.05f;
constexpr float kTrapTime = 0.167f;
constexpr float kDustTime = 0.84f;
constexpr float kDustMoveTime = 0.833f;
constexpr float kMirrorTime = 0.333f;
constexpr float kCobraTime = 1.6f;

// Effects over a board piece are drawn this far toward the camera.
engine::Vec3 InFront(const engine::Component* piece) {
  engine::Vec3 p = piece->transform().position();
  p.z -= 5;
  return p;
}

template <class T>
T& PickOne(std::vector<T>& list) {
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void PuzzleCtrl::SetIce() {
  // Ice that was broken this turn does not grow back in the same turn.
  if (iceCount > 0 || !grid) return;
  BlockList candidates = grid->GetIceNeighbor();
  if (candidates.empty()) return;
  BlockHandler* frozen = PickOne(candidates);
  frozen->info = Data::BlockInfo(static_cast<int32_t>(BlockType::BLOCKER), static_cast<int32_t>(BlockBlocker::ICE), 0,
                                 static_cast<int32_t>(BlockColor::RANDOM));
  TLSoundHelper::Play("ice", false, 1);
  grid->CreateBlock(gameObject(), frozen->point, frozen->info, currentRate, false);
}

void PuzzleCtrl::SetTimebomb() {
  if (!grid) return;
  for (BlockHandler* bomb : grid->GetTimebomb()) {
    --bomb->info.blockLife;
    TLSoundHelper::Play("timebomb_ticking", false, 1);
    grid->CreateBlock(gameObject(), bomb->point, bomb->info, currentRate, false);
    if (bomb->info.blockLife < 1) BlockAnimation::TimeBombOver(InFront(bomb));
  }
}

engine::Routine PuzzleCtrl::CoChameleon(DurationCallback report) {
  if (!grid) co_return;
  const BlockList found = grid->GetChameleon();
  if (found.empty()) co_return;
  report(kChameleonTime);
  const std::vector<engine::Ref<BlockHandler>> chameleons(found.begin(), found.end());
  for (BlockHandler* c : found) {
    BlockAnimation::BroochCrash(InFront(c), false);
    if (engine::SpriteRenderer* s = c->sprite.get()) tw::DOColor(s, engine::Color(0.5f, 0.5f, 0.5f, 1), 0.2);
  }
  co_await engine::WaitSeconds(0.2);
  TLSoundHelper::Play("chameleon", false, 1);
  for (const auto& ref : chameleons) {
    BlockHandler* c = ref.get();
    if (!BlockGrid::IsExtantBlock(c)) continue;
    // Drawing a chameleon that already has a colour gives it another one.
    grid->CreateBlock(gameObject(), c->point, c->info, currentRate, false);
    if (engine::SpriteRenderer* s = c->sprite.get()) tw::DOColor(s, engine::Color::white(), 0.2);
  }
  co_await engine::WaitSeconds(0.2);
}

engine::Routine PuzzleCtrl::CoChangeColRow(DurationCallback report) {
  const BlockList turned = grid ? grid->ChangeColRow() : BlockList{};
  for (BlockHandler* b : turned) {
    const bool nowCol = b->info.detailType == static_cast<int32_t>(BlockItem::COL);
    tw::DOLocalRotate(b->gameObject(), {0, 0, nowCol ? -90.0f : 90.0f}, kColRowTime).From();
  }
  if (turned.empty()) {
    report(0);
    co_return;
  }
  report(kColRowTime);
  co_await engine::WaitSeconds(kColRowTime);
}

engine::Routine PuzzleCtrl::CoChangeTrapLayer(DurationCallback report) {
  const LayerList toggled = grid ? grid->ChangeTrapLayer() : LayerList{};
  if (!toggled.empty()) {
    TLSoundHelper::Play("trap", false, 1);
    report(kTrapTime);
  } else {
    report(0);
  }
  for (LayerHandler* layer : toggled)
    BlockAnimation::TrapChange(InFront(layer), layer->gameObject(),
                               layer->info.layerType == static_cast<int32_t>(LayerType::UNLOCK));
  co_return;
}

engine::Routine PuzzleCtrl::CoChangeDustLayer(DurationCallback report) {
  const LayerList dustmen = grid ? grid->GetDustLayers() : LayerList{};
  bool moved = false;
  for (LayerHandler* dust : dustmen) {
    // Asked again for every dustman: the one before may have taken a cell or freed one.
    PointList targets = grid->GetVaildDustManPoints();
    if (targets.empty()) continue;
    LayerHandler* target = grid->layers[PickOne(targets)].get();
    if (!target) continue;
    engine::StartRoutine(this, CoChangeDustAnimation(dust, target));
    moved = true;
  }
  if (!moved) {
    report(0);
    co_return;
  }
  report(kDustTime);
  co_await engine::WaitSeconds(kDustTime);
}

engine::Routine PuzzleCtrl::CoChangeDustAnimation(LayerHandler* dust, LayerHandler* normalLayer) {
  if (!dust || !normalLayer) co_return;
  const engine::Vec3 from = InFront(dust);
  const engine::Vec3 to = InFront(normalLayer);
  dust->info.layerType = static_cast<int32_t>(LayerType::NONE);
  dust->SetData(Data::LayerInfo(dust->info), dust->sinkerDirection);
  // Taken now, drawn when the dust arrives: the next dustman of this turn must not pick it.
  normalLayer->info.layerType = static_cast<int32_t>(LayerType::DUSTMAN);
  BlockAnimation::DustChange(from, to);
  const engine::Ref<LayerHandler> target(normalLayer);
  co_await engine::WaitSeconds(kDustMoveTime);
  if (LayerHandler* t = target.get()) t->SetData(Data::LayerInfo(t->info), t->sinkerDirection);
}

engine::Routine PuzzleCtrl::CoChangeMirror(DurationCallback report) {
  const BlockList flipped = grid ? grid->ChangeMirror() : BlockList{};
  if (!flipped.empty()) {
    TLSoundHelper::Play("trap", false, 1);
    report(kMirrorTime);
  } else {
    report(0);
  }
  for (BlockHandler* mirror : flipped)
    BlockAnimation::MirrorChange(InFront(mirror), mirror->gameObject(),
                                 IsBlocker(mirror->info, BlockBlocker::MIRROROFF));
  co_return;
}

engine::Routine PuzzleCtrl::CoChangeCobra(DurationCallback report) {
  if (!grid) co_return;
  const BlockList cobras = grid->GetCobra();
  // A level whose cobra difficulty names no table has nothing to turn a jewel into; the
  // cobras keep counting but bite nothing rather than leave a block of no kind behind.
  const auto cobraType = static_cast<CobraType>(currentLevel ? currentLevel->cobraType : 0);
  const bool canBite = !CobraLogic::Table(cobraType).empty();
  if (!canBite && !cobras.empty())
    Debugger::LogError("PuzzleCtrl.CoChangeCobra : level " + std::to_string(currentLevel ? currentLevel->stage : -1) +
                       " has the unknown cobra difficulty " + std::to_string(static_cast<int>(cobraType)) +
                       "; its cobras bite nothing");
  bool bit = false;
  for (BlockHandler* cobra : cobras) {
    --cobra->info.blockLife;
    if (cobra->info.blockLife >= 0) continue;
    if (canBite) {
      BlockList jewels = grid->GetNormalBlock();
      if (!jewels.empty()) {
        engine::StartRoutine(this, CoChangeCobraAnimation(cobra, PickOne(jewels)));
        bit = true;
      }
    }
    cobra->info.blockLife = 2;
    BlockAnimation::BroochCrash(InFront(cobra), false);
  }
  for (BlockHandler* cobra : cobras)
    grid->CreateBlock(cobra->parent.get(), cobra->point, cobra->info, cobra->rate, false);
  if (!bit) {
    report(0);
    co_return;
  }
  report(kCobraTime);
  TLSoundHelper::Play("cobra", false, 1);
  co_await engine::WaitSeconds(kCobraTime);
  TLSoundHelper::Play("cobra_2", false, 1);
}

engine::Routine PuzzleCtrl::CoChangeCobraAnimation(BlockHandler* cobra, BlockHandler* normalBlock) {
  if (!cobra || !normalBlock || !currentLevel) co_return;
  const Data::BlockInfo drawn = CobraLogic::GetCobraBlockInfo(static_cast<CobraType>(currentLevel->cobraType));
  if (drawn.blockType == static_cast<int32_t>(BlockType::NONE)) co_return;
  // The jewel takes its new kind now, so the next cobra of this turn passes it over.
  normalBlock->info.blockType = drawn.blockType;
  normalBlock->info.blockColor = drawn.blockColor;
  normalBlock->info.detailType = drawn.detailType;
  normalBlock->info.blockLife = drawn.blockLife;
  BlockAnimation::BonusTime(cobra->transform().position(), normalBlock->transform().position());
  const engine::Ref<BlockHandler> bitten(normalBlock);
  co_await engine::WaitSeconds(kCobraTime);
  BlockHandler* b = bitten.get();
  if (!BlockGrid::IsExtantBlock(b) || !grid) co_return;
  const Point cell = b->point;
  grid->CreateBlock(gameObject(), cell, b->info, currentRate, false);
  if (BlockHandler* now = grid->blocks[cell].get()) {
    now->action = BlockAction::NONACTION;
    BlockAnimation::BroochCrash(InFront(now), false);
  }
}

}  // namespace board
