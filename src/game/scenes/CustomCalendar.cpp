#include "src/game/scenes/CustomCalendar.h"

#include <algorithm>

#include "engine/core/App.h"
#include "src/game/scenes/DateTimeCustomExtension.h"

namespace game {
namespace {

using foundation::DateTime;
using foundation::DayOfWeek;

// Lives with the App, so every run (and every test) starts at day 0 with no stamps.
struct CalendarState final : engine::AppService {
  explicit CalendarState(engine::App&) {}
  int deltaDay = 0;
  DateTime weekend;
  std::map<std::string, DateTime> dateStash;
};

CalendarState& S() { return engine::App::Current().Service<CalendarState>(); }

}  // namespace

DateTime CustomCalendar::Now() { return DateTime::Now().AddDays(S().deltaDay); }
void CustomCalendar::AddDays(int n) { S().deltaDay += n; }
void CustomCalendar::ResetDay() { S().deltaDay = 0; }
int CustomCalendar::deltaDay() { return S().deltaDay; }

bool CustomCalendar::CompareDayOfWeek(const std::vector<DayOfWeek>& days) {
  return std::find(days.begin(), days.end(), Now().DayOfWeek()) != days.end();
}

bool CustomCalendar::IsWeekend() { return CompareDayOfWeek({DayOfWeek::Saturday, DayOfWeek::Sunday}); }

DateTime CustomCalendar::CurrentWeekend() {
  DateTime day = Now();
  while (day.DayOfWeek() != DayOfWeek::Sunday) day = day.AddDays(1);
  const DateTime end(day.Year(), day.Month(), day.Day(), 23, 59, 59, day.Kind());
  S().weekend = end;
  return end;
}

DateTime CustomCalendar::Weekend() { return S().weekend; }

bool CustomCalendar::IsPassed(const std::string& key, int hour, int minute) {
  const DateTime now = Now();
  const DateTime stored = DateTimeCustomExtension::GetDateTime(key, now);
  return (now - stored).TotalMinutes() >= 60.0 * hour + minute;
}

void CustomCalendar::Record(const std::string& key) {
  auto& stash = S().dateStash;
  auto it = stash.find(key);
  if (it == stash.end()) it = stash.emplace(key, Now()).first;
  it->second = it->second.Date();
}

bool CustomCalendar::CheckRecord(const std::string& key) {
  auto& stash = S().dateStash;
  auto it = stash.find(key);
  return it != stash.end() && Now().Day() != it->second.Day();
}

void CustomCalendar::DoneRecord(const std::string& key) { S().dateStash.erase(key); }

}  // namespace game
