#include "engine/task/Delay.h"

#include "engine/core/Console.h"

namespace engine {
namespace {
Task<void> NoLoop(const char* what) {
  Console::LogError(std::string(what) + ": no App is running; the wait fails");
  return Task<void>::FromException(std::make_exception_ptr(std::logic_error(std::string(what) + ": no App is running")));
}

Task<void> CanceledOrNull(const CancellationToken& token) {
  return token.IsCancellationRequested() ? Task<void>::FromCanceled() : Task<void>();
}
}  // namespace

Task<void> Yield(CancellationToken token) {
  if (auto canceled = CanceledOrNull(token); canceled.valid()) return canceled;
  App* app = App::TryCurrent();
  if (!app) return NoLoop("Yield");
  auto state = std::make_shared<detail::TaskState<void>>();
  app->Service<TaskService>().AddYield(state, std::move(token));
  return Task<void>(state);
}

Task<void> Delay(double seconds, DelayKind kind, CancellationToken token) {
  if (auto canceled = CanceledOrNull(token); canceled.valid()) return canceled;
  App* app = App::TryCurrent();
  if (!app) return NoLoop("Delay");
  auto state = std::make_shared<detail::TaskState<void>>();
  app->Service<TaskService>().AddDelay(state, seconds, kind, std::move(token));
  return Task<void>(state);
}

}  // namespace engine
