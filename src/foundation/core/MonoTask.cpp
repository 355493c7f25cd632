#include "src/foundation/core/MonoTask.h"

#include <exception>
#include <string>

#include "engine/core/ExceptionText.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Tasks/SingleTask.h"
#include "src/foundation/core/Tollary/Debugger.h"

namespace foundation {

using OldDebugger = Tollary::Diagnostics::Debugger;

void MonoTask::ExecuteOnMainThread(std::function<void()> action) {
  using SvcPlatform::Diagnostics::Debugger;
  if (Debugger::CurrentManagedThreadId() == Debugger::mainThreadId()) {
    if (action) action();
    return;
  }
  std::lock_guard guard(lock_);
  executeOnMainThreadQueue_.push_back(std::move(action));
  OldDebugger::Verbose("MonoTask.ExecuteOnMainThread Registered: " + std::to_string(executeOnMainThreadQueue_.size()));
}

void MonoTask::Enqueue(std::function<void()> action) {
  std::lock_guard guard(lock_);
  executeOnMainThreadQueue_.push_back(std::move(action));
}

void MonoTask::DrainQueue() {
  std::lock_guard guard(lock_);
  while (!executeOnMainThreadQueue_.empty()) {
    OldDebugger::Verbose("MonoTask.Update Trying Action: " + std::to_string(executeOnMainThreadQueue_.size()));
    auto action = std::move(executeOnMainThreadQueue_.front());
    executeOnMainThreadQueue_.pop_front();
    if (!action) continue;
    try {
      action();
    } catch (...) {
      OldDebugger::Error("MonoTask.Update Exception: " + engine::DescribeException(std::current_exception()) + "\n" +
                         engine::Console::CurrentStackTrace());
    }
  }
}

size_t MonoTask::QueuedCount() {
  std::lock_guard guard(lock_);
  return executeOnMainThreadQueue_.size();
}

void MonoTask::StartRoutineManaged(Tasks::EnumeratorPtr routine) {
  _enumerators.push_back(std::make_shared<Tasks::SingleTask>(std::move(routine))->GetEnumerator());
}

void MonoTask::FixedUpdate() {
  if (paused_) return;
  // Routines added by a step wait for the next physics step.
  size_t count = _enumerators.size();
  for (size_t i = 0; i < count && i < _enumerators.size();) {
    if (_enumerators[i]->MoveNext()) {
      ++i;
    } else {
      _enumerators.erase(_enumerators.begin() + static_cast<std::ptrdiff_t>(i));
      --count;
    }
  }
}

}  // namespace foundation
