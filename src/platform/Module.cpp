#include "src/platform/Module.h"

#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TypeNames.h"
#include "src/platform/AsyncUtility.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformState.h"

namespace platform {
namespace {

using SvcPlatform::Diagnostics::Debugger;

std::string NameOf(const std::shared_ptr<IModuleContext>& context) {
  return context ? foundation::FullTypeName(typeid(*context)) : std::string("(none)");
}

engine::Task<void> InitializeOne(int i, int n, Progress progress) {
  auto contexts = detail::PlatformState::Get().moduleContexts;
  if (i >= static_cast<int>(contexts.size())) co_return;
  const auto& context = contexts[i];
  Debugger::Verbose("RunActions: Module.InitAsync: Called " + std::to_string(i) + ": " + NameOf(context));
  if (context) context->Initialize();
  Report(progress, static_cast<float>(i + 1) / static_cast<float>(n));
}

}  // namespace

void Module::AddModuleContext(std::shared_ptr<IModuleContext> context) {
  detail::PlatformState::Get().moduleContexts.push_back(std::move(context));
}

const std::vector<std::shared_ptr<IModuleContext>>& Module::moduleContexts() {
  return detail::PlatformState::Get().moduleContexts;
}

engine::Task<void> Module::InitAsync(Progress progress) {
  const int n = static_cast<int>(detail::PlatformState::Get().moduleContexts.size());
  if (n == 0) {
    engine::Task<void> empty = AsyncUtility::RunActions(
        "Module.InitAsync Empty", 1,
        [progress](int) {
          Report(progress, 1);
          return engine::CompletedTask();
        },
        Platform::LongTaskTime);
    co_await empty;
    co_return;
  }
  engine::Task<void> run = AsyncUtility::RunActions(
      "Module.InitAsync", n, [n, progress](int i) { return InitializeOne(i, n, progress); }, Platform::LongTaskTime,
      [](int i) {
        auto& contexts = detail::PlatformState::Get().moduleContexts;
        return i < static_cast<int>(contexts.size()) ? NameOf(contexts[i]) : std::string("(gone)");
      });
  co_await run;
}

}  // namespace platform
