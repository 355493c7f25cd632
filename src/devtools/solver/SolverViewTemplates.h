#pragma once
// The view template "pool/SolverView" of the cheat pad's Solver tab, and the game's
// automatic player as the solver's handler when the game has set none.
namespace devtools {

class SolverViewTemplates {
 public:
  static void Register();
};

}  // namespace devtools
