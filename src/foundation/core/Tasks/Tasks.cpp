#include "src/foundation/core/Tasks/Tasks.h"

#include <stdexcept>

#include "engine/core/Console.h"
#include "src/foundation/core/Tasks/EnumerableTask.h"

namespace Tasks {

void Tasks::Add(const std::shared_ptr<ITask>& task) {
  if (!task) throw std::invalid_argument("Value cannot be null. (Parameter 'task')");
  Add(std::static_pointer_cast<IEnumerable>(std::make_shared<EnumerableTask>(task)));
}

void Tasks::Add(const EnumerablePtr& sequence) {
  if (!sequence) throw std::invalid_argument("Value cannot be null. (Parameter 'enumerable')");
  if (auto* collection = dynamic_cast<Tasks*>(sequence.get()); collection && collection->registeredTasks() == 0) {
    engine::Console::LogError("Avoid to Register zero size tasks");
  }
  Add(sequence->GetEnumerator());
}

void Tasks::Add(const EnumeratorPtr& routine) {
  if (!routine) throw std::invalid_argument("Value cannot be null. (Parameter 'enumerator')");
  registeredEnumerators_.push_back(routine);
}

}  // namespace Tasks
