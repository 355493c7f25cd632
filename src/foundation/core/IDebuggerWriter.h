#pragma once
#include <string>

#include "engine/core/Console.h"
#include "src/foundation/core/LogLevel.h"

namespace SvcPlatform::Diagnostics {

// Where the lines that pass the level filter are written.
class IDebuggerWriter {
 public:
  virtual ~IDebuggerWriter() = default;
  virtual void Log(LogLevel level, const std::string& message) = 0;
  virtual void SetStackTraceLogType(LogLevel level, engine::StackTraceLogType kind) = 0;
};

}  // namespace SvcPlatform::Diagnostics
