// Which groups a hint may show, whether a move exists, and the reshuffle.
#include <array>

#include "src/board/core/BlockKind.h"
#include "src/board/model/BlockGrid.h"

namespace board {
namespace {

// Cells of one mask split by a value of each cell (a colour, a life), in first-seen order.
template <class Value>
struct Classes {
  static constexpr int32_t kMax = 16;
  std::array<int32_t, kMax> values{};
  std::array<CellMask, kMax> masks{};
  int32_t count = 0;
  CellMask overflow = 0;  // cells of values past the first kMax; rare, checked one by one

  void Add(int32_t bit, Value v) {
    for (int32_t i = 0; i < count; ++i)
      if (values[static_cast<size_t>(i)] == v) {
        masks[static_cast<size_t>(i)] |= CellMask{1} << bit;
        return;
      }
    if (count == kMax) {
      overflow |= CellMask{1} << bit;
      return;
    }
    values[static_cast<size_t>(count)] = v;
    masks[static_cast<size_t>(count++)] = CellMask{1} << bit;
  }
};

template <class ValueOf>
bool AnyTouchingPairOfEqualValue(const CellMaskLayout& layout, CellMask cells, ValueOf valueOf) {
  Classes<int32_t> classes;
  for (CellMask m = cells; m != 0; m &= m - 1) {
    const int32_t bit = LowestBit(m);
    classes.Add(bit, valueOf(bit));
  }
  for (int32_t i = 0; i < classes.count; ++i)
    if (layout.HasTouchingPair(classes.masks[static_cast<size_t>(i)])) return true;
  // Past sixteen distinct values, compare each overflow cell with its neighbours.
  for (CellMask m = classes.overflow; m != 0; m &= m - 1) {
    const int32_t bit = LowestBit(m);
    const CellMask around = layout.Neighbours(CellMask{1} << bit) & cells;
    for (CellMask n = around; n != 0; n &= n - 1)
      if (valueOf(LowestBit(n)) == valueOf(bit)) return true;
  }
  return false;
}

// The colours a reshuffled jewel can take with these weights, as bits by colour value: a
// draw r in [1, sum] picks the first weight whose running total reaches r; weights that
// sum to nothing leave the colour RANDOM.
uint64_t ReachableColours(const std::vector<int32_t>& rate) {
  int64_t sum = 0;
  for (int32_t w : rate) sum += w;
  if (sum <= 0) return uint64_t{1} << static_cast<int32_t>(BlockColor::RANDOM);
  uint64_t out = 0;
  int64_t running = 0;
  int64_t highest = 0;  // every r up to this is taken by an earlier weight
  for (size_t i = 0; i < rate.size() && i < 63; ++i) {
    running += rate[i];
    const int64_t top = running < sum ? running : sum;
    if (top > highest) {
      out |= uint64_t{1} << (i + 1);
      highest = top;
    }
  }
  return out;
}

}  // namespace

std::vector<BlockList> BlockGrid::GetHintLists() {
  Scan scan;
  ReadCells(scan);
  std::vector<BlockList> out;
  CellMask visited = 0;
  const CellMask freeItems = scan.item & scan.free;
  const CellMask freeBlocks = scan.extant & scan.free;
  CellOrder order;
  for (CellMask m = freeBlocks; m != 0; m &= m - 1) {
    const int32_t seed = LowestBit(m);
    if (Has(visited, seed)) continue;
    const Cell& c = scan.cells[static_cast<size_t>(seed)];
    int32_t n = 0;
    bool keepAlone = false;
    switch (static_cast<BlockType>(c.blockType)) {
      case BlockType::NORMAL:
        n = FillFrom(
            layout_, seed,
            [&](int32_t bit, int32_t, int32_t) {
              return Has(scan.touch, bit) && scan.cells[static_cast<size_t>(bit)].blockColor == c.blockColor;
            },
            order);
        break;
      case BlockType::ITEM:
        n = FillFrom(layout_, seed, [&](int32_t bit, int32_t, int32_t) { return Has(freeItems, bit); }, order);
        keepAlone = true;  // a lone item is a move of its own
        break;
      case BlockType::COMBINATION:
        n = FillFrom(
            layout_, seed,
            [&](int32_t bit, int32_t, int32_t) {
              const Cell& o = scan.cells[static_cast<size_t>(bit)];
              return Has(freeBlocks, bit) && o.blockType == c.blockType && o.detailType == c.detailType &&
                     o.blockLife == c.blockLife;
            },
            order);
        break;
      default:
        continue;
    }
    if (n < 2 && !keepAlone) continue;
    BlockList group;
    group.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
      const int32_t bit = order[static_cast<size_t>(i)];
      visited |= CellMask{1} << bit;
      group.push_back(scan.cells[static_cast<size_t>(bit)].view);
    }
    out.push_back(std::move(group));
  }
  return out;
}

void BlockGrid::StartHintAnimation(const BlockList& hintList) {
  currentHintBlocks.clear();
  for (BlockHandler* b : hintList) {
    currentHintBlocks.emplace_back(b);
    if (b) b->StartHintAnimation();
  }
}

void BlockGrid::StopHintAnimation() {
  for (const auto& b : currentHintBlocks)
    if (BlockHandler* view = b.get()) view->StopHintAnimation();
}

bool BlockGrid::CheckVaild() {
  Scan scan;
  ReadCells(scan);
  if ((scan.item & scan.free) != 0) return true;
  const auto colourOf = [&](int32_t bit) { return scan.cells[static_cast<size_t>(bit)].blockColor; };
  if (AnyTouchingPairOfEqualValue(layout_, scan.touch, colourOf)) return true;
  const auto lifeOf = [&](int32_t bit) { return scan.cells[static_cast<size_t>(bit)].blockLife; };
  return AnyTouchingPairOfEqualValue(layout_, scan.chest, lifeOf);
}

bool BlockGrid::IsGameOverMap() {
  Scan scan;
  ReadCells(scan);
  if (scan.item != 0) return false;
  if (layout_.HasTouchingPair(scan.touch)) return false;
  return !layout_.HasTouchingPair(scan.chest);
}

void BlockGrid::ResetBlock() {
  for (int32_t x = 0; x < rows; ++x)
    for (int32_t y = 0; y < cols; ++y) {
      BlockHandler* b = ExtantAt(x, y);
      if (!b || TypeOf(b->info) != BlockType::NORMAL || !IsFreeCell(x, y)) continue;
      b->info.blockColor = static_cast<int32_t>(BlockColor::RANDOM);
      Refresh(b);
    }
}

bool BlockGrid::CanResetBlockMakeMove() {
  if (CheckVaild()) return true;
  Scan scan;
  ReadCells(scan);
  // Chests and free items are not touched by a reshuffle: CheckVaild has judged them.
  // What is left is whether two touching playable blocks can come out of one the same.
  std::array<uint64_t, CellMaskLayout::kMaxCells> reachable{};
  std::array<bool, CellMaskLayout::kMaxCells> recoloured{};
  for (CellMask m = scan.touch; m != 0; m &= m - 1) {
    const auto bit = static_cast<size_t>(LowestBit(m));
    const Cell& c = scan.cells[bit];
    recoloured[bit] = static_cast<BlockType>(c.blockType) == BlockType::NORMAL;
    if (recoloured[bit]) reachable[bit] = ReachableColours(c.view->rate);
  }
  const auto canMatch = [&](size_t a, size_t b) {
    if (recoloured[a] && recoloured[b]) return (reachable[a] & reachable[b]) != 0;
    if (!recoloured[a] && !recoloured[b]) return scan.cells[a].blockColor == scan.cells[b].blockColor;
    const size_t fixed = recoloured[a] ? b : a;
    const size_t other = recoloured[a] ? a : b;
    const int32_t colour = scan.cells[fixed].blockColor;
    return colour >= 0 && colour < 64 && ((reachable[other] >> colour) & 1) != 0;
  };
  const CellMask up = scan.touch & (scan.touch >> 1) & layout_.notTop;
  for (CellMask m = up; m != 0; m &= m - 1) {
    const auto bit = static_cast<size_t>(LowestBit(m));
    if (canMatch(bit, bit + 1)) return true;
  }
  const CellMask right = scan.touch & (scan.touch >> layout_.height);
  for (CellMask m = right; m != 0; m &= m - 1) {
    const auto bit = static_cast<size_t>(LowestBit(m));
    if (canMatch(bit, bit + static_cast<size_t>(layout_.height))) return true;
  }
  return false;
}

}  // namespace board
