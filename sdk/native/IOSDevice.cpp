#include "sdk/native/IOSDevice.h"

#include <mutex>

#include "engine/app/Application.h"

namespace sdk::native {
namespace {

struct State {
  std::mutex m;
  std::string version = IOSDevice::kDefaultSystemVersion;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

std::string IOSDevice::systemVersion() {
  if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) return {};
  std::lock_guard l(S().m);
  return S().version;
}

void IOSDevice::SetSystemVersion(const std::string& version) {
  std::lock_guard l(S().m);
  S().version = version;
}

void IOSDevice::Reset() { SetSystemVersion(kDefaultSystemVersion); }

}  // namespace sdk::native
