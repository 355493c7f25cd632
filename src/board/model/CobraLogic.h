#pragma once
// What a cobra turns a jewel into, by the level's cobra difficulty.
#include <span>

#include "src/board/core/BoardTypes.h"
#include "src/board/model/SpawnTable.h"

namespace board {

using CobraRate = SpawnRate;

class CobraLogic {
 public:
  static std::span<const CobraRate> easy();
  static std::span<const CobraRate> normal();
  static std::span<const CobraRate> hard();
  // The table of `type`; empty for a value outside EASY..HARD.
  static std::span<const CobraRate> Table(CobraType type);

  // A copy of the drawn row's record; a default record (block type NONE) for an unknown
  // difficulty.
  static Data::BlockInfo GetCobraBlockInfo(CobraType type);
  static Data::BlockInfo GetRandomInfo(std::span<const CobraRate> cobraRates);
};

}  // namespace board
