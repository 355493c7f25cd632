#pragma once
// The facade over the device's native plug-in. This build has no plug-in: each
// operation answers what the stand-in device says, by default what a device without
// the plug-in answers.
#include <string>

namespace platform {

// What the stand-in device reports; tests and desktop runs may replace it.
struct StandInDevice {
  std::string localeId = "KR";
  std::string vendorIdentifier = "empty";
  std::string deviceModel = "unknown";
};

class NativeInterface {
 public:
  // True when another application plays music; never on this build.
  static bool IsMusicPlaying();
  // The device's country code. Any thread.
  static std::string GetCurrentLocaleID();
  // The device's vendor id as the plug-in reports it.
  static std::string VendorIdentifier();
  static std::string DeviceModel();

  static void SetStandIn(StandInDevice device);
  static StandInDevice StandIn();
};

}  // namespace platform
