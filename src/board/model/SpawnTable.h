#pragma once
// Weighted tables of what an obstacle leaves behind. Rows are drawn in table order: a
// uniform integer a in [1, sum] picks the first row whose running total reaches a.
#include <cstdint>
#include <span>

#include "src/foundation/data/CellInfo.h"

namespace board {

struct SpawnRate {
  Data::BlockInfo info;
  int32_t rate = 0;
};

class SpawnTable {
 public:
  // The row reached by `a`; a default record (block type NONE) when no row is reached.
  static Data::BlockInfo InfoAt(std::span<const SpawnRate> rows, int64_t a);
  // Draws a from the engine's random source. An empty table or one of zero (or negative)
  // total weight gives the default record.
  static Data::BlockInfo Draw(std::span<const SpawnRate> rows);
  static int64_t Sum(std::span<const SpawnRate> rows);
};

}  // namespace board
