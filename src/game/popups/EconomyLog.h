#pragma once
// The "Economy" event: which game feature moved which item, in which direction, and what
// it was worth in one common unit (the item's value in the purchase currency).
#include <optional>
#include <string>

namespace game {

enum class LOG_FROM {
  STAGE_CLEAR = 0,
  CONTINUE = 1,
  SEVEN_DAY_REWARD = 2,
  SPIN_REWARD = 3,
  READY = 4,
  ON_PLAYING = 5,
  BUY_ITEM = 6,
  ACHIEVEMENT_REWARD = 7,
  MATCH_CLEAR_REWARD = 8,
  UX_FREE_ITEM = 9,
};

enum class LOG_TYPE { SUPPLY = 0, CONSUMPTION = 1 };

enum class LOG_ITEM { NONE = 0, COIN, R_BOMB, R_POP, R_COLROW, IG_DRILL, IG_SHUFFLE, IG_ROW, IG_COL, IG_POP };

class EconomyLog {
 public:
  static const char* Name(LOG_FROM from);
  // The kind an item id falls under: the first of "coin", "booster_colrow", "booster_bomb",
  // "booster_pop", "item_drill", "item_shuffle", "item_row", "item_col", "item_pop" that
  // the lower-cased id contains.
  static LOG_ITEM ItemOf(const std::string& itemId);
  // The value of one unit of a kind; none for NONE.
  static std::optional<float> UnitValue(LOG_ITEM item);

  // Nothing for a quantity of 0 or less. A developer profile writes the record to the
  // console instead of sending it.
  static void SendEconomyLog(LOG_FROM from, LOG_TYPE logType, const std::string& item, int quantity);
};

}  // namespace game
