#include "src/platform/NativeInterface.h"

namespace platform {

bool NativeInterface::IsMusicPlaying() { return false; }
std::string NativeInterface::GetCurrentLocaleID() { return "KR"; }
std::string NativeInterface::VendorIdentifier() { return "empty"; }
std::string NativeInterface::DeviceModel() { return "unknown"; }

}  // namespace platform
