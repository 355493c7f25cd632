#include "src/platform/native/MemoryReporter.h"

#include <cmath>

#include "engine/app/Application.h"
#include "sdk/native/Android.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/PerAppState.h"
#include "src/platform/native/MainThreadHandOff.h"

namespace platform {
namespace {

using SvcPlatform::Diagnostics::Debugger;

detail::PerAppState<std::shared_ptr<MemoryReporter>>& Mr() {
  static detail::PerAppState<std::shared_ptr<MemoryReporter>> mr;
  return mr;
}

}  // namespace

void MemoryReporter::StartReporting() {
  if (IsReporting()) {
    Debugger::Warning("MemoryReporter aleady running...");
    return;
  }
  if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
  auto reporter = std::make_shared<MemoryReporter>();
  Mr().Write([&](std::shared_ptr<MemoryReporter>& r) { r = reporter; });
  sdk::native::Android::ApplicationSetListener(reporter);
}

bool MemoryReporter::IsReporting() {
  return Mr().Read([](const std::shared_ptr<MemoryReporter>& r) { return static_cast<bool>(r); });
}

void MemoryReporter::onTrimMemory(int level, const std::string& pss) {
  detail::PostToMainThread([level, pss] {
    Debugger::Assert(level >= 0, "MemoryReporter.onTrimMemory level instance is less than 0");
    Debugger::Assert(!pss.empty(), "MemoryReporter.onTrimMemory pss instance is null or empty");
    const long total = std::lround(sdk::native::Android::TotalMemoryMegabytes());
    Debugger::Log("MemoryReporter.OnTrimMemory(" + std::to_string(level) + ") : " + pss + "/" + std::to_string(total) + "mb");
  });
}

}  // namespace platform
