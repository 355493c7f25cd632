#pragma once
// The scene transitions by table name, for the director's table.
#include <memory>
#include <string>

#include "src/scene/Transition.h"

namespace scene {

class TransitionFactory {
 public:
  // A new transition for a table name; nullptr for a name that has none.
  static std::shared_ptr<Transition> Make(const std::string& name);
  // Hands Make to the director, which rebuilds its table from it.
  static void Install();
};

}  // namespace scene
