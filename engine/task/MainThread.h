#pragma once
// The one thread-safe way into the main loop: actions posted from any thread run on
// the main thread, in the order they were posted, at the App's next task-loop drain
// (see TaskService.h).
#include <cstddef>
#include <functional>

namespace engine {

class MainThread {
 public:
  // Any thread. An empty action is ignored.
  static void Post(std::function<void()> action);
  // True on the thread that runs the main loop (known once a TaskService exists).
  static bool IsMainThread();

  // Main loop side.
  static void BindToCurrentThread();
  // Runs what was posted before the call, FIFO; an action that throws is logged and the
  // rest still run. Actions posted meanwhile wait for the next drain. Returns how many ran.
  static size_t RunPending();
  static size_t PendingCount();
  // Drops what is queued (an App shutting down); returns how many were dropped.
  static size_t DropPending();
};

}  // namespace engine
