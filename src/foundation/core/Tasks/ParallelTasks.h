#pragma once
#include <vector>

#include "src/foundation/core/AtomicEvent.h"
#include "src/foundation/core/Tasks/Tasks.h"

namespace Tasks {

// Runs its members in turn: each step advances exactly one member, so with n running
// members each advances once every n steps.
class ParallelTasks final : public Tasks {
 public:
  EnumeratorPtr GetEnumerator() override;
  foundation::AtomicEvent<>& onComplete() { return onComplete_; }
  std::vector<std::vector<EnumeratorPtr>>& listOfStacks() { return listOfStacks_; }

 private:
  foundation::AtomicEvent<> onComplete_;
  std::vector<std::vector<EnumeratorPtr>> listOfStacks_;
};

}  // namespace Tasks
