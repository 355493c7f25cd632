#pragma once
// The composition root: binds implementations to their facades at the engine's
// start-up phases.
namespace game {

class RuntimeGeneratedInitializer {
 public:
  // The first start-up phase: the logging facade gets the platform's initializer.
  static void OnSubsystemRegistration();
};

}  // namespace game
