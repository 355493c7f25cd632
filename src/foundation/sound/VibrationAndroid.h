#pragma once
// Vibration through the device's vibrator service. This build runs on no phone: the
// device stands in as a small table (supported or not, and what a vibration does),
// unsupported unless something installs one.
#include <functional>

#include "src/foundation/sound/Vibration.h"

namespace SvcModule::TLSound {

class VibrationAndroid : public Vibration {
 public:
  struct Device {
    bool supportsVibration = false;
    std::function<void(int64_t millisecs)> vibrate;
  };
  static void SetDevice(Device device);

  void Initialize() override;
  // The effect type is not used on Android.
  void Vibrate(int64_t androidMillisecs, IOSVibrationType iosVibrationType) override;
};

}  // namespace SvcModule::TLSound
