#pragma once
// The task runner's pump on the "TaskRunner" object: each frame it drains the actions
// handed over from other threads, each physics step it steps the managed routines.
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "src/foundation/core/Tasks/IEnumerator.h"

namespace foundation {

class MonoTask : public engine::Component {
 public:
  // On the main thread (once its id is known) the action runs at once; otherwise it
  // is queued for the next drain. Any thread.
  void ExecuteOnMainThread(std::function<void()> action);
  // Queues without the main-thread shortcut and without a log line.
  void Enqueue(std::function<void()> action);
  // Adds a routine to the managed list, wrapped so that it waits for nested routines.
  void StartRoutineManaged(Tasks::EnumeratorPtr routine);

  bool paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }

  // Runs every queued action in arrival order, holding the lock throughout: one that
  // throws is logged and the rest still run.
  void DrainQueue();
  size_t QueuedCount();

  void Update() override { DrainQueue(); }
  void FixedUpdate() override;

 private:
  // Recursive: a main-thread action queued before the main thread is known re-enters
  // from inside the drain.
  std::recursive_mutex lock_;
  std::deque<std::function<void()>> executeOnMainThreadQueue_;
  std::vector<Tasks::EnumeratorPtr> _enumerators;
  bool paused_ = false;
};

}  // namespace foundation
