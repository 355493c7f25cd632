#pragma once
// A counter of the day kept in the stored settings with the date it counts: the first
// count of a day is 1, each later one on that day one more.
#include <cstdint>
#include <string>

namespace SvcModule::CommonLog {

class DailyOrder {
 public:
  // Counts one more (not saved); answers the new count.
  static int32_t Next(const std::string& orderKey, const std::string& dateKey);
  // Whether the stored date lies before today (a missing or unreadable one does).
  static bool IsBeforeToday(const std::string& dateKey);
  static void StoreToday(const std::string& dateKey);
};

}  // namespace SvcModule::CommonLog
