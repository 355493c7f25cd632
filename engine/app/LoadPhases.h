#pragma once
// Start-up callbacks by load phase, registered before any App exists (from static
// initialisers or main) and run in phase order by RunStartup:
//   SubsystemRegistration, AfterAssembliesLoaded, BeforeSplashScreen, BeforeSceneLoad,
//   the first scene is built, AfterSceneLoad.
// Within a phase, callbacks run in registration order.
#include <functional>
#include <string>

namespace engine {

class App;

enum class LoadPhase { SubsystemRegistration, AfterAssembliesLoaded, BeforeSplashScreen, BeforeSceneLoad, AfterSceneLoad };

const char* LoadPhaseName(LoadPhase phase);

class LoadPhases {
 public:
  using Callback = std::function<void()>;

  // Returns an id for Unregister; an empty callback is refused with 0.
  static int Register(LoadPhase phase, Callback fn);
  static void Unregister(int id);
  // Runs the phase's callbacks; one that throws is logged and the rest still run.
  static void Run(LoadPhase phase);
  // Every phase in order around building `firstScene` (empty: no scene).
  static void RunStartup(App& app, const std::string& firstScene);
};

}  // namespace engine
