#pragma once
// Resumable routines: C++20 coroutines stepped once per frame by the App's routine
// scheduler, owned by a component and dying with it.
//
//   Routine CoBlink(int times) {
//     for (int i = 0; i < times; ++i) { Toggle(); co_await WaitSeconds(0.25); }
//   }
//   RoutineHandle h = StartRoutine(this, CoBlink(3));   // runs up to the first wait now
//
// `co_await` inside a routine: a wait below, another routine's handle (wait for its end)
// or a Routine itself (run it as a child: its first step runs at once, and the parent
// resumes in the same step when it ends; an exception it lets escape comes out of the
// co_await in the parent).
#include <coroutine>
#include <exception>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
class Routine;
class WaitUntil;

namespace detail {
struct RoutineNode;

struct RoutinePromise {
  RoutineNode* node = nullptr;  // set when the scheduler takes the routine over
  std::exception_ptr error;

  Routine get_return_object() noexcept;
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }
  void SuspendOnPredicate(std::coroutine_handle<RoutinePromise> h, WaitUntil& wait);
};
}  // namespace detail

// The coroutine return type. Holds the routine until it is started or awaited; a Routine
// dropped unstarted is freed without running.
class Routine {
 public:
  using promise_type = detail::RoutinePromise;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) noexcept : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  explicit operator bool() const noexcept { return static_cast<bool>(handle_); }
  // Gives the coroutine away (the scheduler owns it from then on).
  Handle Release() noexcept { return std::exchange(handle_, {}); }

  class RunAwaiter {
   public:
    explicit RunAwaiter(Handle child) noexcept : child_(child) {}
    RunAwaiter(RunAwaiter&& o) noexcept : child_(std::exchange(o.child_, {})), parent_(o.parent_) {}
    RunAwaiter(const RunAwaiter&) = delete;
    ~RunAwaiter();
    bool await_ready() const noexcept { return !child_; }
    bool await_suspend(std::coroutine_handle<detail::RoutinePromise> parent);
    void await_resume();

   private:
    Handle child_;  // owned until the scheduler takes it
    detail::RoutineNode* parent_ = nullptr;
  };
  RunAwaiter operator co_await() && noexcept { return RunAwaiter(Release()); }
  RunAwaiter operator co_await() & noexcept { return RunAwaiter(Release()); }

 private:
  Handle handle_;
};

// A started routine, as seen from outside. Copyable; empty by default and after a
// failed start. Safe to keep after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineNode> node) : node_(std::move(node)) {}

  bool IsRunning() const;
  void Stop() const;
  explicit operator bool() const { return static_cast<bool>(node_); }
  bool operator==(const RoutineHandle& o) const { return node_ == o.node_; }

  class Awaiter {
   public:
    explicit Awaiter(std::shared_ptr<detail::RoutineNode> target) : target_(std::move(target)) {}
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> waiter);
    void await_resume() const noexcept {}

   private:
    std::shared_ptr<detail::RoutineNode> target_;
  };
  // Waits for the routine to end (finish, stop or die with its owner); at once when it
  // has already ended or the handle is empty.
  Awaiter operator co_await() const { return Awaiter(node_); }

 private:
  std::shared_ptr<detail::RoutineNode> node_;
};

// Starts `routine` on `owner` and runs its first step before returning. Refused, with
// an error logged and an empty handle, for a missing owner or routine, or an owner whose
// object is inactive.
RoutineHandle StartRoutine(Component* owner, Routine routine);
void StopRoutine(const RoutineHandle& handle);
void StopAllRoutines(Component* owner);

// ---- waits ----

// Scaled game time: resumes on the first frame whose scaled time since the wait began
// is at least `scaledSeconds`, and never in the frame the wait began. Does not advance
// while the time scale is 0.
class WaitSeconds {
 public:
  explicit WaitSeconds(double scaledSeconds) noexcept : seconds_(scaledSeconds) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
  void await_resume() const noexcept {}
  double seconds() const noexcept { return seconds_; }

 private:
  double seconds_;
};

// The same in real time (the clock), unaffected by the time scale.
class WaitRealtime {
 public:
  explicit WaitRealtime(double seconds) noexcept : seconds_(seconds) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
  void await_resume() const noexcept {}
  double seconds() const noexcept { return seconds_; }

 private:
  double seconds_;
};

// Resumes in the routine phase of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
  void await_resume() const noexcept {}
};

// Resumes in the end-of-frame phase of this frame (of the next one when awaited during
// or after this frame's end-of-frame phase).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
  void await_resume() const noexcept {}
};

namespace detail {
// Whether a callable may be handed to a wait as it stands. g++ 12 destroys twice the
// copies a lambda captures when the lambda is written inside a co_await expression
// (its coroutine lowering keeps each captured copy as a temporary of its own and also
// destroys the closure), whatever the awaiter then does with it: a captured shared_ptr
// is released twice, a captured string freed twice. So a wait takes a named callable
// (copied here, outside the coroutine) or a temporary that owns nothing (captures by
// reference, `this`, pointers, plain numbers) and refuses a temporary that owns.
template <class F>
concept SafeToHandOver = std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

template <class F, class... Owned>
concept WaitPredicate = std::is_invocable_r_v<bool, std::decay_t<F>&, std::decay_t<Owned>&...>;
}  // namespace detail

// Waits until the predicate holds. It is tested once when the wait begins (no wait at
// all when it already holds), then once per frame from the next frame on: in the routine
// phase for routines, on the task loop for tasks. A predicate that throws ends the wait
// with its exception, which comes out of the co_await. Usable in routines and tasks.
//
// What the predicate needs to keep alive goes after it, and the wait holds its own
// copies for as long as it lasts:
//   co_await WaitUntil([](const DownloadPtr& d) { return d->isDone(); }, download);
//   co_await WaitUntil([&op] { return op.isDone(); });   // a local of this frame
// A lambda that captures an owning value by copy, written in the co_await, does not
// compile (see SafeToHandOver above for why).
class WaitUntil {
 public:
  template <class F>
    requires(!std::is_base_of_v<WaitUntil, std::remove_cvref_t<F>> && detail::WaitPredicate<F> &&
             detail::SafeToHandOver<F>)
  explicit WaitUntil(F&& predicate) : predicate_(std::forward<F>(predicate)) {}

  template <class F, class... Owned>
    requires(sizeof...(Owned) > 0 && detail::WaitPredicate<F, Owned...> && detail::SafeToHandOver<F>)
  WaitUntil(F&& predicate, Owned&&... owned)
      : predicate_([predicate = std::forward<F>(predicate), ... owned = std::forward<Owned>(owned)]() mutable {
          return static_cast<bool>(predicate(owned...));
        }) {}

  // No predicate: logged when awaited, and the wait ends at once.
  explicit WaitUntil(std::nullptr_t) {}

  // A temporary callable that owns what it captures: pass the owned values after the
  // predicate instead (see above).
  template <class F>
    requires(!std::is_base_of_v<WaitUntil, std::remove_cvref_t<F>> && detail::WaitPredicate<F> &&
             !detail::SafeToHandOver<F>)
  explicit WaitUntil(F&& predicate) = delete;

  bool await_ready();
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> h) {
    h.promise().SuspendOnPredicate(h, *this);
  }
  void await_resume();
  // True when the wait is over (the condition met, or the predicate failed).
  bool Poll() noexcept;

 protected:
  struct WhileTrue {};
  template <class... A>
  WaitUntil(WhileTrue, A&&... args) : WaitUntil(std::forward<A>(args)...) {
    whileTrue_ = true;
  }

 private:
  std::function<bool()> predicate_;
  bool whileTrue_ = false;
  std::exception_ptr error_;
};

// Waits while the predicate holds (the same rules as WaitUntil).
class WaitWhile : public WaitUntil {
 public:
  template <class... A>
    requires(std::is_constructible_v<WaitUntil, A...> &&
             !(sizeof...(A) == 1 && (std::is_base_of_v<WaitUntil, std::remove_cvref_t<A>> && ...)))
  explicit WaitWhile(A&&... args) : WaitUntil(WhileTrue{}, std::forward<A>(args)...) {}

  template <class F>
    requires(!std::is_base_of_v<WaitUntil, std::remove_cvref_t<F>> && detail::WaitPredicate<F> &&
             !detail::SafeToHandOver<F>)
  explicit WaitWhile(F&& predicate) = delete;
};

namespace detail {
inline Routine RoutinePromise::get_return_object() noexcept {
  return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}
}  // namespace detail

}  // namespace engine
