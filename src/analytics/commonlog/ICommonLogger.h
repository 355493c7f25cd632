#pragma once
// A live common logger: it hears the app going to the background and coming back, and
// the app's quit.
namespace SvcModule::CommonLog {

class ICommonLogger {
 public:
  virtual ~ICommonLogger() = default;
  // True when the app goes to the background, false when it returns.
  virtual void OnApplicationPause(bool isPaused) = 0;
  // The app is closing (a desktop window may close without a pause first).
  virtual void OnApplicationQuit() {}
};

}  // namespace SvcModule::CommonLog
