#include "src/foundation/datetime/DateTimeHelper.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace Tollary {

using foundation::DateTime;
using foundation::TimeSpan;

std::string DateTimeHelper::GetFriendlyRelativeTime(const DateTime& dateTime) {
  const int64_t now = DateTime::UtcNow().Ticks();
  if (now == dateTime.Ticks()) return "Right Now!";
  const bool past = now >= dateTime.Ticks();
  const TimeSpan span(past ? now - dateTime.Ticks() : dateTime.Ticks() - now);
  const double delta = span.TotalSeconds();
  auto s = [](long long v) { return std::to_string(v); };
  if (delta < 60) {
    if (past) return span.Seconds() == 1 ? "One Second Ago" : s(span.Seconds()) + " Seconds Ago";
    return "in " + (span.Seconds() == 1 ? std::string("one second") : s(span.Seconds()) + " seconds");
  }
  if (delta < 120) return past ? "A Minute Ago" : "In A Minute";
  if (delta < 2700) return past ? s(span.Minutes()) + " Minutes Ago" : "In " + s(span.Minutes()) + " Minutes";
  if (delta < 5400) return past ? "An Hour Ago" : "In An Hour";
  if (delta < 86400) return past ? s(span.Hours()) + " Hours Ago" : "In " + s(span.Hours()) + " Hours";
  if (delta < 172800) return past ? "Yesterday" : "Tomorrow";
  if (delta < 2592000) return past ? s(span.Days()) + " Days Ago" : "In " + s(span.Days()) + " Days";
  if (delta < 31104000) {
    const long long months = span.Days() / 30;
    if (past) return months < 2 ? "One Month Ago" : s(months) + " Months Ago";
    return "In " + (months < 2 ? std::string("One Month") : s(months) + " Months");
  }
  const long long years = span.Days() / 365;
  if (past) return years < 2 ? "One Year Ago" : s(years) + " Years Ago";
  return "In " + (years < 2 ? std::string("One Year") : s(years) + " Years");
}

std::string DateTimeHelper::ToRelativeDate(const DateTime& input) {
  return ToRelativeDate(DateTime::Now() - input);
}

std::string DateTimeHelper::ToRelativeDate(const TimeSpan& oSpan) {
  double minutes = oSpan.TotalMinutes();
  if (minutes < 0) minutes = static_cast<double>(static_cast<float>(std::fabs(minutes)));
  // Halves go to the even neighbour, as banker's rounding does.
  auto roundEven = [](double v) {
    const int old = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(old);
    return static_cast<long long>(r);
  };
  auto n = [](long long v) { return std::to_string(v); };
  const double days = std::fabs(oSpan.TotalDays());
  std::string text;
  if (minutes < 0.75) text = "Seconds";
  else if (minutes < 1.5) text = "1 Min";
  else if (minutes < 45) text = n(roundEven(minutes)) + " Min";
  else if (minutes < 90) text = "1 Hr";
  else if (minutes < 1440) text = n(roundEven(std::fabs(oSpan.TotalHours()))) + " Hrs";
  else if (minutes < 2880) text = "1 Day";
  else if (minutes < 43200) text = n(static_cast<long long>(std::floor(days))) + " Days";
  else if (minutes < 86400) text = "a Month";
  else if (minutes < 525600) text = n(static_cast<long long>(std::floor(days / 30))) + " Months";
  else if (minutes < 1051200) text = "a Year";
  else text = n(static_cast<long long>(std::floor(days / 365))) + " Years";
  if (oSpan.TotalMinutes() < 0) text += " from Now";
  return text;
}

DateTime DateTimeHelper::StartOfWeek(const DateTime& dt, foundation::DayOfWeek startOfWeek) {
  int diff = static_cast<int>(dt.DayOfWeek()) - static_cast<int>(startOfWeek);
  if (diff < 0) diff += 7;
  return dt.AddTicks(-diff * TimeSpan::TicksPerDay).Date();
}

}  // namespace Tollary
