#pragma once
// What a destroyed magic pot turns into, by the level's pot difficulty.
#include <span>

#include "src/board/core/BoardTypes.h"
#include "src/board/model/SpawnTable.h"

namespace board {

using MagicpotRate = SpawnRate;

class MagicpotLogic {
 public:
  static std::span<const MagicpotRate> easy();
  static std::span<const MagicpotRate> normal();
  static std::span<const MagicpotRate> hard();
  // The table of `type`; empty for a value outside EASY..HARD.
  static std::span<const MagicpotRate> Table(MagicpotType type);

  // A copy of the drawn row's record, so no caller can change the table; a default record
  // (block type NONE) for an unknown difficulty.
  static Data::BlockInfo GetMagicpotBlockInfo(MagicpotType type);
  static Data::BlockInfo GetRandomInfo(std::span<const MagicpotRate> magicpotRates);
};

}  // namespace board
