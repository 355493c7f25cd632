#include "src/foundation/core/Tasks/EnumerableTask.h"

namespace Tasks {
namespace {

class TaskEnumerator final : public IEnumerator {
 public:
  explicit TaskEnumerator(std::shared_ptr<ITask> task) : task_(std::move(task)) {}
  bool MoveNext() override {
    if (!task_) return false;
    if (!started_) {
      started_ = true;
      task_->Execute();
    }
    return !task_->isDone();
  }
  const YieldValue& Current() const override { return current_; }

 private:
  std::shared_ptr<ITask> task_;
  YieldValue current_;
  bool started_ = false;
};

}  // namespace

EnumeratorPtr EnumerableTask::GetEnumerator() { return std::make_shared<TaskEnumerator>(task_); }

}  // namespace Tasks
