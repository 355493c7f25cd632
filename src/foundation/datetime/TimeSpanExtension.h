#pragma once
#include <string>

#include "src/foundation/datetime/TimeSpan.h"

namespace SvcModule::Utility {

class TimeSpanExtension {
 public:
  // "N days" above one whole day, otherwise "HH:MM:SS" with the whole total hours.
  static std::string ToPrettyString(const foundation::TimeSpan& timeSpan);
};

}  // namespace SvcModule::Utility
