#pragma once
// The older logging facade; every call goes to SvcPlatform::Diagnostics::Debugger.
#include <string>

#include "src/foundation/core/Debugger.h"

namespace Tollary::Diagnostics {

class Debugger {
 public:
  using LogLevel = SvcPlatform::Diagnostics::LogLevel;
  using Target = SvcPlatform::Diagnostics::Debugger;

  // Log means Verbose here, as it always has for this facade's callers.
  static void Log(const std::string& message) { Target::Log(LogLevel::Verbose, message); }
  static void Verbose(const std::string& message) { Target::Log(LogLevel::Verbose, message); }
  static void Debug(const std::string& message) { Target::Log(LogLevel::Debug, message); }
  static void Info(const std::string& message) { Target::Log(LogLevel::Info, message); }
  static void Warning(const std::string& message) { Target::Log(LogLevel::Warning, message); }
  static void Error(const std::string& message) { Target::Log(LogLevel::Error, message); }
  static void LogWarning(const std::string& message) { Target::Warning(message); }
  static void LogError(const std::string& message) { Target::Error(message); }
  static void Assert(bool condition, const std::string& message = "") { Target::Assert(condition, message); }
  static void AssertInspector(engine::Component* component) { Target::AssertInspector(component); }
  static void SetCurrentLogLevel(LogLevel level) { Target::SetCurrentLogLevel(level); }
  static bool EnableLocalLog() { return Target::EnableLocalLog(); }
  static void SetEnableLocalLog(bool enable) { Target::SetEnableLocalLog(enable); }
};

}  // namespace Tollary::Diagnostics
