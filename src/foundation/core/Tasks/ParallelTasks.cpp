#include "src/foundation/core/Tasks/ParallelTasks.h"

#include <string>

#include "engine/core/Console.h"

namespace Tasks {
namespace {

class ParallelEnumerator final : public IEnumerator {
 public:
  explicit ParallelEnumerator(std::shared_ptr<ParallelTasks> owner) : owner_(std::move(owner)) {}

  bool MoveNext() override {
    if (ended_) return false;
    auto& stacks = owner_->listOfStacks();
    if (!started_) {
      started_ = true;
      owner_->SetRunning(true);
      stacks.clear();
      for (auto& routine : owner_->registeredEnumerators()) stacks.push_back({routine});
      owner_->registeredEnumerators().clear();
      engine::Console::Log("Parallel Tasks Started, number of tasks: " + std::to_string(stacks.size()));
      index_ = 0;
    }
    for (;;) {
      if (index_ >= stacks.size()) {
        if (stacks.empty()) {
          ended_ = true;
          engine::Console::Log("All Parallel Tasks Ended");
          owner_->SetRunning(false);
          if (owner_->onComplete().HasSubscribers()) owner_->onComplete().Raise();
          return false;
        }
        index_ = 0;
        continue;
      }
      if (stacks[index_].empty()) {
        stacks.erase(stacks.begin() + static_cast<std::ptrdiff_t>(index_));
        continue;
      }
      StepNested(stacks[index_], false);
      ++index_;
      return true;
    }
  }
  const YieldValue& Current() const override { return current_; }

 private:
  std::shared_ptr<ParallelTasks> owner_;
  YieldValue current_;
  size_t index_ = 0;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace

EnumeratorPtr ParallelTasks::GetEnumerator() {
  return std::make_shared<ParallelEnumerator>(std::static_pointer_cast<ParallelTasks>(shared_from_this()));
}

}  // namespace Tasks
