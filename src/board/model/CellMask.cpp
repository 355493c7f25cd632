/*
 * Builds the geometry for one board size by setting every cell's bit in the masks and coordinate
 * tables that the set operations and FillFrom read.
 */
#include "src/board/model/CellMask.h"

namespace board {

CellMaskLayout CellMaskLayout::Make(int32_t w, int32_t h) {
  CellMaskLayout layout;
  // The layout returned here keeps height 0, so CellOf, which divides by height, must not be
  // called on it.
  if (!Fits(w, h)) return layout;
  layout.width = w;
  layout.height = h;
  for (int32_t x = 0; x < w; ++x)
    for (int32_t y = 0; y < h; ++y) {
      const CellMask bit = layout.One(x, y);
      layout.xOf[static_cast<size_t>(layout.Bit(x, y))] = static_cast<uint8_t>(x);
      layout.yOf[static_cast<size_t>(layout.Bit(x, y))] = static_cast<uint8_t>(y);
      layout.board |= bit;
      if (y < h - 1) layout.notTop |= bit;
      if (y > 0) layout.notBottom |= bit;
    }
  return layout;
}

}  // namespace board
