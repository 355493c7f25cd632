#pragma once
// The day's count of won duels and its reset at local midnight, kept in three stored
// settings. The level map and the ready popup apply the rule each time they open; the
// duel scene counts a win and closes the first-duel tutorial.
#include <cstdint>
#include <string>

#include "src/foundation/datetime/DateTime.h"

namespace game {

class MatchDayRule {
 public:
  static constexpr const char* kTimeKey = "DAILYPUZZLE_TIME";
  static constexpr const char* kClearLevelKey = "DAILYPUZZLE_CLEARLEVEL";
  static constexpr const char* kTutorialKey = "DAILY_TUTORIAL";
  static constexpr int32_t kDuelsPerDay = 3;

  // The day's win count by the day rule, from the App's clock: the first check stores
  // today's midnight and counts 0; a check a whole day or more after the stored midnight
  // stores today's and sets the count to 0; otherwise the stored count. Saves when it
  // wrote anything. A clock set back before the stored date never resets.
  static int32_t CheckClearLevel();
  // Whether another duel may start today (fewer than three wins), by CheckClearLevel.
  static bool CanPlay();
  // The stored count as it stands, without the day rule.
  static int32_t ClearLevel();
  // One more win today, stored and saved; returns the new count.
  static int32_t AddWin();

  // The first duel ever is the tutorial duel until its opening ribbon has closed.
  static bool IsTutorialPending();
  static void MarkTutorialShown();

  // The stored text of a date, "MM/dd/yyyy HH:mm:ss", and its reading; a text that does
  // not read as a date counts as none stored.
  static std::string DateText(const foundation::DateTime& date);
  static bool ReadDate(const std::string& text, foundation::DateTime& out);
  // Local midnight of the App clock's today.
  static foundation::DateTime Today();
};

}  // namespace game
