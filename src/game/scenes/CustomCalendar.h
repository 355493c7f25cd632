#pragma once
// The game clock: the device's local time shifted by a whole number of days (a testing
// aid that starts at 0 every run), the weekend helpers built on it, and day stamps kept
// in memory for the run.
#include <map>
#include <string>
#include <vector>

#include "src/foundation/datetime/DateTime.h"

namespace game {

class CustomCalendar {
 public:
  // The device's local time plus deltaDay days.
  static foundation::DateTime Now();
  static void AddDays(int n);
  static void ResetDay();
  static int deltaDay();

  static bool CompareDayOfWeek(const std::vector<foundation::DayOfWeek>& days);
  // Saturday or Sunday by the game clock.
  static bool IsWeekend();
  // Sunday 23:59:59 of this week by the game clock (this day when it is a Sunday); kept in Weekend().
  static foundation::DateTime CurrentWeekend();
  static foundation::DateTime Weekend();

  // At least hour:minute since the date stored under key (a missing key counts as now).
  static bool IsPassed(const std::string& key, int hour, int minute);
  // Stamps the key with today's date once; later records keep the first day.
  static void Record(const std::string& key);
  // Stamped, and the day of the month differs from the stamp's.
  static bool CheckRecord(const std::string& key);
  static void DoneRecord(const std::string& key);
};

}  // namespace game
