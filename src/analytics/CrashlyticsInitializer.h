#pragma once
// Connects the game to the crash reporter: reports carry the player's vendor id and the
// install time and version, every assertion the logging facade passes on becomes a
// non-fatal report, the other lines it passes on become report log lines, and every
// error nothing caught (an exception escaping a thread, a task's error nobody looked at)
// is reported, whatever its type. It runs by itself before the first scene; nothing
// calls it. Reports made before the SDK's start-up check has ended wait for it.
#include <exception>
#include <string>

#include "src/foundation/core/LogLevel.h"

namespace analytics {

class CrashlyticsInitializer {
 public:
  // Registers the start-up hook (before the first scene); returns its id.
  static int RegisterStartup();
  // Nothing happens in the engine's editor.
  static void InitCrashlytics();
  // Takes the subscriptions of InitCrashlytics back (tests).
  static void Shutdown();

  // An error nothing caught: none does nothing; a std::exception is reported with its own
  // type, anything else as an unknown error.
  static void OnUnresolvedExceptionHandler(const std::exception_ptr& error);
  static void ReportCrashlyticsNonFatal(const std::exception_ptr& error, const std::string& stackTrace = {});
  static void OnSendAllowedLog(SvcPlatform::Diagnostics::LogLevel level, const std::string& message);
};

}  // namespace analytics
