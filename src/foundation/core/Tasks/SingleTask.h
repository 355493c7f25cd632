#pragma once
#include <vector>

#include "src/foundation/core/AtomicEvent.h"
#include "src/foundation/core/Tasks/IEnumerator.h"

namespace Tasks {

// One routine of the runner's managed list: advances one nested level per step, waits
// for nested routines and downloads, and ignores timed waits.
class SingleTask final : public IEnumerable, public std::enable_shared_from_this<SingleTask> {
 public:
  using DownloadEnumerator = ::Tasks::DownloadEnumerator;

  explicit SingleTask(EnumeratorPtr enumerator) : _enumerator(std::move(enumerator)) {}
  EnumeratorPtr GetEnumerator() override;
  foundation::AtomicEvent<>& onComplete() { return onComplete_; }

  EnumeratorPtr _enumerator;  // cleared when the wrapper finishes

 private:
  foundation::AtomicEvent<> onComplete_;
};

}  // namespace Tasks
