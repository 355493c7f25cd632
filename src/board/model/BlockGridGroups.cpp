// Tap groups, side hits, item blasts, item merges and the preview of what a tap makes.
#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "src/board/core/BlockKind.h"
#include "src/board/model/BlockGrid.h"

namespace board {
namespace {

LayerType LayerOf(const LayerHandler* layer) {
  return layer ? static_cast<LayerType>(layer->info.layerType) : LayerType::EMPTY;
}

bool Listed(const BlockList& list, const BlockHandler* b) { return std::find(list.begin(), list.end(), b) != list.end(); }

// Whether a neighbour of a cleared group takes a side hit, after the skips. `same` says
// it has the colour of the group member beside it.
bool TakesSideHit(const Data::BlockInfo& info, bool caged, bool same) {
  switch (TypeOf(info)) {
    case BlockType::NORMAL: case BlockType::SINKER: case BlockType::WATER: case BlockType::COMBINATION:
    case BlockType::EMPTYWATER:
      return caged && same;
    case BlockType::BLOCKER:
      break;
    default:
      return false;
  }
  switch (BlockerOf(info)) {
    case BlockBlocker::MAGICBALL: case BlockBlocker::STONESLAB: case BlockBlocker::BROOCH: case BlockBlocker::SHELL:
    case BlockBlocker::HARP: case BlockBlocker::MIRROROFF:
      return !caged;
    case BlockBlocker::ICE: case BlockBlocker::CRYSTAL: case BlockBlocker::CRYSTALNEIGHBOR: case BlockBlocker::POUCH:
      return true;
    case BlockBlocker::MAGICPOT: case BlockBlocker::COLORSTONESLAB: case BlockBlocker::BUTTERFLY:
      return !caged && same;
    case BlockBlocker::QUARTZ:
      return !caged && (same || static_cast<BlockColor>(info.blockColor) == BlockColor::RANDOM);
    case BlockBlocker::LAMP: case BlockBlocker::CHAMELEON: case BlockBlocker::COBRA:
      return caged && same;
    case BlockBlocker::TIMEBOMB: case BlockBlocker::MIRRORON:
      return false;
  }
  return false;
}

}  // namespace

bool BlockGrid::IsVaildNormalTouchBlock(const Data::BlockInfo& info) {
  switch (TypeOf(info)) {
    case BlockType::NORMAL: case BlockType::WATER:
      return true;
    case BlockType::BLOCKER:
      return BlockerJoinsGroups(BlockerOf(info));
    default:
      return false;
  }
}

bool BlockGrid::IsVaildCombinationTouchBlock(const Data::BlockInfo& info) {
  return TypeOf(info) == BlockType::COMBINATION &&
         static_cast<BlockCombination>(info.detailType) == BlockCombination::TREASURECHEST;
}

bool BlockGrid::IsVaildItemCrushBlock(Point point) const {
  if (!InGrid(point)) {
    ReportCellOutOfRange("BlockGrid.IsVaildItemCrushBlock", point.x, point.y, rows, cols);
    return false;
  }
  switch (LayerOf(LayerAt(point.x, point.y))) {
    case LayerType::CAGE: return true;
    case LayerType::LOCK: case LayerType::DUSTMAN: return false;
    default: break;
  }
  const BlockHandler* b = blocks.At(point.x, point.y).get();
  if (!b) return false;
  switch (TypeOf(b->info)) {
    case BlockType::SINKER: return false;
    case BlockType::BLOCKER: return BlockerTakesItemHit(BlockerOf(b->info), b->info.blockLife);
    default: return true;
  }
}

PointList BlockGrid::GetNeighborPoints(Point point) const {
  PointList out;
  const Point around[4] = {{point.x - 1, point.y}, {point.x + 1, point.y}, {point.x, point.y - 1}, {point.x, point.y + 1}};
  for (const Point& p : around)
    if (InGrid(p)) out.push_back(p);
  return out;
}

BlockList BlockGrid::NormalMatch(BlockHandler* block) {
  if (!block) return {};
  if (!InGrid(block->point)) {
    ReportCellOutOfRange("BlockGrid.NormalMatch", block->point.x, block->point.y, rows, cols);
    return {block};
  }
  // A tap asks this of every neighbour of every member, so each cell is read at most once
  // (whether it joins cannot change during the fill) and straight from the grids' storage,
  // which runs column after column as the mask bits do.
  const int32_t color = block->info.blockColor;
  const int32_t h = layout_.height;
  const int32_t lastColumn = (layout_.width - 1) * h;
  const engine::Ref<BlockHandler>* blockCells = blocks.data();
  const engine::Ref<LayerHandler>* layerCells = layers.data();
  const int32_t seed = layout_.Bit(block->point.x, block->point.y);
  // Two 64-bit words: a bit of one is cheaper to test and set than one of a 128-bit word.
  uint64_t seen[2] = {0, 0};
  seen[seed >> 6] = uint64_t{1} << (seed & 63);
  CellOrder order;
  std::array<BlockHandler*, CellMaskLayout::kMaxCells> members;
  order[0] = static_cast<uint8_t>(seed);
  members[0] = block;
  int32_t n = 1;
  auto visit = [&](int32_t bit) {
    uint64_t& word = seen[bit >> 6];
    const uint64_t one = uint64_t{1} << (bit & 63);
    if ((word & one) != 0) return;
    word |= one;
    BlockHandler* b = blockCells[bit].get();
    if (!IsExtantBlock(b) || b->info.blockColor != color || !IsVaildNormalTouchBlock(b->info)) return;
    const LayerHandler* layer = layerCells[bit].get();
    if (!layer || IsCoveringLayer(static_cast<LayerType>(layer->info.layerType))) return;
    order[static_cast<size_t>(n)] = static_cast<uint8_t>(bit);
    members[static_cast<size_t>(n)] = b;
    ++n;
  };
  for (int32_t i = 0; i < n; ++i) {
    const int32_t bit = order[static_cast<size_t>(i)];
    const int32_t y = layout_.yOf[static_cast<size_t>(bit)];
    if (bit >= h) visit(bit - h);
    if (bit < lastColumn) visit(bit + h);
    if (y > 0) visit(bit - 1);
    if (y < h - 1) visit(bit + 1);
  }
  return BlockList(members.begin(), members.begin() + n);
}

BlockList BlockGrid::CombinationMatch(BlockHandler* block) {
  if (!block) return {};
  if (!InGrid(block->point)) {
    ReportCellOutOfRange("BlockGrid.CombinationMatch", block->point.x, block->point.y, rows, cols);
    return {block};
  }
  const Data::BlockInfo seed = block->info;
  CellOrder order;
  const int32_t n = FillFrom(
      layout_, layout_.Bit(block->point.x, block->point.y),
      [&](int32_t, int32_t x, int32_t y) {
        const BlockHandler* b = ExtantAt(x, y);
        return b && IsFreeCell(x, y) && b->info.blockType == seed.blockType && b->info.detailType == seed.detailType &&
               b->info.blockLife == seed.blockLife;
      },
      order);
  BlockList out{block};
  for (int32_t i = 1; i < n; ++i) {
    const int32_t bit = order[static_cast<size_t>(i)];
    out.push_back(blocks.At(layout_.xOf[static_cast<size_t>(bit)], layout_.yOf[static_cast<size_t>(bit)]).get());
  }
  return out;
}

bool BlockGrid::IsVaildMatchCageSide(const BlockHandler* block, const LayerHandler* layer) {
  if (LayerOf(layer) != LayerType::CAGE) return true;
  if (!block || TypeOf(block->info) != BlockType::BLOCKER) return true;
  const int32_t kind = block->info.detailType;
  if (kind < 0 || kind > 17) return true;
  // LAMP, ICE, CHAMELEON, CRYSTAL, CRYSTALNEIGHBOR and POUCH still feel a hit through bars.
  return ((0x168C >> kind) & 1) != 0;
}

BlockList BlockGrid::MatchSide(const BlockList& matchblocks) {
  BlockList out;
  if (matchblocks.size() < 2) return out;
  for (const BlockHandler* member : matchblocks) {
    if (!member) continue;
    for (const Point& p : GetNeighborPoints(member->point)) {
      BlockHandler* b = blocks.At(p.x, p.y).get();
      const LayerHandler* layer = LayerAt(p.x, p.y);
      const bool extant = IsExtantBlock(b);
      if (extant && TypeOf(b->info) == BlockType::ITEM) continue;
      const LayerType layerType = LayerOf(layer);
      if (layerType == LayerType::LOCK || layerType == LayerType::DUSTMAN) continue;
      if (!extant) continue;
      if (Listed(out, b)) continue;
      if (!IsVaildMatchCageSide(b, layer)) continue;
      const bool same = b->info.blockColor == member->info.blockColor;
      if (TakesSideHit(b->info, layerType == LayerType::CAGE, same)) out.push_back(b);
    }
  }
  return out;
}

// ---- item blasts ----

void BlockGrid::AddBlastTarget(BlockList& list, const BlockHandler* item, int32_t x, int32_t y) const {
  if (x < 0 || x >= rows || y < 0 || y >= cols) return;
  BlockHandler* b = ExtantAt(x, y);
  if (b && b != item && IsVaildItemCrushBlock({x, y})) list.push_back(b);
}

namespace {
// Every blast starts with its item; a misplaced item blasts nothing more.
bool StartBlast(BlockList& list, BlockHandler* block, bool inGrid, const char* what, int32_t rows, int32_t cols) {
  if (!block) return false;
  list.push_back(block);
  if (!inGrid) ReportCellOutOfRange(what, block->point.x, block->point.y, rows, cols);
  return inGrid;
}
}  // namespace

BlockList BlockGrid::ColMatch(BlockHandler* block) {
  BlockList out;
  if (!StartBlast(out, block, block && InGrid(block->point), "BlockGrid.ColMatch", rows, cols)) return out;
  for (int32_t y = 0; y < cols; ++y) AddBlastTarget(out, block, block->point.x, y);
  return out;
}

BlockList BlockGrid::RowMatch(BlockHandler* block) {
  BlockList out;
  if (!StartBlast(out, block, block && InGrid(block->point), "BlockGrid.RowMatch", rows, cols)) return out;
  for (int32_t x = 0; x < rows; ++x) AddBlastTarget(out, block, x, block->point.y);
  return out;
}

BlockList BlockGrid::BombMatch(BlockHandler* block) {
  BlockList out;
  if (!StartBlast(out, block, block && InGrid(block->point), "BlockGrid.BombMatch", rows, cols)) return out;
  for (int32_t dx = -1; dx <= 1; ++dx)
    for (int32_t dy = -1; dy <= 1; ++dy) AddBlastTarget(out, block, block->point.x + dx, block->point.y + dy);
  return out;
}

BlockList BlockGrid::ColourBlast(BlockHandler* block, bool withItem) {
  BlockList out;
  if (withItem && block) out.push_back(block);
  const int32_t color = block ? block->info.blockColor : 0;
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y) {
      BlockHandler* b = ExtantAt(x, y);
      if (!b || b == block || b->info.blockColor != color || !IsVaildNormalTouchBlock(b->info)) continue;
      if (IsVaildItemCrushBlock({x, y})) out.push_back(b);
    }
  return out;
}

BlockList BlockGrid::PopMatch(BlockHandler* block) {
  if (!block) return {};
  return ColourBlast(block, true);
}

BlockList BlockGrid::ColrowMatch(BlockHandler* block) {
  BlockList out;
  if (!StartBlast(out, block, block && InGrid(block->point), "BlockGrid.ColrowMatch", rows, cols)) return out;
  for (int32_t y = 0; y < cols; ++y) AddBlastTarget(out, block, block->point.x, y);
  for (int32_t x = 0; x < rows; ++x) AddBlastTarget(out, block, x, block->point.y);
  return out;
}

BlockList BlockGrid::BigcolrowMatch(BlockHandler* block) {
  BlockList out;
  if (!StartBlast(out, block, block && InGrid(block->point), "BlockGrid.BigcolrowMatch", rows, cols)) return out;
  for (int32_t d = -1; d <= 1; ++d) {
    const int32_t x = block->point.x + d;
    if (x >= 0 && x < rows)
      for (int32_t y = 0; y < cols; ++y) AddBlastTarget(out, block, x, y);
    const int32_t y = block->point.y + d;
    if (y >= 0 && y < cols)
      for (int32_t xx = 0; xx < rows; ++xx) AddBlastTarget(out, block, xx, y);
  }
  return out;
}

BlockList BlockGrid::BigbombMatch(BlockHandler* block) {
  BlockList out;
  if (!StartBlast(out, block, block && InGrid(block->point), "BlockGrid.BigbombMatch", rows, cols)) return out;
  for (int32_t dx = -2; dx <= 2; ++dx)
    for (int32_t dy = -2; dy <= 2; ++dy) AddBlastTarget(out, block, block->point.x + dx, block->point.y + dy);
  return out;
}

BlockList BlockGrid::ConvertingBlast(BlockHandler* block, bool toBomb) {
  if (!block) return {};
  BlockList out = ColourBlast(block, true);
  for (size_t i = 1; i < out.size(); ++i) {
    BlockHandler* target = out[i];
    target->info.blockType = static_cast<int32_t>(BlockType::ITEM);
    BlockItem kind = BlockItem::BOMB;
    if (!toBomb) kind = engine::Random::Range(0, 2) == 1 ? BlockItem::ROW : BlockItem::COL;
    target->info.detailType = static_cast<int32_t>(kind);
    Refresh(target);
  }
  return out;
}

BlockList BlockGrid::ExtendcolrowMatch(BlockHandler* block) { return ConvertingBlast(block, false); }
BlockList BlockGrid::ExtendbombMatch(BlockHandler* block) { return ConvertingBlast(block, true); }

BlockList BlockGrid::BigpopMatch(BlockHandler* block) {
  BlockList out;
  if (!block) return out;
  out.push_back(block);
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y) AddBlastTarget(out, block, x, y);
  return out;
}

BlockList BlockGrid::GetItemMatchBlock(BlockHandler* block) {
  if (!block) return {};
  switch (ItemOf(block->info)) {
    case BlockItem::COL: return ColMatch(block);
    case BlockItem::ROW: return RowMatch(block);
    case BlockItem::BOMB: return BombMatch(block);
    case BlockItem::POP: return PopMatch(block);
    case BlockItem::COLROW: return ColrowMatch(block);
    case BlockItem::BIGCOLROW: return BigcolrowMatch(block);
    case BlockItem::BIGBOMB: return BigbombMatch(block);
    case BlockItem::EXTENDCOLROW: return ExtendcolrowMatch(block);
    case BlockItem::EXTENDBOMB: return ExtendbombMatch(block);
    case BlockItem::BIGPOP: return BigpopMatch(block);
    case BlockItem::NONE: break;
  }
  return {};
}

BlockList BlockGrid::GetUseItemMatchBlock(BlockHandler* block, UseItem useItem) {
  if (!block) return {};
  switch (useItem) {
    case UseItem::DRILL: return {block};
    case UseItem::COL: return ColMatch(block);
    case UseItem::ROW: return RowMatch(block);
    case UseItem::POP: return PopMatch(block);
    default: return {};
  }
}

BlockList BlockGrid::GetPopTargetBlockLists(const Data::BlockInfo& info) {
  BlockList out;
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y) {
      BlockHandler* b = ExtantAt(x, y);
      if (b && b->info.blockColor == info.blockColor && IsVaildNormalTouchBlock(b->info) && IsVaildItemCrushBlock({x, y}))
        out.push_back(b);
    }
  return out;
}

// ---- merges and previews ----

BlockList BlockGrid::GetItemCompose(BlockHandler* block, bool isChangeState) {
  if (!block) return {};
  if (!InGrid(block->point)) {
    ReportCellOutOfRange("BlockGrid.GetItemCompose", block->point.x, block->point.y, rows, cols);
    return {block};
  }
  CellOrder order;
  const int32_t n = FillFrom(
      layout_, layout_.Bit(block->point.x, block->point.y),
      [&](int32_t, int32_t x, int32_t y) {
        const BlockHandler* b = ExtantAt(x, y);
        return b && TypeOf(b->info) == BlockType::ITEM && IsFreeCell(x, y);
      },
      order);
  BlockList out{block};
  for (int32_t i = 1; i < n; ++i) {
    const int32_t bit = order[static_cast<size_t>(i)];
    out.push_back(blocks.At(layout_.xOf[static_cast<size_t>(bit)], layout_.yOf[static_cast<size_t>(bit)]).get());
  }
  if (out.size() < 2 || !isChangeState) return out;

  int32_t pops = 0, bombs = 0, rockets = 0;
  const BlockHandler* firstPop = nullptr;
  for (const BlockHandler* b : out) {
    switch (ItemOf(b->info)) {
      case BlockItem::POP:
        if (!firstPop) firstPop = b;
        ++pops;
        break;
      case BlockItem::BOMB: ++bombs; break;
      case BlockItem::COL: case BlockItem::ROW: ++rockets; break;
      default: break;
    }
  }
  BlockItem merged = BlockItem::NONE;
  if (pops >= 2) merged = BlockItem::BIGPOP;
  else if (pops == 1 && bombs >= 1) merged = BlockItem::EXTENDBOMB;
  else if (pops == 1 && rockets >= 1) merged = BlockItem::EXTENDCOLROW;
  else if (pops == 0 && bombs >= 2) merged = BlockItem::BIGBOMB;
  else if (pops == 0 && bombs == 1 && rockets >= 1) merged = BlockItem::BIGCOLROW;
  else if (pops == 0 && bombs == 0 && rockets >= 2) merged = BlockItem::COLROW;
  if (merged == BlockItem::NONE) return out;
  const int32_t popColor = firstPop ? firstPop->info.blockColor : block->info.blockColor;
  block->info.detailType = static_cast<int32_t>(merged);
  if (pops >= 1) block->info.blockColor = popColor;
  return out;
}

void BlockGrid::SetBlockState() {
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y) {
      BlockHandler* b = ExtantAt(x, y);
      if (!b || b->statusChange != BlockStatusChange::NONE) continue;
      const bool free = IsFreeCell(x, y);
      const BlockType type = TypeOf(b->info);
      if (type == BlockType::NORMAL && free) {
        const BlockList group = NormalMatch(b);
        const size_t n = group.size();
        const BlockItem state = n >= 9 ? BlockItem::POP : n >= 7 ? BlockItem::BOMB : n >= 5 ? BlockItem::COL : BlockItem::NONE;
        for (BlockHandler* member : group) member->SetState(state);
      } else if (type == BlockType::ITEM && free) {
        const BlockList group = GetItemCompose(b, false);
        if (group.size() >= 2)
          for (BlockHandler* member : group) member->SetState(BlockItem::COLROW);
        else
          b->SetState(BlockItem::NONE);
      } else {
        b->SetState(BlockItem::NONE);
      }
    }
  InitStateOfExtant();
}

}  // namespace board
