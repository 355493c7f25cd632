#pragma once
// The serial runner of the start-up chain: steps one after another, each awaited before
// the next, yielding a frame before a step whenever more than the budget has passed
// since the last yield.
#include <functional>
#include <string>

#include "engine/task/Task.h"

namespace platform {

class AsyncUtility {
 public:
  using Step = std::function<engine::Task<void>(int index)>;
  using Describe = std::function<std::string(int index)>;

  // Runs callback(0) .. callback(count - 1); a step that fails ends the run and fails
  // the returned task, with an error line naming the run, the index and what
  // describe(index) says the step is. A step that completes at once continues in the
  // same call, so a run of such steps completes inside this call.
  static engine::Task<void> RunActions(std::string logName, int count, Step callback, float longTaskTime,
                                       Describe describe = {});

  // "hh:mm:ss.fffffff", as the runner's lines print durations.
  static std::string FormatSpan(double seconds);
};

}  // namespace platform
