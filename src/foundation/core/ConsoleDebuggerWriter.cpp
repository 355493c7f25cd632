#include "src/foundation/core/ConsoleDebuggerWriter.h"

namespace SvcPlatform::Diagnostics {

void ConsoleDebuggerWriter::Log(LogLevel level, const std::string& message) {
  switch (level) {
    case LogLevel::Warning: engine::Console::LogWarning(message); break;
    case LogLevel::Error:
    case LogLevel::Assert: engine::Console::LogError(message); break;
    default: engine::Console::Log(message); break;
  }
}

void ConsoleDebuggerWriter::SetStackTraceLogType(LogLevel level, engine::StackTraceLogType kind) {
  engine::Console::SetStackTraceLogType(LogLevelMethods::ToLogType(level), kind);
}

}  // namespace SvcPlatform::Diagnostics
