#pragma once
// The game's nineteen conversion counters in registration order: the nine CV30 twins,
// the first-day conversion value, then the nine lifetime counters.
#include <memory>
#include <vector>

#include "src/analytics/actionevent/ActionEventBase.h"

namespace analytics {

class ActionEventCatalog {
 public:
  static std::vector<std::shared_ptr<ActionEventBase>> CreateAll();
  // Registers every counter of CreateAll and the remote configuration of the boundaries.
  static void RegisterAll();
};

}  // namespace analytics
