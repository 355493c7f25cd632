#pragma once
// The analytics channels as bits of an event's mask. An event reaches every sender whose
// channel lies in its mask; no sender of FACEBOOK exists, so that bit reaches nobody.
#include <string>

namespace analytics {

enum ANALYTICS_TYPE : int {
  NONE = 0,
  SKIFF = 1,      // the event-log service
  FACEBOOK = 2,
  FIREBASE = 4,
  APPSFLYER = 8,  // attribution
  ALL = 15,
};

// "NONE", "ALL", a single channel's name, or the set channels' names joined with ", ".
std::string AnalyticsTypeName(int mask);

}  // namespace analytics
