#include "engine/app/SystemInfo.h"

#include "engine/app/ApplicationState.h"

namespace engine {

std::string SystemInfo::graphicsDeviceName() {
  auto* s = ApplicationState::Current();
  return s ? s->graphicsDeviceName : std::string();
}

void SystemInfo::SetGraphicsDeviceName(const std::string& name) {
  if (auto* s = ApplicationState::Current()) s->graphicsDeviceName = name;
}

int SystemInfo::systemMemorySize() {
  auto* s = ApplicationState::Current();
  return s ? s->systemMemorySize : 0;
}

void SystemInfo::SetSystemMemorySize(int megabytes) {
  if (auto* s = ApplicationState::Current()) s->systemMemorySize = megabytes;
}

}  // namespace engine
