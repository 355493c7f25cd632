#include "engine/task/MainThread.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Console.h"
#include "engine/core/ExceptionText.h"

namespace engine {
namespace {
struct Queue {
  std::mutex m;
  std::deque<std::function<void()>> actions;
};
Queue& TheQueue() {
  static Queue q;
  return q;
}
std::atomic<std::thread::id> g_mainThread{};
}  // namespace

void MainThread::Post(std::function<void()> action) {
  if (!action) return;
  Queue& q = TheQueue();
  std::lock_guard l(q.m);
  q.actions.push_back(std::move(action));
}

bool MainThread::IsMainThread() {
  std::thread::id main = g_mainThread.load();
  return main != std::thread::id() && main == std::this_thread::get_id();
}

void MainThread::BindToCurrentThread() { g_mainThread.store(std::this_thread::get_id()); }

size_t MainThread::RunPending() {
  Queue& q = TheQueue();
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard l(q.m);
    batch.swap(q.actions);
  }
  // Run outside the lock: an action may post again, and workers must not wait on it.
  for (auto& action : batch) {
    try {
      action();
    } catch (...) {
      Console::LogException("MainThread action failed: " + DescribeException(std::current_exception()));
    }
  }
  return batch.size();
}

size_t MainThread::PendingCount() {
  Queue& q = TheQueue();
  std::lock_guard l(q.m);
  return q.actions.size();
}

size_t MainThread::DropPending() {
  Queue& q = TheQueue();
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard l(q.m);
    dropped.swap(q.actions);
  }
  return dropped.size();
}

}  // namespace engine
