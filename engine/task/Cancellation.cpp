#include "engine/task/Cancellation.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/ExceptionText.h"
#include "engine/task/Task.h"
#include "engine/task/TaskService.h"

namespace engine {

void CancellationRegistration::Dispose() {
  if (auto s = state_.lock()) std::erase_if(s->callbacks, [this](const auto& c) { return c.first == id_; });
  state_.reset();
}

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> fn) const {
  if (!state_ || !fn) return {};
  if (state_->canceled) {
    fn();
    return {};
  }
  int id = state_->nextId++;
  state_->callbacks.emplace_back(id, std::move(fn));
  return CancellationRegistration(state_, id);
}

void CancellationTokenSource::Cancel() {
  if (state_->canceled) return;
  state_->canceled = true;
  auto callbacks = std::move(state_->callbacks);
  state_->callbacks.clear();
  for (auto& [id, fn] : callbacks) {
    try {
      fn();
    } catch (...) {
      Console::LogException("CancellationTokenSource.Cancel: a callback failed: " +
                            DescribeException(std::current_exception()));
    }
  }
}

CancellationToken DestroyCancellationToken(Component* owner) {
  App* app = App::TryCurrent();
  if (!owner || !owner->lifeToken() || !app) {
    CancellationTokenSource gone;
    gone.Cancel();
    return gone.Token();
  }
  return app->Service<TaskService>().DestroyToken(owner);
}

}  // namespace engine
