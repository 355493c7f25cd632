#pragma once
// The shared task runner: one "TaskRunner" object kept across scene changes, carrying
// the MonoTask pump that runs routines on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/foundation/core/MonoTask.h"
#include "src/foundation/core/Tasks/IEnumerator.h"

namespace engine {
class App;
}

namespace foundation {

class TaskRunner {
 public:
  // Made on first use, on the main thread. A new App (a test, a restart) gets a new one.
  static TaskRunner& Instance();
  static bool HasInstance();
  // The runner as it stands, without making one; any thread.
  static std::shared_ptr<TaskRunner> Existing();
  // Any thread: queues on the existing runner (true), or keeps the action until the
  // main thread makes one (false).
  static bool HandOver(std::function<void()> act);
  // The thread that made the runner (the main thread).
  std::thread::id ownerThread() const { return owner_; }

  // Starts an engine routine on the pump (its first step runs inside the call) after
  // activating the runner object. Without a usable pump: an error line, empty handle.
  engine::RoutineHandle Run(engine::Routine routine);
  engine::RoutineHandle Run(const Tasks::EnumerablePtr& enumerable);
  engine::RoutineHandle Run(const Tasks::EnumeratorPtr& routine);
  // Steps the routine now until it ends; what it yields is ignored.
  void RunSync(const Tasks::EnumeratorPtr& routine);
  void RunSync(const Tasks::EnumerablePtr& enumerable);
  // Adds to the pump's managed list; without a usable pump, silently nothing.
  void RunManaged(const Tasks::EnumeratorPtr& routine);
  void RunManaged(const Tasks::EnumerablePtr& enumerable);
  void PauseManaged();
  void ResumeManaged();
  // Stops every engine routine started on the pump.
  void Stop();
  // Stops, removes the runner object and forgets the instance.
  static void Destroy();
  void ExecuteOnMainThread(std::function<void()> act);

  MonoTask* runner() const { return _runner.get(); }

 private:
  TaskRunner() = default;
  bool Usable() const;
  void Activate();

  engine::Ref<MonoTask> _runner;
  uint64_t appSerial_ = 0;
  std::thread::id owner_;
};

}  // namespace foundation
