#include "src/platform/NativeInterface.h"

#include <mutex>

namespace platform {
namespace {

std::mutex g_mutex;
StandInDevice& Device() {
  static StandInDevice device;
  return device;
}

}  // namespace

bool NativeInterface::IsMusicPlaying() { return false; }
std::string NativeInterface::GetCurrentLocaleID() { return StandIn().localeId; }
std::string NativeInterface::VendorIdentifier() { return StandIn().vendorIdentifier; }
std::string NativeInterface::DeviceModel() { return StandIn().deviceModel; }

void NativeInterface::SetStandIn(StandInDevice device) {
  std::lock_guard lock(g_mutex);
  Device() = std::move(device);
}

StandInDevice NativeInterface::StandIn() {
  std::lock_guard lock(g_mutex);
  return Device();
}

}  // namespace platform
