#pragma once
// How the program takes the solver up: the key=value settings of its command line start an
// unattended run on the engine scene "Solver" (just the scenes' roots and the solver's
// board), and the cheat pad's Solver tab gets its view.
#include <string>
#include <vector>

namespace devtools {

class SolverStartup {
 public:
  static constexpr const char* kSceneName = "Solver";

  // Takes the "key=value" arguments out of `args` (links and options stay).
  static std::vector<std::string> TakeSettings(std::vector<char*>& args);
  // Registers the start-up hooks, the engine scene and the Solver tab's view.
  static void Register(std::vector<std::string> settings);
  // Whether any of them is a setting the run takes up ("key=value", one "=").
  static bool HasSettings(const std::vector<std::string>& settings);
  // The engine scene to start with: "Solver" when the command line carries settings.
  static std::string FirstScene(const std::vector<std::string>& settings, const std::string& gameScene);
  // Builds the engine scene "Solver".
  static void BuildScene();
  // Begins the unattended run with the automatic player; false when it did not start.
  static bool StartCommandLineRun();
};

}  // namespace devtools
