#include "src/foundation/datetime/TimeSpanExtension.h"

#include <cstdio>
#include <cstdlib>

namespace SvcModule::Utility {
namespace {

std::string D2(long long v) {
  char buf[32];
  if (v < 0) std::snprintf(buf, sizeof buf, "-%02lld", -v);
  else std::snprintf(buf, sizeof buf, "%02lld", v);
  return buf;
}

}  // namespace

std::string TimeSpanExtension::ToPrettyString(const foundation::TimeSpan& timeSpan) {
  if (timeSpan.TotalDays() > 1) return std::to_string(timeSpan.Days()) + " days";
  const long long hours = timeSpan.Ticks() / foundation::TimeSpan::TicksPerHour;
  return D2(hours) + ":" + D2(timeSpan.Minutes()) + ":" + D2(timeSpan.Seconds());
}

}  // namespace SvcModule::Utility
