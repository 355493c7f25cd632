#pragma once
// A calendar moment as ticks of 100 ns from 0001-01-01 00:00:00 (proleptic Gregorian),
// with a kind saying whether it is local, universal or unspecified time. "Now" comes
// from the App's clock, so tests control it.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/foundation/datetime/TimeSpan.h"

namespace foundation {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

  constexpr DateTime() = default;
  // Out-of-range parts are a programming error: use IsValid first for outside input.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static int DaysInMonth(int year, int month);
  static bool IsLeapYear(int year);

  static DateTime FromTimePoint(std::chrono::system_clock::time_point t, DateTimeKind kind);
  std::chrono::system_clock::time_point ToTimePoint() const;  // the ticks read as UTC

  // The App's clock (the system clock when no App runs).
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today();
  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return FromTicks(MaxTicks); }

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
  foundation::DayOfWeek DayOfWeek() const;
  DateTime Date() const { return FromTicks(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // Results are clamped to the representable range.
  DateTime Add(TimeSpan span) const;
  DateTime AddTicks(int64_t ticks) const { return Add(TimeSpan(ticks)); }
  DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
  DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
  DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
  DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }

  // Converts with the App clock's local offset; unspecified counts as the other kind.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
  DateTime operator-(TimeSpan s) const { return Add(-s); }
  DateTime operator+(TimeSpan s) const { return Add(s); }
  // Moments compare by ticks only, whatever their kind.
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // "MM/dd/yyyy HH:mm:ss": the culture-neutral general form.
  std::string ToGeneralString() const;
  // Lenient culture-neutral reader: "M/d/yyyy[ H:mm[:ss]]" or "yyyy-M-d[( |T)H:mm[:ss]]".
  static std::optional<DateTime> TryParseInvariant(const std::string& text);

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The JSON facade's form: the quoted text "yyyy-MM-ddTHH:mm:ss" without a fraction; a
// local or universal time is written as universal time with a trailing "Z", one of
// unspecified kind as it is. Reading gives universal time for a "Z" text, otherwise
// unspecified; a fraction is read and dropped.
void to_json(nlohmann::ordered_json& j, const DateTime& value);
void from_json(const nlohmann::ordered_json& j, DateTime& value);

}  // namespace foundation
