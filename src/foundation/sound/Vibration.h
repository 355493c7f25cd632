#pragma once
// Vibration of the device. The instance is the Android implementation.
#include <cstdint>

namespace SvcModule::TLSound {

enum class IOSVibrationType { NONE = -1, LIGHT = 0, MIDIUM = 1, HEAVY = 2 };

class Vibration {
 public:
  virtual ~Vibration() = default;
  static Vibration& Instance();

  bool IsHapticSupported() const { return isHapticSupported; }

  virtual void Initialize() = 0;
  virtual void Vibrate(int64_t androidMillisecs, IOSVibrationType iosVibrationType) = 0;

 protected:
  bool isHapticSupported = false;
};

}  // namespace SvcModule::TLSound
