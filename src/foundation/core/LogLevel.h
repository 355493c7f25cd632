#pragma once
#include <string>

#include "engine/core/Console.h"

namespace SvcPlatform::Diagnostics {

// Ordered: a line passes the filter when its level is at or above the current one.
enum class LogLevel { Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Assert = 5, Silent = 6 };

// Conversions between the facade's levels and the engine console's message kinds.
class LogLevelMethods {
 public:
  static LogLevel FromLogType(engine::LogType kind);
  static engine::LogType ToLogType(LogLevel level);
  static std::string ToPrefix(LogLevel level);
  static const char* Name(LogLevel level);
};

}  // namespace SvcPlatform::Diagnostics
