#pragma once
// Which store the app is configured for and which platform it runs on. The configured
// tests read the platform configuration; the runtime tests the engine's platform.
#include <string>

namespace platform {

class ApplicationUtil {
 public:
  static bool HasNotStore();
  static bool IsAppleStore();
  static bool IsGoogleStore();
  static bool IsAmazonStore();
  static bool IsMacAppStore();
  static bool IsWindowsStore();
  static bool IsWindowsStandAlone();
  static bool IsLinuxStandAlone();

  static bool IsRuntimeAndroid();
  static bool IsRuntimeIOS();
  static bool IsRuntimeOSX();
  static bool IsRuntimeLinux();
  static bool IsRuntimeWindows();
  static bool IsRuntimeGoogleStore();
  static bool IsRuntimeAmazonStore();
  static bool IsRuntimeAppleStore();
  static bool IsRuntimeMacAppStore();
  static bool IsRuntimeWindowsStore();

  // The last "."-separated part of the engine's application id (all of it without one):
  // the name the maker's link scheme and services know the app by.
  static std::string AppName();

  // What this build targets: the Linux player.
  static constexpr bool IsAndroid = false;
  static constexpr bool IsIOS = false;
  static constexpr bool IsOSX = false;
  static constexpr bool IsWindows = false;
  static constexpr bool IsLinux = true;
};

}  // namespace platform
