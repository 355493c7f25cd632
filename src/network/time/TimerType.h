#pragma once
// A kind of named countdown. A feature declares its timer types as instances; the data
// source stores each by its value.
#include <cstdint>
#include <string>

#include "src/foundation/ext/EnumAlt.h"

namespace SvcModule::TimeUtility {

class TimerType : public SvcModule::Utility::EnumAlt<TimerType> {
 public:
  TimerType(int32_t val, std::string name) : EnumAlt(val, std::move(name)) {}
};

}  // namespace SvcModule::TimeUtility
