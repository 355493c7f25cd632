#include "src/foundation/core/Tasks/SingleTask.h"

namespace Tasks {
namespace {

class SingleEnumerator final : public IEnumerator {
 public:
  explicit SingleEnumerator(std::shared_ptr<SingleTask> owner) : owner_(std::move(owner)) {}

  bool MoveNext() override {
    if (ended_) return false;
    if (!started_) {
      started_ = true;
      if (!owner_->_enumerator) return Finish();
      stack_.assign(1, owner_->_enumerator);
    }
    if (stack_.empty()) {
      owner_->_enumerator.reset();
      return Finish();
    }
    StepNested(stack_, true);
    return true;
  }
  const YieldValue& Current() const override { return current_; }

 private:
  bool Finish() {
    ended_ = true;
    stack_.clear();
    if (owner_->onComplete().HasSubscribers()) owner_->onComplete().Raise();
    return false;
  }
  std::shared_ptr<SingleTask> owner_;
  std::vector<EnumeratorPtr> stack_;
  YieldValue current_;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace

EnumeratorPtr SingleTask::GetEnumerator() { return std::make_shared<SingleEnumerator>(shared_from_this()); }

}  // namespace Tasks
