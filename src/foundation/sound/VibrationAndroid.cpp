#include "src/foundation/sound/VibrationAndroid.h"

namespace SvcModule::TLSound {
namespace {
VibrationAndroid::Device& TheDevice() {
  static VibrationAndroid::Device device;
  return device;
}
}  // namespace

Vibration& Vibration::Instance() {
  static VibrationAndroid instance;
  return instance;
}

void VibrationAndroid::SetDevice(Device device) { TheDevice() = std::move(device); }

void VibrationAndroid::Initialize() { isHapticSupported = TheDevice().supportsVibration; }

void VibrationAndroid::Vibrate(int64_t androidMillisecs, IOSVibrationType) {
  if (TheDevice().vibrate) TheDevice().vibrate(androidMillisecs);
}

}  // namespace SvcModule::TLSound
