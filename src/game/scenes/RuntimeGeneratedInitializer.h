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

  // The first start-up phase: the lower layers' calls into the higher ones are bound (the
  // store's analytics and the popups' videos and help desk among them) and the logging
  // facade gets the platform's initializer.
  static void OnSubsystemRegistration();
  // After the code is loaded: the conversion counters and their remote configuration,
  // and the consent-service adapter.
  static void OnAfterAssembliesLoaded();
  // Before the first scene: the application event fan-out, the publisher check, the
  // module contexts in the order the start-up chain initialises them, the analytics
  // senders and bindings, the counters' start, and the remote profile's triggers.
  static void OnBeforeSceneLoad();
  // After the first scene: the store update check gets its store, backend and dialog
  // implementations (nothing starts a check).
  static void OnAfterSceneLoad();
};

}  // namespace game
