/*
 * Works out which calendar day the next reward belongs to and records it when taken, using one
 * stored time and one stored flag per day. MarkTodayReward gets the day from GetRewardDay, which
 * follows either the first free flag or the days passed since the last reward. Asking for the day
 * isn't a pure read: with repetition on, a used-up calendar is cleared on the way.
 */
#include "src/foundation/widgets/DailyReward.h"

#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Tollary/Debugger.h"
#include "src/foundation/ext/InvariantDateText.h"

namespace Tollary {

using foundation::DateTime;
using foundation::InvariantDateText;
using foundation::TimeSpan;

std::optional<DateTime> DailyReward::LastRewardTime() {
  if (!engine::Prefs::HasKey(DateTimeKey)) return std::nullopt;
  std::string text = engine::Prefs::GetString(DateTimeKey, "");
  auto parsed = InvariantDateText::Parse(text);
  if (!parsed) {
    SvcPlatform::Diagnostics::Debugger::Error("DailyReward : unreadable stored time \"" + text +
                                              "\", counted as a first start");
    engine::Prefs::DeleteKey(DateTimeKey);
  }
  return parsed;
}

bool DailyReward::IsRewardDay() {
  auto last = LastRewardTime();
  if (!last) return true;
  DateTime now = DateTime::Now();
  // The comparison is strict: exactly one day after the last reward isn't due yet.
  if (timeType == TIME_TYPE::HOUR_24) return last->AddDays(1) < now;
  return InvariantDateText::Day(*last) != InvariantDateText::Day(now);
}

int32_t DailyReward::GetRewardDay() {
  Diagnostics::Debugger::Assert(IsRewardDay(), "DailyReward.GetRewardDay : IsRewardDay false");
  return isProgressive ? ProgressiveDay() : NonProgressiveDay();
}

int32_t DailyReward::ProgressiveDay() {
  for (int32_t day = 1; day <= limit; ++day)
    if (engine::Prefs::GetInt(DayKey(day), 0) == 0) return day;
  if (isRepeatDailyReward) {
    ResetRewardDays();
    return 1;
  }
  return -1;
}

int32_t DailyReward::NonProgressiveDay() {
  auto last = LastRewardTime();
  if (!last) return 1;
  int32_t highest = -1;
  for (int32_t day = 1; day <= limit; ++day)
    if (engine::Prefs::GetInt(DayKey(day), 0) > 0) highest = day;
  // With day 3 as the highest flag and 2 days elapsed, the result is day 5; the day skipped in
  // between stays unflagged.
  int32_t elapsed = (DateTime::Now() - *last).Days();
  if (highest + elapsed <= limit) return highest + elapsed;
  if (isRepeatDailyReward) {
    ResetRewardDays();
    return 1;
  }
  return -1;
}

void DailyReward::MarkTodayReward() {
  // The day has to be found before the new time is stored, because NonProgressiveDay measures from
  // the old one.
  int32_t day = GetRewardDay();
  if (day < 1 || day > limit) {
    // A used-up calendar (or a clock set back) has no day to flag: storing it would
    // write a key outside the calendar.
    SvcPlatform::Diagnostics::Debugger::Error("DailyReward.MarkTodayReward : no reward day (" + std::to_string(day) + ")");
    return;
  }
  engine::Prefs::SetInt(DayKey(day), 1);
  engine::Prefs::SetString(DateTimeKey, InvariantDateText::Format(DateTime::Now()));
  engine::Prefs::Save();
}

bool DailyReward::HasRecivedReward(int32_t rewardDay) { return engine::Prefs::GetInt(DayKey(rewardDay), 0) > 0; }

void DailyReward::ResetRewardDays() {
  // Only days up to the current limit are cleared, and the stored time of the last reward stays.
  for (int32_t day = 1; day <= limit; ++day) {
    engine::Prefs::SetInt(DayKey(day), 0);
    engine::Prefs::Save();
  }
}

}  // namespace Tollary
