#pragma once
// A calendar of daily rewards kept in the stored settings: the time of the last reward
// and one taken-flag per day.
#include <cstdint>
#include <optional>
#include <string>

#include "src/foundation/datetime/DateTime.h"

namespace Tollary {

class DailyReward {
 public:
  enum class TIME_TYPE { HOUR_24 = 0, DAY_1 = 1 };

  static constexpr const char* DateTimeKey = "TollaryDailyRewardDateTime";
  static constexpr const char* DayKeyPrefix = "TollaryDailyReward";

  inline static bool isRepeatDailyReward = false;
  inline static bool isProgressive = false;
  inline static TIME_TYPE timeType = TIME_TYPE::HOUR_24;
  inline static int32_t limit = 7;

  // Due when no reward was ever taken; with HOUR_24 once a whole day has passed since
  // the last, with DAY_1 on a new calendar day.
  static bool IsRewardDay();
  // The day (1 to limit) the next reward is for, -1 when the calendar is used up.
  static int32_t GetRewardDay();
  // Takes today's reward: flags its day, stores now and saves.
  static void MarkTodayReward();
  static bool HasRecivedReward(int32_t rewardDay);
  static void ResetRewardDays();

 private:
  // The stored time of the last reward. A text that cannot be read is logged and
  // dropped, so it counts as a first start once instead of on every launch.
  static std::optional<foundation::DateTime> LastRewardTime();
  static std::string DayKey(int32_t day) { return DayKeyPrefix + std::to_string(day); }
  static int32_t ProgressiveDay();
  static int32_t NonProgressiveDay();
};

}  // namespace Tollary
