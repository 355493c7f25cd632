#pragma once
// The local notifications the game leaves behind when the player goes away: a reminder
// for each remaining day of the seven-day reward and six comeback notices after it. The
// whole schedule is rebuilt on every call from the stored reward dates; nothing is kept
// here. Also answers the level map's two questions about the daily rewards.
#include <string>

#include "src/foundation/datetime/DateTime.h"

namespace game {

class LumoraAlarm {
 public:
  static constexpr const char* kTitle = "Lumora!";
  static constexpr int kFireHour = 20;

  // Cancels everything, then the reward-day reminders and the comeback notices.
  static void RegisterAlarm();
  static void AllUnRegister();
  static void RegisterSevenDaysDailyAlarm();
  static void RegisterRewardDailyAlarm();

  // The seven-day reward began more than 5 whole days ago (false before it began).
  static bool IsExpiredSevenDaysDailyReward();
  // The reward day index the player can claim now, or -1.
  static int GetValidDailyDate();
  // The prize wheel may be turned: no readable next-spin date, or it lies before now.
  static bool IsDailyRewardChance();
  // `days` from now at 20:00:00 local time.
  static foundation::DateTime GetFireTickAfterDays(int days);
  // Whole 24-hour days from the date stored under `key` to now (the zero date when absent).
  static int DaysSince(const std::string& key);

 private:
  static bool NoticeOn();
};

}  // namespace game
