#pragma once
// The board's static geometry: 9 columns by 9 rows, the world size of a cell, and the
// conversions between cells, cell indices and world positions. Row 0 is the lowest row
// and cell (4, 4) sits at the world origin.
#include <cstdint>

#include "engine/core/Math.h"
#include "src/foundation/toolkit/Point.h"

namespace board {

using foundation::Point;

class Coordinate {
 public:
  static inline int32_t width = 9;
  static inline int32_t height = 9;
  // Set by the scene that lays out a board, from the screen; read everywhere else.
  static inline float sizeX = 1.0f;
  static inline float sizeY = 1.0f;

  static bool Contains(Point p) { return p.x >= 0 && p.x < width && p.y >= 0 && p.y < height; }
  // Row-major (x + 9·y). Level records use column-major arrays: see LevelIndex.
  static Point IndexToPuzzle(int32_t index) { return {index % width, index / width}; }
  static int32_t PuzzleToIndex(int32_t x, int32_t y) { return x + y * width; }
  static int32_t PuzzleToIndex(Point p) { return PuzzleToIndex(p.x, p.y); }
  // The entry of cell (x, y) in a level record's 81-entry arrays.
  static int32_t LevelIndex(int32_t x, int32_t y) { return y + width * x; }
  static engine::Vec3 PuzzleToWorld(Point p) { return PuzzleToWorld(static_cast<float>(p.x), static_cast<float>(p.y)); }
  static engine::Vec3 PuzzleToWorld(float x, float y);
  // The cell under a world position (z ignored), halves rounding to even; not clamped.
  static Point WorldToPuzzle(engine::Vec3 position);
};

}  // namespace board
