#pragma once
#include "src/foundation/core/AtomicEvent.h"
#include "src/foundation/core/Tasks/Tasks.h"

namespace Tasks {

// Runs its members strictly one after another in registration order; each step
// advances only the current member. Members added while it runs still run.
class SerialTasks final : public Tasks {
 public:
  using DownloadEnumerator = ::Tasks::DownloadEnumerator;

  EnumeratorPtr GetEnumerator() override;
  foundation::AtomicEvent<>& onComplete() { return onComplete_; }

 private:
  foundation::AtomicEvent<> onComplete_;
};

}  // namespace Tasks
