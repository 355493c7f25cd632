#include "engine/task/TaskService.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/UnhandledError.h"
#include "engine/task/MainThread.h"

namespace engine {

namespace detail {
void QueueContinuation(Continuation c) {
  if (App* app = App::TryCurrent()) {
    app->Service<TaskService>().Enqueue(std::move(c));
  } else {
    c();
  }
}

void ReportUnobserved(const std::exception_ptr& error) {
  const std::string line = "Unobserved task exception: " + DescribeException(error);
  // A reporter that took the error has made its report; the console line stays as a
  // plain error so that it is not reported a second time as a logged exception.
  if (UnhandledError::Raise(error, "task")) Console::LogError(line);
  else Console::LogException(line);
}

void TaskPromiseBase::SuspendOnPredicate(std::coroutine_handle<> h, WaitUntil& wait) {
  if (App* app = App::TryCurrent()) {
    app->Service<TaskService>().AddPredicate(h, &wait);
  } else {
    Console::LogError("WaitUntil: no App is running; the task waits forever");
  }
}
}  // namespace detail

TaskService::TaskService(App& app) : app_(app) {
  MainThread::BindToCurrentThread();
  // No world access here: the service may first be needed while the App tears its world
  // down (a task completed from an OnDestroy).
  hook_ = app_.AddHook(Phase::Update, [this] { Drain(); }, kHookOrder);
}

TaskService::~TaskService() {
  app_.RemoveHook(hook_);
  // What still waits can never resume: free those coroutines now, while this is whole
  // (their locals' destructors may complete more tasks; those land on a fresh loop).
  auto predicates = std::move(predicates_);
  auto frameWaits = std::move(frameWaits_);
  auto delays = std::move(delays_);
  auto continuations = std::move(continuations_);
  predicates.clear();
  // A waiting coroutine holds its wait's task, which holds the coroutine: break the loop.
  for (auto* waits : {&frameWaits, &delays})
    for (auto& w : *waits) {
      auto waiting = std::move(w.state->continuations);
      w.state->continuations.clear();
      waiting.clear();
    }
  frameWaits.clear();
  delays.clear();
  continuations.clear();
  if (size_t dropped = MainThread::DropPending())
    Console::LogWarning("MainThread: " + std::to_string(dropped) + " posted action(s) dropped at shutdown");
}

void TaskService::Enqueue(detail::Continuation continuation) { continuations_.push_back(std::move(continuation)); }

void TaskService::AddYield(std::shared_ptr<detail::TaskStateBase> state, CancellationToken token) {
  std::weak_ptr<detail::TaskStateBase> weak = state;
  auto reg = token.Register([weak] {
    if (auto s = weak.lock()) s->TryComplete(TaskStatus::Canceled);
  });
  if (state->done()) return;
  frameWaits_.push_back(TimedWait{std::move(state), reg, 0, DelayKind::Scaled, app_.time().frameCount});
}

void TaskService::AddDelay(std::shared_ptr<detail::TaskStateBase> state, double seconds, DelayKind kind,
                           CancellationToken token) {
  if (std::isnan(seconds)) {
    Console::LogError("Delay: the delay is not a number; waiting one frame instead");
    seconds = 0;
  }
  std::weak_ptr<detail::TaskStateBase> weak = state;
  auto reg = token.Register([weak] {
    if (auto s = weak.lock()) s->TryComplete(TaskStatus::Canceled);
  });
  if (state->done()) return;
  delays_.push_back(TimedWait{std::move(state), reg, Now(kind) + std::max(0.0, seconds), kind, app_.time().frameCount});
}

void TaskService::AddPredicate(std::coroutine_handle<> waiter, WaitUntil* wait) {
  predicates_.push_back(PredicateWait{detail::Continuation(waiter), wait, app_.time().frameCount});
}

CancellationToken TaskService::DestroyToken(Component* owner) {
  if (!listening_) {
    listening_ = true;
    app_.world().AddDestroyListener([this](Component* c) {
      auto it = destroyTokens_.find(c);
      if (it == destroyTokens_.end()) return;
      CancellationTokenSource source = it->second;
      destroyTokens_.erase(it);
      source.Cancel();  // awaiters of what it cancels resume from the loop, not from here
    });
  }
  return destroyTokens_[owner].Token();
}

double TaskService::Now(DelayKind kind) const {
  const TimeState& t = app_.time();
  switch (kind) {
    case DelayKind::Unscaled: return t.unscaledTime;
    case DelayKind::Realtime: return t.realtimeSinceStartup;
    case DelayKind::Scaled: break;
  }
  return t.time;
}

void TaskService::Drain() {
  if (draining_) return;
  draining_ = true;
  MainThread::BindToCurrentThread();
  MainThread::RunPending();
  const int frame = app_.time().frameCount;

  if (!frameWaits_.empty()) {
    auto waits = std::move(frameWaits_);
    frameWaits_.clear();
    for (auto& w : waits) {
      if (w.state->done()) continue;  // canceled meanwhile
      if (w.frame >= frame) {
        frameWaits_.push_back(std::move(w));
        continue;
      }
      w.registration.Dispose();
      w.state->TryComplete(TaskStatus::Succeeded);
    }
  }

  if (!delays_.empty()) {
    std::vector<TimedWait> keep;
    for (auto& d : delays_) {
      if (d.state->done()) continue;
      if (d.frame >= frame || d.due > Now(d.kind) + kTimeEpsilon) {
        keep.push_back(std::move(d));
        continue;
      }
      d.registration.Dispose();
      d.state->TryComplete(TaskStatus::Succeeded);
    }
    delays_ = std::move(keep);
  }

  if (!predicates_.empty()) {
    auto polling = std::move(predicates_);
    predicates_.clear();
    std::vector<PredicateWait> keep;
    for (auto& p : polling) {
      if (p.frame >= frame || !p.wait->Poll()) {
        keep.push_back(std::move(p));
        continue;
      }
      continuations_.push_back(std::move(p.waiter));
    }
    for (auto& p : predicates_) keep.push_back(std::move(p));
    predicates_ = std::move(keep);
  }

  while (!continuations_.empty()) {
    auto next = std::move(continuations_.front());
    continuations_.pop_front();
    next();
  }
  draining_ = false;
}

}  // namespace engine
