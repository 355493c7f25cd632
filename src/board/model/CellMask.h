#pragma once
// A whole board as one 128-bit set: cell (x, y) is bit x * height + y, one column of
// `height` bits after another. Shifting by 1 moves a set a row, by `height` a column, so
// the board-wide tests are a few word operations.
#include <array>
#include <cstdint>

#include "src/foundation/toolkit/Point.h"

namespace board {

using CellMask = unsigned __int128;

struct CellMaskLayout {
  static constexpr int32_t kMaxCells = 128;

  int32_t width = 0;
  int32_t height = 0;
  CellMask board = 0;      // every cell of the grid
  CellMask notTop = 0;     // cells with a row above them
  CellMask notBottom = 0;  // cells with a row below them
  std::array<uint8_t, kMaxCells> xOf{};
  std::array<uint8_t, kMaxCells> yOf{};

  // Boards of more than 128 cells do not fit; the caller checks `Fits` first.
  static bool Fits(int32_t w, int32_t h) { return w > 0 && h > 0 && w * h <= kMaxCells; }
  static CellMaskLayout Make(int32_t w, int32_t h);

  int32_t Bit(int32_t x, int32_t y) const { return x * height + y; }
  CellMask One(int32_t x, int32_t y) const { return CellMask{1} << Bit(x, y); }
  foundation::Point CellOf(int32_t bit) const { return {bit / height, bit % height}; }

  // Some cell of `m` has an edge neighbour in `m`.
  bool HasTouchingPair(CellMask m) const {
    return ((m & (m >> 1) & notTop) | (m & (m >> height))) != 0;
  }
  // The cells next to some cell of `m` (m itself only where two of its cells touch).
  CellMask Neighbours(CellMask m) const {
    return ((m >> height) | (m << height) | ((m & notTop) << 1) | ((m & notBottom) >> 1)) & board;
  }
};

inline bool Has(CellMask m, int32_t bit) { return ((m >> bit) & 1) != 0; }

// The cells of one group in the order a breadth-first fill from `seedBit` lists them:
// each listed cell in turn offers its neighbours left, right, below and above, and a
// neighbour not yet listed joins when `accept(bit, x, y)` holds. The seed itself is not
// tested. Returns how many cells `order` holds.
using CellOrder = std::array<uint8_t, CellMaskLayout::kMaxCells>;

template <class Accept>
int32_t FillFrom(const CellMaskLayout& layout, int32_t seedBit, Accept&& accept, CellOrder& order) {
  const int32_t h = layout.height;
  CellMask listed = CellMask{1} << seedBit;
  int32_t n = 0;
  order[static_cast<size_t>(n++)] = static_cast<uint8_t>(seedBit);
  auto visit = [&](int32_t bit, int32_t x, int32_t y) {
    if (Has(listed, bit) || !accept(bit, x, y)) return;
    listed |= CellMask{1} << bit;
    order[static_cast<size_t>(n++)] = static_cast<uint8_t>(bit);
  };
  for (int32_t i = 0; i < n; ++i) {
    const int32_t bit = order[static_cast<size_t>(i)];
    const int32_t x = layout.xOf[static_cast<size_t>(bit)];
    const int32_t y = layout.yOf[static_cast<size_t>(bit)];
    if (x > 0) visit(bit - h, x - 1, y);
    if (x < layout.width - 1) visit(bit + h, x + 1, y);
    if (y > 0) visit(bit - 1, x, y - 1);
    if (y < h - 1) visit(bit + 1, x, y + 1);
  }
  return n;
}

inline int32_t LowestBit(CellMask m) {
  const auto lo = static_cast<uint64_t>(m);
  if (lo != 0) return __builtin_ctzll(lo);
  return 64 + __builtin_ctzll(static_cast<uint64_t>(m >> 64));
}

inline int32_t CountBits(CellMask m) {
  return __builtin_popcountll(static_cast<uint64_t>(m)) + __builtin_popcountll(static_cast<uint64_t>(m >> 64));
}

}  // namespace board
