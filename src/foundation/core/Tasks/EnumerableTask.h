#pragma once
#include <memory>
#include <string>

#include "src/foundation/core/Tasks/IEnumerator.h"
#include "src/foundation/core/Tasks/ITask.h"

namespace Tasks {

// A task as a sequence: its routine executes the task at its first step and ends on
// the first step at which the task is done.
class EnumerableTask final : public IEnumerable {
 public:
  explicit EnumerableTask(std::shared_ptr<ITask> task) : task_(std::move(task)) {}

  const std::shared_ptr<ITask>& task() const { return task_; }
  void SetTask(std::shared_ptr<ITask> task) { task_ = std::move(task); }

  EnumeratorPtr GetEnumerator() override;
  std::string ToString() const override {
    return task_ ? foundation::FullTypeName(typeid(*task_)) : std::string();
  }

 private:
  std::shared_ptr<ITask> task_;
};

}  // namespace Tasks
