#pragma once
// The composition root: binds implementations to their facades at the engine's
// start-up phases.
#include <vector>

namespace game {

class RuntimeGeneratedInitializer {
 public:
  // Registers every start-up step with the engine's load phases (once, before the App
  // runs its start-up); returns the registration ids.
  static std::vector<int> Register();

  // The first start-up phase: the logging facade gets the platform's initializer.
  static void OnSubsystemRegistration();
};

}  // namespace game
