#pragma once
// The registry of module contexts: the composition root adds them before the first
// scene; step 4 of the start-up chain initialises them in that order.
#include <memory>
#include <vector>

#include "engine/task/Task.h"
#include "src/platform/IModuleContext.h"
#include "src/platform/Progress.h"

namespace platform {

class Module {
 public:
  static void AddModuleContext(std::shared_ptr<IModuleContext> context);
  static const std::vector<std::shared_ptr<IModuleContext>>& moduleContexts();
  static engine::Task<void> InitAsync(Progress progress);
};

}  // namespace platform
