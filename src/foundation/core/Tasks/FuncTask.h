#pragma once
#include <functional>
#include <utility>

#include "src/foundation/core/Tasks/ITask.h"

namespace Tasks {

// A task backed by an action: Execute runs it, marks the task done, then tells the
// subscribers.
class FuncTask final : public ITask {
 public:
  explicit FuncTask(std::function<void()> _func) : func(std::move(_func)) {}

  foundation::AtomicEvent<>& onComplete() override { return onComplete_; }
  bool isDone() const override { return isDone_; }
  void Execute() override {
    if (func) func();
    isDone_ = true;
    if (onComplete_.HasSubscribers()) onComplete_.Raise();
  }

  std::function<void()> func;

 private:
  foundation::AtomicEvent<> onComplete_;
  bool isDone_ = false;
};

}  // namespace Tasks
