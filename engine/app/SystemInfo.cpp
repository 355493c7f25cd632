#include "engine/app/SystemInfo.h"

#include <sys/utsname.h>

#include "engine/app/ApplicationState.h"

namespace engine {

std::string SystemInfo::graphicsDeviceName() {
  auto* s = ApplicationState::Current();
  return s ? s->graphicsDeviceName : std::string();
}

void SystemInfo::SetGraphicsDeviceName(const std::string& name) {
  if (auto* s = ApplicationState::Current()) s->graphicsDeviceName = name;
}

namespace {
// The host does not change while the process runs: asked once.
const utsname& Host() {
  static const utsname host = [] {
    utsname u{};
    if (::uname(&u) != 0) u = utsname{};
    return u;
  }();
  return host;
}
}  // namespace

std::string SystemInfo::operatingSystem() {
  auto* s = ApplicationState::Current();
  if (s && s->operatingSystem) return *s->operatingSystem;
  const utsname u = Host();
  return std::string(u.sysname) + " " + u.release;
}

std::string SystemInfo::deviceModel() {
  auto* s = ApplicationState::Current();
  if (s && s->deviceModel) return *s->deviceModel;
  return Host().machine;
}

void SystemInfo::SetOperatingSystem(std::optional<std::string> text) {
  if (auto* s = ApplicationState::Current()) s->operatingSystem = std::move(text);
}

void SystemInfo::SetDeviceModel(std::optional<std::string> text) {
  if (auto* s = ApplicationState::Current()) s->deviceModel = std::move(text);
}

int SystemInfo::systemMemorySize() {
  auto* s = ApplicationState::Current();
  return s ? s->systemMemorySize : 0;
}

void SystemInfo::SetSystemMemorySize(int megabytes) {
  if (auto* s = ApplicationState::Current()) s->systemMemorySize = megabytes;
}

}  // namespace engine
