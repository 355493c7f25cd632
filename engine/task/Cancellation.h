#pragma once
// Cooperative cancellation: a source cancels, tokens tell. Main thread only.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;

namespace detail {
struct CancellationState {
  bool canceled = false;
  int nextId = 1;
  std::vector<std::pair<int, std::function<void()>>> callbacks;
};
}  // namespace detail

// Undoes one CancellationToken::Register. Copyable; Dispose more than once is harmless.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<detail::CancellationState> state, int id) : state_(std::move(state)), id_(id) {}
  void Dispose();

 private:
  std::weak_ptr<detail::CancellationState> state_;
  int id_ = 0;
};

class CancellationToken {
 public:
  CancellationToken() = default;  // never canceled
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}
  static CancellationToken None() { return {}; }

  bool CanBeCanceled() const { return static_cast<bool>(state_); }
  bool IsCancellationRequested() const { return state_ && state_->canceled; }
  // Throws OperationCanceledException once canceled.
  void ThrowIfCancellationRequested() const;
  // `fn` runs inside Cancel, or at once when the token is canceled already.
  CancellationRegistration Register(std::function<void()> fn) const;

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}
  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const { return state_->canceled; }
  // Runs the registered callbacks in registration order; one that throws is logged and
  // the others still run. Later calls do nothing.
  void Cancel();

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

// A token canceled when `owner` is destroyed (at once when there is no owner): the way
// to give a task to a component.
CancellationToken DestroyCancellationToken(Component* owner);

}  // namespace engine
