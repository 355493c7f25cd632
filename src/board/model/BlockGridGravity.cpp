// Where blocks fall after a clear, and which sinkers stand on their exit.
#include "src/board/model/BlockGrid.h"

namespace board {
namespace {

bool IsCaged(const LayerHandler* layer) {
  return layer && static_cast<LayerType>(layer->info.layerType) == LayerType::CAGE;
}

bool IsSinkerOf(const BlockHandler* b, bool down) {
  if (!b || static_cast<BlockType>(b->info.blockType) != BlockType::SINKER) return false;
  switch (static_cast<BlockSinker>(b->info.detailType)) {
    case BlockSinker::CROWN_DOWN: case BlockSinker::KEY_DOWN: case BlockSinker::PENDANT_DOWN:
    case BlockSinker::RING_DOWN:
      return down;
    case BlockSinker::CROWN_UP: case BlockSinker::KEY_UP: case BlockSinker::PENDANT_UP: case BlockSinker::RING_UP:
      return !down;
  }
  return false;
}

}  // namespace

bool BlockGrid::IsFixedBlock(const BlockHandler* checkBlock) {
  return checkBlock && !BlockerFalls(static_cast<BlockBlocker>(checkBlock->info.detailType));
}

void BlockGrid::SetMoveBlockPoint() {
  for (int32_t x = 0; x < rows; ++x) {
    // Blocks nearer the exit side settle first, so those behind them land on top.
    for (int32_t y = 0; y < cols; ++y) {
      BlockHandler* b = ExtantAt(x, y);
      if (b && directions.At(x, y) == DirectionType::DOWN) SetMovePoint(b);
    }
    for (int32_t y = cols - 1; y >= 0; --y) {
      BlockHandler* b = ExtantAt(x, y);
      if (b && directions.At(x, y) == DirectionType::UP) SetMovePoint(b);
    }
  }
}

void BlockGrid::SetMovePoint(BlockHandler* block) {
  if (!block) return;
  const int32_t x = block->point.x;
  const int32_t y = block->point.y;
  if (!InGrid(block->point)) {
    ReportCellOutOfRange("BlockGrid.SetMovePoint", x, y, rows, cols);
    return;
  }
  if (static_cast<BlockType>(block->info.blockType) == BlockType::BLOCKER && IsFixedBlock(block)) return;
  if (IsCaged(LayerAt(x, y))) return;
  const DirectionType d = directions.At(x, y);
  const int32_t step = d == DirectionType::DOWN ? -1 : 1;
  for (int32_t r = y + step; r >= 0 && r < cols; r += step) {
    if (directions.At(x, r) != d) break;
    const BlockHandler* there = ExtantAt(x, r);
    if (there && static_cast<BlockType>(there->info.blockType) == BlockType::BLOCKER && IsFixedBlock(there)) break;
    const LayerHandler* layer = LayerAt(x, r);
    if (IsCaged(layer)) break;
    if (there) continue;   // already settled: fall past it
    if (!layer) continue;  // a hole in the board
    // A free landing place (a view on its way out counts as empty and is replaced).
    if (InGrid(block->movePoint) && blocks[block->movePoint] == block) blocks[block->movePoint].reset();
    block->movePoint = {x, r};
    blocks.At(x, r) = block;
  }
}

int32_t BlockGrid::GetFinalY(int32_t x, DirectionType type) const {
  if (x < 0 || x >= rows) {
    ReportCellOutOfRange("BlockGrid.GetFinalY", x, 0, rows, cols);
    return 0;
  }
  if (type == DirectionType::DOWN) {
    for (int32_t y = 0; y < cols; ++y)
      if (LayerAt(x, y)) return y;
  } else {
    for (int32_t y = cols - 1; y >= 0; --y)
      if (LayerAt(x, y)) return y;
  }
  return 0;
}

BlockList BlockGrid::GetFinalSinker() const {
  BlockList out;
  for (int32_t x = 0; x < rows; ++x) {
    const int32_t low = GetFinalY(x, DirectionType::DOWN);
    const int32_t high = GetFinalY(x, DirectionType::UP);
    BlockHandler* atLow = ExtantAt(x, low);
    BlockHandler* atHigh = ExtantAt(x, high);
    if (IsSinkerOf(atLow, true) && !IsCaged(LayerAt(x, low)))
      out.push_back(atLow);
    else if (IsSinkerOf(atHigh, false) && !IsCaged(LayerAt(x, high)))
      out.push_back(atHigh);
  }
  return out;
}

}  // namespace board
