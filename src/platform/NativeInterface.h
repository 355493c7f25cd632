#pragma once
// The facade over the device's native plug-in. This build has no plug-in, so each
// operation answers what a device without one answers.
#include <string>

namespace platform {

class NativeInterface {
 public:
  // True when another application plays music; never on this build.
  static bool IsMusicPlaying();
  // The device's country code.
  static std::string GetCurrentLocaleID();
  // The device's vendor id as the plug-in reports it.
  static std::string VendorIdentifier();
  static std::string DeviceModel();
};

}  // namespace platform
