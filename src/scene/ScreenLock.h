#pragma once
// The module's screen lock: blocks input behind the loading indicator, optionally with a
// darkened curtain, a spinner and a message. Not counted: one Unlock releases every Lock.
#include <string>

namespace SvcModule::Core {

class ScreenLock {
 public:
  static void Lock() { Lock(false, ""); }
  static void Lock(bool enableCurtain) { Lock(enableCurtain, "Loading..."); }
  static void Lock(const std::string& message) { Lock(true, message); }
  static void Lock(const char* message) { Lock(true, std::string(message)); }
  static void Lock(bool enableCurtain, const std::string& message);
  static void Unlock();
  static bool IsLock();
  static std::string Text();
  static void SetText(const std::string& text);
};

// The same lock counted: the indicator (its own, made on first use) hides after as many
// Unlock calls as there were Lock calls.
class ScreenMultiLock {
 public:
  static void Lock() { Lock(false, ""); }
  static void Lock(bool enableCurtain) { Lock(enableCurtain, "Loading..."); }
  static void Lock(const std::string& message) { Lock(true, message); }
  static void Lock(const char* message) { Lock(true, std::string(message)); }
  static void Lock(bool enableCurtain, const std::string& message);
  static void Unlock();
  static bool IsLock();
  static int lockCount();
  static std::string Text();
  static void SetText(const std::string& text);
};

}  // namespace SvcModule::Core

namespace SvcModule::Utility {

// The utility module's name for the same lock.
class ScreenLock {
 public:
  static bool IsLock() { return Core::ScreenLock::IsLock(); }
  static std::string Text() { return Core::ScreenLock::Text(); }
  static void SetText(const std::string& text) { Core::ScreenLock::SetText(text); }
  static void Lock() { Core::ScreenLock::Lock(); }
  static void Lock(bool enableCurtain) { Core::ScreenLock::Lock(enableCurtain); }
  static void Lock(const std::string& message) { Core::ScreenLock::Lock(message); }
  static void Lock(const char* message) { Core::ScreenLock::Lock(message); }
  static void Lock(bool enableCurtain, const std::string& message) { Core::ScreenLock::Lock(enableCurtain, message); }
  static void Unlock() { Core::ScreenLock::Unlock(); }
};

}  // namespace SvcModule::Utility
