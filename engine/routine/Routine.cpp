#include "engine/routine/Routine.h"

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

using detail::RoutineNode;

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Routine::RunAwaiter::~RunAwaiter() {
  if (child_) child_.destroy();
}

bool Routine::RunAwaiter::await_suspend(std::coroutine_handle<detail::RoutinePromise> parent) {
  RoutineNode* node = parent.promise().node;
  // A parent stopped on its way here does not start the child; both are freed together.
  if (!node || node->root->ended) return true;
  parent_ = node;
  node->scheduler->BeginChild(node, std::exchange(child_, {}));
  return true;
}

void Routine::RunAwaiter::await_resume() {
  if (!parent_) return;
  std::exception_ptr error = parent_->scheduler->EndChild(parent_);
  if (error) std::rethrow_exception(error);
}

bool RoutineHandle::IsRunning() const { return node_ && !node_->ended; }

void RoutineHandle::Stop() const {
  if (node_ && !node_->ended) node_->scheduler->Stop(node_.get());
}

bool RoutineHandle::Awaiter::await_ready() const noexcept { return !target_ || target_->ended; }

void RoutineHandle::Awaiter::await_suspend(std::coroutine_handle<detail::RoutinePromise> waiter) {
  if (RoutineNode* node = waiter.promise().node) node->scheduler->AddHandleWait(node, target_);
}

RoutineHandle StartRoutine(Component* owner, Routine routine) {
  App* app = App::TryCurrent();
  if (!app) {
    Console::LogError("StartRoutine: no App is running; the routine was not started");
    return {};
  }
  return app->Service<RoutineScheduler>().Start(owner, std::move(routine));
}

void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

void StopAllRoutines(Component* owner) {
  if (!owner) return;
  if (App* app = App::TryCurrent())
    if (auto* scheduler = app->FindService<RoutineScheduler>()) scheduler->StopAll(owner);
}

void WaitSeconds::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
  if (RoutineNode* node = h.promise().node) node->scheduler->AddTimedWait(node, seconds_, false);
}

void WaitRealtime::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
  if (RoutineNode* node = h.promise().node) node->scheduler->AddTimedWait(node, seconds_, true);
}

void NextFrame::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
  if (RoutineNode* node = h.promise().node) node->scheduler->AddNextFrameWait(node);
}

void EndOfFrame::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
  if (RoutineNode* node = h.promise().node) node->scheduler->AddEndOfFrameWait(node);
}

void detail::RoutinePromise::SuspendOnPredicate(std::coroutine_handle<RoutinePromise>, WaitUntil& wait) {
  if (node) node->scheduler->AddPredicateWait(node, &wait);
}

bool WaitUntil::await_ready() {
  if (!predicate_) {
    Console::LogError(whileTrue_ ? "WaitWhile: no predicate; not waiting" : "WaitUntil: no predicate; not waiting");
    return true;
  }
  return Poll();
}

void WaitUntil::await_resume() {
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

bool WaitUntil::Poll() noexcept {
  if (error_ || !predicate_) return true;
  try {
    bool value = predicate_();
    return whileTrue_ ? !value : value;
  } catch (...) {
    error_ = std::current_exception();
    return true;
  }
}

}  // namespace engine
