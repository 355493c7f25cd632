#pragma once
// Which single-player level lends its board to a duel. A duel uses only a level's cell
// mask (which cells are on the board), its refill directions and, for the water, its
// blocks; a level whose board cells include no two touching ones could never hold a move
// and is never drawn.
#include <cstdint>
#include <memory>
#include <vector>

#include "src/foundation/data/LevelData.h"

namespace game {

class MatchLayout {
 public:
  // The cell is on the board: the level gives it a layer other than EMPTY. Cells past the
  // end of a short or missing layer array are off the board.
  static bool IsBoardCell(const Data::LevelData& level, int32_t x, int32_t y);
  static int32_t BoardCellCount(const Data::LevelData& level);
  // Two board cells side by side or one above the other.
  static bool HasNeighbouringCells(const Data::LevelData& level);
  // The layout of the next duel: the first level for the tutorial duel, otherwise a
  // uniform draw among the levels that can hold a move. A first level that cannot is
  // passed over for a drawn one. None when no level can; the error is logged.
  static std::shared_ptr<Data::LevelData> Choose(const std::vector<std::shared_ptr<Data::LevelData>>& levels,
                                                 bool isTutorial);
};

}  // namespace game
