#pragma once
// The logging facade every component writes through. Any thread may log: lines are
// stamped with the frame on the main thread and the thread number elsewhere, filtered
// by the current level, written to the console, and forwarded to OnSendAllowedLog
// unless the installed initializer blocks forwarding.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Console.h"
#include "src/foundation/core/AtomicEvent.h"
#include "src/foundation/core/IDebuggerInitializer.h"
#include "src/foundation/core/IDebuggerWriter.h"
#include "src/foundation/core/LogLevel.h"

namespace engine {
class Component;
}

namespace SvcPlatform::Diagnostics {

class Debugger {
 public:
  using AllowedLogEvent = foundation::AtomicEvent<LogLevel, const std::string&>;

  static constexpr const char* AssertPrefix = "[ASSERT]_";

  // Stores the initializer, then runs Initialize.
  static void SetDebuggerInitializer(std::shared_ptr<IDebuggerInitializer> initializer);
  // Derives the level, registers the console echo and makes the category set.
  static void Initialize();

  static bool EnableLocalLog();
  static void SetEnableLocalLog(bool enable);  // derives the level again

  static LogLevel CurrentLogLevel();
  static void SetCurrentLogLevel(LogLevel level);

  static int32_t mainThreadId();
  static void SetMainThreadId(int32_t id);
  // The small number this facade gives the calling thread (1, 2, ... in first-use order).
  static int32_t CurrentManagedThreadId();
  // Engine start-up step before the splash screen: the caller is the main thread.
  static void OnBeforeSplashScreen();
  // Registers OnBeforeSplashScreen with the engine's start-up phases; returns its id.
  static int RegisterStartup();

  static void Log(LogLevel level, const std::string& message);
  static void Log(const std::string& message) { Log(LogLevel::Verbose, message); }
  static void Verbose(const std::string& message) { Log(LogLevel::Verbose, message); }
  static void Debug(const std::string& message) { Log(LogLevel::Debug, message); }
  static void Info(const std::string& message) { Log(LogLevel::Info, message); }
  static void Warning(const std::string& message) { Log(LogLevel::Warning, message); }
  static void LogWarning(const std::string& message) { Log(LogLevel::Warning, message); }
  static void Error(const std::string& message) { Log(LogLevel::Error, message); }
  static void LogError(const std::string& message) { Log(LogLevel::Error, message); }

  // Never stops the program: a failed check becomes one logged line with a trace.
  static void Assert(bool condition, const std::string& message = "");
  static void AssertInspector(engine::Component* component) { (void)component; }

  static void LogWithCategory(const std::string& category, LogLevel level, const std::string& message);
  static bool IsAllowedCategory(const std::string& category);

  static void SetStackTraceLogType(LogLevel level, engine::StackTraceLogType kind);

  static AllowedLogEvent& OnSendAllowedLog();

  // The prefixed line as Log would write it on the calling thread.
  static std::string Prefixed(const std::string& message);

  // Test isolation: removes the echo registrations and the initializer, clears the
  // subscribers and restores the first-use state.
  static void ResetForTesting();

 private:
  static void Forward(LogLevel level, const std::string& text);
  static void DeriveLevel();
};

}  // namespace SvcPlatform::Diagnostics
