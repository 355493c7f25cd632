#pragma once
#include "src/foundation/core/IDebuggerWriter.h"

namespace SvcPlatform::Diagnostics {

// Writes to the engine's log console: warnings as warnings, errors and assertions as
// errors, everything else as plain messages.
class ConsoleDebuggerWriter final : public IDebuggerWriter {
 public:
  void Log(LogLevel level, const std::string& message) override;
  void SetStackTraceLogType(LogLevel level, engine::StackTraceLogType kind) override;
};

}  // namespace SvcPlatform::Diagnostics
