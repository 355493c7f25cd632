#include "src/foundation/datetime/DateTime.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "engine/core/App.h"
#include "src/foundation/core/Json.h"
#include "src/foundation/core/JsonReader.h"

namespace foundation {
namespace {

constexpr int64_t kDaysTo1970 = 719'162;  // 0001-01-01 .. 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysTo1970); }

int LocalOffsetSeconds(int64_t utcTicks) {
  engine::App* app = engine::App::TryCurrent();
  auto tp = DateTime::FromTicks(utcTicks).ToTimePoint();
  if (app) return app->clock().LocalOffsetSeconds(tp);
  return engine::SystemClock().LocalOffsetSeconds(tp);
}

// Reads 1..maxDigits digits at text[pos]; advances pos.
bool ReadNumber(const std::string& text, size_t& pos, int minDigits, int maxDigits, int& out) {
  size_t start = pos;
  int value = 0;
  while (pos < text.size() && pos - start < static_cast<size_t>(maxDigits) &&
         std::isdigit(static_cast<unsigned char>(text[pos]))) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  if (pos - start < static_cast<size_t>(minDigits)) return false;
  if (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) return false;
  out = value;
  return true;
}

bool Expect(const std::string& text, size_t& pos, char c) {
  if (pos < text.size() && text[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
  if (!IsValid(year, month, day, hour, minute, second)) throw std::out_of_range("DateTime: invalid date parts");
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
  ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  DateTime d;
  d.ticks_ = std::clamp<int64_t>(ticks, 0, MaxTicks);
  d.kind_ = kind;
  return d;
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point t, DateTimeKind kind) {
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
                         t.time_since_epoch())
                         .count();
  return FromTicks(ticks + UnixEpochTicks, kind);
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
  const std::chrono::duration<int64_t, std::ratio<1, 10'000'000>> since(ticks_ - UnixEpochTicks);
  return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
}

DateTime DateTime::UtcNow() {
  engine::App* app = engine::App::TryCurrent();
  auto now = app ? app->clock().UtcNow() : std::chrono::system_clock::now();
  return FromTimePoint(now, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }

DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<foundation::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const {
  const int64_t s = span.Ticks();
  int64_t t;
  if (s > 0 && ticks_ > MaxTicks - s) t = MaxTicks;
  else if (s < 0 && ticks_ < -s) t = 0;
  else t = ticks_ + s;
  return FromTicks(t, kind_);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset is looked up at the approximate UTC moment; one step is enough for fixed zones.
  const int offset = LocalOffsetSeconds(ticks_);
  return FromTicks(ticks_ - offset * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const int offset = LocalOffsetSeconds(ticks_);
  return FromTicks(AddTicks(offset * TimeSpan::TicksPerSecond).ticks_, DateTimeKind::Local);
}

std::string DateTime::ToGeneralString() const {
  const Civil c = CivilOf(ticks_);
  char buf[72];  // room for what the format makes of any int, so nothing is ever cut
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, Hour(), Minute(), Second());
  return buf;
}

std::optional<DateTime> DateTime::TryParseInvariant(const std::string& raw) {
  const auto first = raw.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  const std::string text = raw.substr(first, raw.find_last_not_of(" \t\r\n") - first + 1);
  size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int a = 0;
  if (!ReadNumber(text, pos, 1, 4, a)) return std::nullopt;
  if (pos < text.size() && text[pos] == '/') {
    month = a;
    ++pos;
    if (!ReadNumber(text, pos, 1, 2, day) || !Expect(text, pos, '/') || !ReadNumber(text, pos, 4, 4, year))
      return std::nullopt;
  } else if (pos == 4 && Expect(text, pos, '-')) {
    year = a;
    if (!ReadNumber(text, pos, 1, 2, month) || !Expect(text, pos, '-') || !ReadNumber(text, pos, 1, 2, day))
      return std::nullopt;
  } else {
    return std::nullopt;
  }
  if (pos < text.size()) {
    if (text[pos] != ' ' && text[pos] != 'T') return std::nullopt;
    ++pos;
    if (!ReadNumber(text, pos, 1, 2, hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, minute))
      return std::nullopt;
    if (Expect(text, pos, ':') && !ReadNumber(text, pos, 2, 2, second)) return std::nullopt;
    if (pos != text.size()) return std::nullopt;
  }
  if (!IsValid(year, month, day, hour, minute, second)) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

void to_json(nlohmann::ordered_json& j, const DateTime& value) {
  const bool zoned = value.Kind() != DateTimeKind::Unspecified;
  const DateTime d = value.Kind() == DateTimeKind::Local ? value.ToUniversalTime() : value;
  j = JsonDateTime{d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(), d.Second(), zoned}.Format();
}

void from_json(const nlohmann::ordered_json& j, DateTime& value) {
  const auto text = j.is_string() ? JsonDateTime::Parse(j.get_ref<const std::string&>()) : std::nullopt;
  if (!text || !DateTime::IsValid(text->year, text->month, text->day, text->hour, text->minute, text->second))
    throw JsonSerializationException("Could not convert to a date-time: " + JsonReader::Preview(j));
  value = DateTime(text->year, text->month, text->day, text->hour, text->minute, text->second,
                   text->universal ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

}  // namespace foundation
