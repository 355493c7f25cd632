#pragma once
// The cheat pad's Solver tab: its title and view template.
#include "src/platform/cheatpad/CheatPadViewCreator.h"

namespace devtools {

class SolverViewCreator : public platform::NamedCheatPadViewCreator {
 public:
  SolverViewCreator() : NamedCheatPadViewCreator("Solver", "SolverView") {}
};

}  // namespace devtools
