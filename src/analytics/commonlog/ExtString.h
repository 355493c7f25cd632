#pragma once
// The funnel's values as the texts the record carries: the name in lower case
// ("reward", "lack_of_coin").
#include <string>

#include "src/analytics/commonlog/ChanceInfo.h"

namespace SvcModule::CommonLog {

class ExtString {
 public:
  static std::string ToLowerString(Classification c);
  static std::string ToLowerString(How how);
};

}  // namespace SvcModule::CommonLog
