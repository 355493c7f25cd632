#pragma once
// The four ways to schedule work on the main thread: some frames later, some scaled
// seconds later, as a routine, or handed over from any thread.
#include <functional>

#include "engine/routine/Routine.h"
#include "src/foundation/core/Tasks/IEnumerator.h"

namespace foundation {

class TaskManager {
 public:
  // Waits one frame `yieldCount` times, then calls `act`: 0 or less calls it inside
  // this call, 1 on the next frame.
  static engine::RoutineHandle DoNextFrame(std::function<void()> act, int yieldCount);
  // Calls `act` once `sec` seconds of scaled game time have passed, never before the
  // next frame; the wait does not advance while the time scale is 0.
  static engine::RoutineHandle DoSecondsAfter(std::function<void()> act, float sec);
  static engine::RoutineHandle StartRoutine(engine::Routine routine);
  static engine::RoutineHandle StartRoutine(const Tasks::EnumerablePtr& enumerable);
  // The one operation other threads may call; the runner must exist already.
  static void ExecuteOnMainThread(std::function<void()> act);
};

}  // namespace foundation
