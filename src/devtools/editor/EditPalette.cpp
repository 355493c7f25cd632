#include "src/devtools/editor/EditPalette.h"

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "src/board/core/BoardTypes.h"
#include "src/devtools/editor/EditCtrl.h"

namespace devtools {

using board::BlockBlocker;
using board::BlockColor;
using board::BlockItem;
using board::BlockSinker;
using board::BlockType;
using board::DirectionType;
using board::LayerType;

namespace {

constexpr int32_t kKept = -1;  // the colour the previous block selection left

// Where a selected block's life comes from: a fixed value or one of the counters.
struct Life {
  int32_t fixed = 0;
  int32_t EditPalette::*counter = nullptr;
};

struct Selection {
  PaletteOp op;
  std::string_view name;
  EditType kind;
  int32_t type = 0;  // layer type, direction, or block type
  int32_t color = 0;
  int32_t detail = 0;
  Life life{};
};

struct Counter {
  PaletteOp plus;
  std::string_view plusName;
  PaletteOp minus;
  std::string_view minusName;
  int32_t EditPalette::*value;
  int32_t min;
  int32_t max;
  PaletteOp selection;
};

template <class E>
constexpr int32_t I(E e) {
  return static_cast<int32_t>(e);
}

#define NF_OP(name) PaletteOp::name, #name

const std::vector<Selection>& Selections() {
  constexpr EditType L = EditType::LAYER, D = EditType::DIRECTION, B = EditType::BLOCK;
  const int32_t normal = I(BlockType::NORMAL), item = I(BlockType::ITEM), sinker = I(BlockType::SINKER),
                blocker = I(BlockType::BLOCKER);
  using P = EditPalette;
  static const std::vector<Selection> table = {
      {NF_OP(OnClickLayerNONE), L, I(LayerType::NONE)},
      {NF_OP(OnClickLayerBUBBLE), L, I(LayerType::BUBBLE)},
      {NF_OP(OnClickLayerCAGE), L, I(LayerType::CAGE)},
      {NF_OP(OnClickLayerLOCK), L, I(LayerType::LOCK)},
      {NF_OP(OnClickLayerUNLOCK), L, I(LayerType::UNLOCK)},
      {NF_OP(OnClickLayerDUSTMAN), L, I(LayerType::DUSTMAN)},
      {NF_OP(OnClickDirectionUP), D, I(DirectionType::UP)},
      {NF_OP(OnClickDirectionDOWN), D, I(DirectionType::DOWN)},
      {NF_OP(OnClickBlockRandom), B, normal, I(BlockColor::RANDOM)},
      {NF_OP(OnClickBlockBlue), B, normal, I(BlockColor::BLUE)},
      {NF_OP(OnClickBlockRed), B, normal, I(BlockColor::RED)},
      {NF_OP(OnClickBlockPink), B, normal, I(BlockColor::PINK)},
      {NF_OP(OnClickBlockYellow), B, normal, I(BlockColor::YELLOW)},
      {NF_OP(OnClickBlockGreen), B, normal, I(BlockColor::GREEN)},
      {NF_OP(OnClickBlockOrange), B, normal, I(BlockColor::ORANGE)},
      {NF_OP(OnClickItemCol), B, item, 0, I(BlockItem::COL)},
      {NF_OP(OnClickItemRow), B, item, 0, I(BlockItem::ROW)},
      {NF_OP(OnClickItemBomb), B, item, 0, I(BlockItem::BOMB)},
      {NF_OP(OnClickItemPop), B, item, kKept, I(BlockItem::POP)},
      {NF_OP(OnClickSinkerCrownDown), B, sinker, 0, I(BlockSinker::CROWN_DOWN)},
      {NF_OP(OnClickSinkerKeyDown), B, sinker, 0, I(BlockSinker::KEY_DOWN)},
      {NF_OP(OnClickSinkerCrownUp), B, sinker, 0, I(BlockSinker::CROWN_UP)},
      {NF_OP(OnClickSinkerKeyUp), B, sinker, 0, I(BlockSinker::KEY_UP)},
      {NF_OP(OnClickSinkerPendantDown), B, sinker, 0, I(BlockSinker::PENDANT_DOWN)},
      {NF_OP(OnClickSinkerRingDown), B, sinker, 0, I(BlockSinker::RING_DOWN)},
      {NF_OP(OnClickSinkerPendantUp), B, sinker, 0, I(BlockSinker::PENDANT_UP)},
      {NF_OP(OnClickSinkerRingUp), B, sinker, 0, I(BlockSinker::RING_UP)},
      {NF_OP(OnClickBlockerMagicBall), B, blocker, 0, I(BlockBlocker::MAGICBALL)},
      {NF_OP(OnClickBlockerMagicPot), B, blocker, kKept, I(BlockBlocker::MAGICPOT)},
      {NF_OP(OnClickBlockerStoneslab), B, blocker, 0, I(BlockBlocker::STONESLAB), {0, &P::stoneslabLife}},
      {NF_OP(OnClickBlockerColorStoneslab), B, blocker, kKept, I(BlockBlocker::COLORSTONESLAB),
       {0, &P::colorStoneslabLife}},
      {NF_OP(OnClickBlockerTimebomb), B, blocker, kKept, I(BlockBlocker::TIMEBOMB), {0, &P::timebombLife}},
      {NF_OP(OnClickLamp), B, blocker, 0, I(BlockBlocker::LAMP), {0, &P::lampLife}},
      {NF_OP(OnClickIce), B, blocker, 0, I(BlockBlocker::ICE)},
      {NF_OP(OnClickWater), B, I(BlockType::WATER), kKept, 0},
      {NF_OP(OnClickEmptyWater), B, I(BlockType::EMPTYWATER), kKept, 0},
      {NF_OP(OnClickBlockerBrooch), B, blocker, kKept, I(BlockBlocker::BROOCH), {0, &P::broochLife}},
      {NF_OP(OnClickBlockerChameleon), B, blocker, kKept, I(BlockBlocker::CHAMELEON)},
      {NF_OP(OnClickBlockerShell), B, blocker, kKept, I(BlockBlocker::SHELL), {0, &P::shellLife}},
      {NF_OP(OnClickCombinationTreasurechest), B, I(BlockType::COMBINATION), kKept,
       I(board::BlockCombination::TREASURECHEST), {0, &P::treasurechestLife}},
      {NF_OP(OnClickCrystal), B, blocker, 0, I(BlockBlocker::CRYSTAL), {9}},
      {NF_OP(OnClickPouch), B, blocker, 0, I(BlockBlocker::POUCH)},
      {NF_OP(OnClickQuartz), B, blocker, 0, I(BlockBlocker::QUARTZ), {1}},
      {NF_OP(OnClickHarp), B, blocker, kKept, I(BlockBlocker::HARP), {0, &P::harpLife}},
      {NF_OP(OnClickBlockerButterfly), B, blocker, kKept, I(BlockBlocker::BUTTERFLY), {0, &P::butterflyLife}},
      {NF_OP(OnClickBlockerMirrorOn), B, blocker, kKept, I(BlockBlocker::MIRRORON)},
      {NF_OP(OnClickBlockerMirrorOff), B, blocker, kKept, I(BlockBlocker::MIRROROFF)},
      {NF_OP(OnClickBlockerCobra), B, blocker, kKept, I(BlockBlocker::COBRA), {0, &P::cobraLife}},
  };
  return table;
}

const std::vector<Counter>& Counters() {
  using P = EditPalette;
  static const std::vector<Counter> table = {
      {NF_OP(OnClickBlockerLampPlus), NF_OP(OnClickBlockerLampMinus), &P::lampLife, 0, 1, PaletteOp::OnClickLamp},
      {NF_OP(OnClickBlockerStoneslabPlus), NF_OP(OnClickBlockerStoneslabMinus), &P::stoneslabLife, 0, 4,
       PaletteOp::OnClickBlockerStoneslab},
      {NF_OP(OnClickBlockerColorStoneslabPlus), NF_OP(OnClickBlockerColorStoneslabMinus), &P::colorStoneslabLife, 0,
       1, PaletteOp::OnClickBlockerColorStoneslab},
      {NF_OP(OnClickBlockerTimebombPlus), NF_OP(OnClickBlockerTimebombMinus), &P::timebombLife, 0, 30,
       PaletteOp::OnClickBlockerTimebomb},
      {NF_OP(OnClickBlockerBroochPlus), NF_OP(OnClickBlockerBroochMinus), &P::broochLife, 3, 4,
       PaletteOp::OnClickBlockerBrooch},
      {NF_OP(OnClickBlockerShellPlus), NF_OP(OnClickBlockerShellMinus), &P::shellLife, 0, 1,
       PaletteOp::OnClickBlockerShell},
      {NF_OP(OnClickCombinationTreasurechestPlus), NF_OP(OnClickCombinationTreasurechestMinus), &P::treasurechestLife,
       0, 1, PaletteOp::OnClickCombinationTreasurechest},
      {NF_OP(OnClickHarpPlus), NF_OP(OnClickHarpMinus), &P::harpLife, 0, 2, PaletteOp::OnClickHarp},
      {NF_OP(OnClickBlockerButterflyPlus), NF_OP(OnClickBlockerButterflyMinus), &P::butterflyLife, 0, 1,
       PaletteOp::OnClickBlockerButterfly},
      {NF_OP(OnClickBlockerCobraPlus), NF_OP(OnClickBlockerCobraMinus), &P::cobraLife, 0, 2,
       PaletteOp::OnClickBlockerCobra},
  };
  return table;
}

#undef NF_OP

const Selection* FindSelection(PaletteOp op) {
  for (const auto& s : Selections())
    if (s.op == op) return &s;
  return nullptr;
}

}  // namespace

void EditPalette::Reset() {
  block = std::make_shared<Data::BlockInfo>();
  layer = std::make_shared<Data::LayerInfo>(I(LayerType::NONE));
  direction = std::make_shared<Data::DirectionInfo>();
  direction->directionType = I(DirectionType::DOWN);
  if (painter) {
    painter->SetLayer(layer);
    painter->SetDirection(direction);
  }
  onSelect.Raise(EditType::BLOCK);
  onSelect.Raise(EditType::LAYER);
  onSelect.Raise(EditType::DIRECTION);
}

bool EditPalette::Apply(PaletteOp op) { return FindSelection(op) ? Select(op) : Step(op); }

bool EditPalette::Apply(std::string_view name) {
  if (auto op = Find(name)) return Apply(*op);
  engine::Console::LogError("EditPalette: no palette operation \"" + std::string(name) + "\"");
  return false;
}

bool EditPalette::Select(PaletteOp op) {
  const Selection& s = *FindSelection(op);
  switch (s.kind) {
    case EditType::LAYER:
      layer->layerType = s.type;
      if (painter) painter->SetLayer(layer);
      break;
    case EditType::DIRECTION:
      direction->directionType = s.type;
      if (painter) painter->SetDirection(direction);
      break;
    case EditType::BLOCK:
      block->blockType = s.type;
      if (s.color != kKept) block->blockColor = s.color;
      block->detailType = s.detail;
      block->blockLife = s.life.counter ? this->*s.life.counter : s.life.fixed;
      if (painter) painter->SetBlock(block);
      break;
  }
  onSelect.Raise(s.kind);
  return true;
}

bool EditPalette::Step(PaletteOp op) {
  for (const Counter& c : Counters()) {
    int32_t& value = this->*c.value;
    if (op == c.plus) {
      if (value >= c.max) return false;
      ++value;
      return Select(c.selection);
    }
    if (op == c.minus) {
      if (value <= c.min) return false;
      --value;
      return Select(c.selection);
    }
  }
  return false;
}

std::string_view EditPalette::Name(PaletteOp op) {
  if (const Selection* s = FindSelection(op)) return s->name;
  for (const Counter& c : Counters()) {
    if (op == c.plus) return c.plusName;
    if (op == c.minus) return c.minusName;
  }
  return {};
}

std::optional<PaletteOp> EditPalette::Find(std::string_view name) {
  for (const auto& s : Selections())
    if (s.name == name) return s.op;
  for (const Counter& c : Counters()) {
    if (c.plusName == name) return c.plus;
    if (c.minusName == name) return c.minus;
  }
  return std::nullopt;
}

}  // namespace devtools
