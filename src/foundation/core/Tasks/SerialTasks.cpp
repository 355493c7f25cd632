#include "src/foundation/core/Tasks/SerialTasks.h"

#include <string>

#include "engine/core/Console.h"

namespace Tasks {
namespace {

class SerialEnumerator final : public IEnumerator {
 public:
  explicit SerialEnumerator(std::shared_ptr<SerialTasks> owner) : owner_(std::move(owner)) {}

  bool MoveNext() override {
    if (ended_) return false;
    auto& members = owner_->registeredEnumerators();
    if (!started_) {
      started_ = true;
      owner_->SetRunning(true);
      engine::Console::Log("Serialized Tasks Started, number of tasks: " + std::to_string(members.size()));
    }
    for (;;) {
      if (!hasStack_) {
        if (members.empty()) {
          ended_ = true;
          owner_->SetRunning(false);
          engine::Console::Log("All Serialized Tasks Ended");
          if (owner_->onComplete().HasSubscribers()) owner_->onComplete().Raise();
          return false;
        }
        stack_.assign(1, members.front());
        hasStack_ = true;
      }
      if (stack_.empty()) {
        members.erase(members.begin());
        hasStack_ = false;
        continue;
      }
      StepNested(stack_, true);
      return true;
    }
  }
  const YieldValue& Current() const override { return current_; }

 private:
  std::shared_ptr<SerialTasks> owner_;
  std::vector<EnumeratorPtr> stack_;
  YieldValue current_;
  bool started_ = false;
  bool hasStack_ = false;
  bool ended_ = false;
};

}  // namespace

EnumeratorPtr SerialTasks::GetEnumerator() {
  return std::make_shared<SerialEnumerator>(std::static_pointer_cast<SerialTasks>(shared_from_this()));
}

}  // namespace Tasks
