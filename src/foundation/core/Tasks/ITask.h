#pragma once
#include "src/foundation/core/AtomicEvent.h"

namespace Tasks {

// A one-shot unit of work that says when it is done.
class ITask {
 public:
  virtual ~ITask() = default;
  virtual foundation::AtomicEvent<>& onComplete() = 0;
  virtual bool isDone() const = 0;
  virtual void Execute() = 0;
};

}  // namespace Tasks
