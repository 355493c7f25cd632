#pragma once
// The App's task loop. It runs once per frame as an Update hook, after every
// component's Update (order kHookOrder among the Update hooks), in this order:
//   1. actions posted through MainThread::Post, FIFO;
//   2. Yield waits that began in an earlier frame;
//   3. Delay waits that are due (and began in an earlier frame);
//   4. WaitUntil / WaitWhile waits of task coroutines (polled from the frame after they began);
//   5. continuations of every task that completed since the last drain, including those
//      completed by steps 1-4 or by earlier continuations of this drain.
// A task completed later in the frame (in a routine, LateUpdate, a destroy) resumes its
// awaiters in the next frame's drain.
//
// Made on first use; the App's start-up should make it (app.Service<TaskService>()), since
// nothing else drains what other threads post before some task is used.
#include <coroutine>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/App.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

namespace engine {

class TaskService : public AppService {
 public:
  static constexpr int kHookOrder = 1000;
  static constexpr double kTimeEpsilon = 1e-9;

  explicit TaskService(App& app);
  ~TaskService() override;

  void Enqueue(detail::Continuation continuation);
  void AddYield(std::shared_ptr<detail::TaskStateBase> state, CancellationToken token);
  void AddDelay(std::shared_ptr<detail::TaskStateBase> state, double seconds, DelayKind kind, CancellationToken token);
  void AddPredicate(std::coroutine_handle<> waiter, WaitUntil* wait);
  CancellationToken DestroyToken(Component* owner);

  // Pending waits of each kind, for tests and diagnostics.
  size_t waitingCount() const { return frameWaits_.size() + delays_.size() + predicates_.size(); }

 private:
  struct TimedWait {
    std::shared_ptr<detail::TaskStateBase> state;
    CancellationRegistration registration;
    double due;
    DelayKind kind;
    int frame;
  };
  struct PredicateWait {
    detail::Continuation waiter;  // owns the suspended coroutine
    WaitUntil* wait;
    int frame;
  };

  void Drain();
  double Now(DelayKind kind) const;

  App& app_;
  int hook_ = 0;
  std::deque<detail::Continuation> continuations_;
  std::vector<TimedWait> frameWaits_;  // Yield: due is unused
  std::vector<TimedWait> delays_;
  std::vector<PredicateWait> predicates_;
  std::unordered_map<Component*, CancellationTokenSource> destroyTokens_;
  bool draining_ = false;
  bool listening_ = false;
};

}  // namespace engine
