#include "src/foundation/core/TaskManager.h"

#include <thread>

#include "engine/core/App.h"
#include "engine/task/MainThread.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskRunner.h"

namespace foundation {
namespace {

engine::Routine CoDoNextFrame(std::function<void()> act, int yieldCount) {
  for (int i = 0; i < yieldCount; ++i) co_await engine::NextFrame();
  if (act) act();
}

engine::Routine CoDoSecondsAfter(std::function<void()> act, float sec) {
  co_await engine::WaitSeconds(sec);
  if (act) act();
}

}  // namespace

engine::RoutineHandle TaskManager::DoNextFrame(std::function<void()> act, int yieldCount) {
  return TaskRunner::Instance().Run(CoDoNextFrame(std::move(act), yieldCount));
}

engine::RoutineHandle TaskManager::DoSecondsAfter(std::function<void()> act, float sec) {
  return TaskRunner::Instance().Run(CoDoSecondsAfter(std::move(act), sec));
}

engine::RoutineHandle TaskManager::StartRoutine(engine::Routine routine) {
  return TaskRunner::Instance().Run(std::move(routine));
}

engine::RoutineHandle TaskManager::StartRoutine(const Tasks::EnumerablePtr& enumerable) {
  return TaskRunner::Instance().Run(enumerable);
}

void TaskManager::ExecuteOnMainThread(std::function<void()> act) {
  using SvcPlatform::Diagnostics::Debugger;
  auto runner = TaskRunner::Existing();
  bool knownWorker = !engine::MainThread::IsMainThread() && Debugger::mainThreadId() != 0 &&
                     Debugger::CurrentManagedThreadId() != Debugger::mainThreadId();
  if (runner ? runner->ownerThread() != std::this_thread::get_id() : knownWorker) {
    // Another thread: never make or replace the runner here. Before it exists the
    // action waits for it, and the engine's main loop is asked to make it.
    if (!TaskRunner::HandOver(act)) engine::MainThread::Post([] { TaskRunner::Instance(); });
    return;
  }
  TaskRunner::Instance().ExecuteOnMainThread(std::move(act));
}

}  // namespace foundation
