#pragma once
// The registry of live common loggers: the app's pause, return and quit reach each of
// them, in registration order. After the quit no logger can register. Registering makes
// the one manager that hears the app (CommonLoggerManager). Main thread; per App.
#include <vector>

#include "src/analytics/commonlog/ICommonLogger.h"

namespace SvcModule::CommonLog {

class CommonLogEventSender {
 public:
  // Both refused (false) once the app quits. A logger unregisters before it goes.
  static bool Register(ICommonLogger* logger);
  static bool Unregister(ICommonLogger* logger);
  // False when quitting; otherwise makes the manager when missing.
  static bool CheckCommonLoggerManager();
  static void OnApplicationPause(bool isPaused);
  static void OnApplicationQuit();

  static std::vector<ICommonLogger*> chanceLoggers();
  static bool isQuit();
  static bool HasManager();
};

}  // namespace SvcModule::CommonLog
