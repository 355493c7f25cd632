#pragma once
// The engine's log console. Every message goes to the sink (stderr unless a test or
// the game replaces it) and then, synchronously and on the writing thread, to every
// threaded hook: that is how the logging facade echoes what others write.
#include <functional>
#include <string>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
enum class StackTraceLogType { None = 0, ScriptOnly = 1, Full = 2 };

const char* LogTypeName(LogType type);

class Console {
 public:
  using Hook = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;
  using Sink = std::function<void(LogType type, const std::string& message)>;

  static void Write(LogType type, const std::string& message);
  static void Log(const std::string& message) { Write(LogType::Log, message); }
  static void LogWarning(const std::string& message) { Write(LogType::Warning, message); }
  static void LogError(const std::string& message) { Write(LogType::Error, message); }
  static void LogAssertion(const std::string& message) { Write(LogType::Assert, message); }
  static void LogException(const std::string& message) { Write(LogType::Exception, message); }

  // Returns an id for RemoveThreadedHook; an empty hook is refused with -1.
  static int AddThreadedHook(Hook hook);
  static void RemoveThreadedHook(int id);

  static void SetStackTraceLogType(LogType type, StackTraceLogType kind);
  static StackTraceLogType GetStackTraceLogType(LogType type);
  // The current call stack, one frame a line, innermost first.
  static std::string CurrentStackTrace();

  // nullptr restores the default stderr sink. Returns the previous sink.
  static Sink SetSink(Sink sink);
  // When false the default sink prints nothing (hooks still run): quiet test output.
  static void SetQuiet(bool quiet);
};

}  // namespace engine
