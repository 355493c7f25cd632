#pragma once
// Awaitable tasks resumed on the main loop.
//
//   Task<int> CoCountCoins(CancellationToken ct) {
//     co_await Delay(1.0, DelayKind::Scaled, ct);   // throws OperationCanceledException when ct fires
//     co_return 3;
//   }
//
// A task coroutine starts at once and runs until its first co_await that has to wait.
// Whatever completes a task (a result, an error, a cancellation), the code awaiting it
// is never resumed inside that call: continuations are queued and run by the App's
// TaskService from its Update hook (see TaskService.h), so they never run inside
// another object's destroy or another task's completion. A task belongs to no component;
// pass it a CancellationToken (DestroyCancellationToken gives one per component) to end
// it with its owner.
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

// What an await on a canceled task (or a canceled wait) throws. A task coroutine that
// ends by it is canceled, not faulted.
class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

// Which time a Delay counts.
enum class DelayKind {
  Scaled,    // game time: follows the time scale
  Unscaled,  // frame time without the time scale
  Realtime,  // the clock, whatever the frames did
};

template <class T = void>
class Task;

namespace detail {

// What runs when a task completes: a suspended coroutine to resume, or a callback. A
// coroutine that can never be resumed (its continuation dropped unrun, as when the task
// loop goes away with its App) is freed with it instead of leaking.
class Continuation {
 public:
  explicit Continuation(std::coroutine_handle<> frame) noexcept : frame_(frame) {}
  explicit Continuation(std::function<void()> fn) : fn_(std::move(fn)) {}
  Continuation(Continuation&& o) noexcept : frame_(std::exchange(o.frame_, {})), fn_(std::move(o.fn_)) {}
  Continuation& operator=(Continuation&& o) noexcept {
    if (this != &o) {
      Drop();
      frame_ = std::exchange(o.frame_, {});
      fn_ = std::move(o.fn_);
    }
    return *this;
  }
  Continuation(const Continuation&) = delete;
  Continuation& operator=(const Continuation&) = delete;
  ~Continuation() { Drop(); }
  void operator()() {
    if (frame_) std::exchange(frame_, {}).resume();
    else if (fn_) std::exchange(fn_, nullptr)();
  }

 private:
  void Drop() {
    if (frame_) std::exchange(frame_, {}).destroy();
  }
  std::coroutine_handle<> frame_;
  std::function<void()> fn_;
};

// Queues `c` on the current App's task loop (runs it at once when no App is alive).
void QueueContinuation(Continuation c);
void ReportUnobserved(const std::exception_ptr& error);

struct TaskStateBase {
  TaskStatus status = TaskStatus::Pending;
  std::exception_ptr error;
  bool forgotten = false;
  mutable bool observed = false;  // its error was handed to someone: an await, Result, Exception, a join
  std::vector<Continuation> continuations;

  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  // An error nobody looked at would otherwise vanish with the last handle to the task.
  ~TaskStateBase() {
    if (status == TaskStatus::Faulted && !observed && !forgotten) ReportUnobserved(error);
  }

  bool done() const { return status != TaskStatus::Pending; }
  // False (and no effect) when the task has completed already.
  bool TryComplete(TaskStatus final, std::exception_ptr e = nullptr) {
    if (done()) return false;
    status = final;
    error = std::move(e);
    auto pending = std::move(continuations);
    continuations.clear();
    for (auto& c : pending) QueueContinuation(std::move(c));
    if (forgotten && status == TaskStatus::Faulted) ReportUnobserved(error);
    return true;
  }
  void OnCompleted(Continuation c) {
    if (done()) QueueContinuation(std::move(c));
    else continuations.push_back(std::move(c));
  }
  // The coroutine that was to complete this task was destroyed unfinished (its App went
  // away under it): whatever awaits it can never resume, so it is freed now. Each awaiter
  // freed frees in turn what awaits it, so a whole chain of awaits goes, not only its tip.
  void Abandon() {
    if (done()) return;
    auto waiting = std::move(continuations);
    continuations.clear();
  }
  void Forget() {
    if (forgotten) return;
    forgotten = true;
    if (status == TaskStatus::Faulted) ReportUnobserved(error);
  }
  void ThrowIfNotSucceeded() const {
    if (status != TaskStatus::Pending) observed = true;
    if (status == TaskStatus::Pending) throw std::logic_error("Task.Result: the task has not completed yet");
    if (status == TaskStatus::Faulted) std::rethrow_exception(error);
    if (status == TaskStatus::Canceled) throw OperationCanceledException();
  }
};

template <class T>
struct ResultRefOf {
  using type = const T&;
};
template <>
struct ResultRefOf<void> {
  using type = void;
};

template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

struct TaskPromiseBase {
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  // WaitUntil / WaitWhile inside a task: polled on the task loop once per frame.
  void SuspendOnPredicate(std::coroutine_handle<> h, WaitUntil& wait);

 protected:
  static void Fail(TaskStateBase& state) {
    try {
      throw;
    } catch (const OperationCanceledException&) {
      state.TryComplete(TaskStatus::Canceled);
    } catch (...) {
      state.TryComplete(TaskStatus::Faulted, std::current_exception());
    }
  }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  ~TaskPromise() { state->Abandon(); }
  Task<T> get_return_object();
  template <class U>
  void return_value(U&& v) {
    state->value.emplace(std::forward<U>(v));
    state->TryComplete(TaskStatus::Succeeded);
  }
  void unhandled_exception() { Fail(*state); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
  std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
  ~TaskPromise() { state->Abandon(); }
  Task<void> get_return_object();
  void return_void() { state->TryComplete(TaskStatus::Succeeded); }
  void unhandled_exception() { Fail(*state); }
};

}  // namespace detail

template <class T>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using ResultRef = typename detail::ResultRefOf<T>::type;

  Task() = default;  // empty: awaiting it fails with std::logic_error
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  static Task FromException(std::exception_ptr error) {
    auto s = std::make_shared<detail::TaskState<T>>();
    s->TryComplete(TaskStatus::Faulted, std::move(error));
    return Task(s);
  }
  static Task FromCanceled() {
    auto s = std::make_shared<detail::TaskState<T>>();
    s->TryComplete(TaskStatus::Canceled);
    return Task(s);
  }

  bool valid() const { return static_cast<bool>(state_); }
  TaskStatus Status() const { return state_ ? state_->status : TaskStatus::Pending; }
  // Completed in any way: succeeded, faulted or canceled.
  bool IsCompleted() const { return state_ && state_->done(); }
  bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  // Reading the error counts as observing it: it is not logged as unobserved then.
  std::exception_ptr Exception() const {
    if (!state_) return nullptr;
    state_->observed = true;
    return state_->error;
  }

  // The result of a succeeded task. Throws the task's error when it faulted,
  // OperationCanceledException when canceled, std::logic_error while pending.
  ResultRef Result() const {
    if (!state_) throw std::logic_error("Task.Result: the task is empty");
    state_->ThrowIfNotSucceeded();
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }

  // Nobody will await this task: an error it ends with is logged at once instead of
  // when the last handle to it goes.
  void Forget() const {
    if (state_) state_->Forget();
  }

  class Awaiter {
   public:
    explicit Awaiter(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}
    bool await_ready() const noexcept { return !state_ || state_->done(); }
    template <class P>
      requires std::derived_from<P, detail::TaskPromiseBase>
    void await_suspend(std::coroutine_handle<P> h) {
      state_->OnCompleted(detail::Continuation(std::coroutine_handle<>(h)));
    }
    T await_resume() const {
      if (!state_) throw std::logic_error("awaited an empty task");
      state_->ThrowIfNotSucceeded();
      if constexpr (!std::is_void_v<T>) return *state_->value;
    }

   private:
    std::shared_ptr<detail::TaskState<T>> state_;
  };
  Awaiter operator co_await() const { return Awaiter(state_); }

  const std::shared_ptr<detail::TaskState<T>>& state() const { return state_; }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

// A task that has already succeeded.
template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
  auto s = std::make_shared<detail::TaskState<std::decay_t<T>>>();
  s->value.emplace(std::forward<T>(value));
  s->TryComplete(TaskStatus::Succeeded);
  return Task<std::decay_t<T>>(s);
}
inline Task<void> CompletedTask() {
  auto s = std::make_shared<detail::TaskState<void>>();
  s->TryComplete(TaskStatus::Succeeded);
  return Task<void>(s);
}

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
  return Task<T>(state);
}
inline Task<void> TaskPromise<void>::get_return_object() { return Task<void>(state); }
}  // namespace detail

}  // namespace engine

// The rest of the task API, so that one include serves.
#include "engine/task/CompletionSource.h"
#include "engine/task/Delay.h"
#include "engine/task/MainThread.h"
#include "engine/task/WhenAll.h"
