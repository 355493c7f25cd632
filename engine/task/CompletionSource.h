#pragma once
// A task completed by hand: the bridge from callbacks to awaits. Main thread only; a
// result arriving on another thread comes in through MainThread::Post.
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Console.h"
#include "engine/task/Task.h"

namespace engine {

template <class T = void>
class CompletionSource {
 public:
  CompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

  Task<T> task() const { return Task<T>(state_); }

  // The Try forms answer false when the task has completed already. The plain forms log
  // an error then, and leave the first outcome in place.
  template <class U = T>
    requires(!std::is_void_v<U>)
  bool TrySetResult(U value) {
    if (state_->done()) return false;
    state_->value.emplace(std::move(value));
    return state_->TryComplete(TaskStatus::Succeeded);
  }
  template <class U = T>
    requires std::is_void_v<U>
  bool TrySetResult() {
    return state_->TryComplete(TaskStatus::Succeeded);
  }
  bool TrySetException(std::exception_ptr error) {
    if (!error) error = std::make_exception_ptr(std::invalid_argument("SetException: no exception given"));
    return state_->TryComplete(TaskStatus::Faulted, std::move(error));
  }
  bool TrySetCanceled() { return state_->TryComplete(TaskStatus::Canceled); }

  template <class U = T>
    requires(!std::is_void_v<U>)
  void SetResult(U value) {
    Check(TrySetResult(std::move(value)), "SetResult");
  }
  template <class U = T>
    requires std::is_void_v<U>
  void SetResult() {
    Check(TrySetResult(), "SetResult");
  }
  void SetException(std::exception_ptr error) { Check(TrySetException(std::move(error)), "SetException"); }
  void SetCanceled() { Check(TrySetCanceled(), "SetCanceled"); }

 private:
  static void Check(bool ok, const char* what) {
    if (!ok) Console::LogError(std::string("CompletionSource.") + what + ": the task has already completed; ignored");
  }
  std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace engine
