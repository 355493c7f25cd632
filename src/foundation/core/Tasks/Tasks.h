#pragma once
// Base of the two task collections: members registered in order, each a routine.
#include <memory>
#include <vector>

#include "src/foundation/core/Tasks/IEnumerator.h"
#include "src/foundation/core/Tasks/ITask.h"

namespace Tasks {

// Made with std::make_shared: a collection's routine keeps the collection alive.
class Tasks : public IEnumerable, public std::enable_shared_from_this<Tasks> {
 public:
  // A missing argument is std::invalid_argument.
  void Add(const std::shared_ptr<ITask>& task);
  // Registers the sequence's routine, taken now; an empty collection is reported first.
  void Add(const EnumerablePtr& sequence);
  void Add(const EnumeratorPtr& routine);

  std::vector<EnumeratorPtr>& registeredEnumerators() { return registeredEnumerators_; }
  int registeredTasks() const { return static_cast<int>(registeredEnumerators_.size()); }
  bool isRunning() const { return isRunning_; }
  void SetRunning(bool running) { isRunning_ = running; }

 protected:
  std::vector<EnumeratorPtr> registeredEnumerators_;
  bool isRunning_ = false;
};

}  // namespace Tasks
