#include "src/analytics/AnalyticsType.h"

#include "src/foundation/core/Json.h"

namespace analytics {

std::string AnalyticsTypeName(int mask) {
  static const std::vector<std::pair<uint64_t, std::string>> members{
      {NONE, "NONE"}, {SKIFF, "SKIFF"}, {FACEBOOK, "FACEBOOK"}, {FIREBASE, "FIREBASE"}, {APPSFLYER, "APPSFLYER"}, {ALL, "ALL"}};
  if (mask < 0) return std::to_string(mask);
  return foundation::FlagsEnumText(static_cast<uint64_t>(mask), members);
}

}  // namespace analytics
