#pragma once
// The unattended solver run driven by key=value settings on the command line
// ("RunGroup=g Levels=1-3 PlayCount=2"): the settings are taken up before the first
// scene, the run log "<RunGroup>/<guid>.txt" records them and every play, each result goes
// to the solver-log server, and the program quits when the run is over. Main thread only.
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/devtools/solver/IBaseSheetData.h"
#include "src/devtools/solver/ISolverHandler.h"
#include "src/devtools/solver/PassRateTable.h"

namespace devtools {

class EnvironmentArgumentHelper {
 public:
  static constexpr const char* kRunGroup = "rungroup";
  static constexpr const char* kLevels = "levels";
  static constexpr const char* kPlayCount = "playcount";
  static constexpr const char* kMoveMultiplier = "movemultiplier";
  static constexpr const char* kExtraParameter = "extraparameter";
  // Seconds the quit waits for solver-log requests still under way (setting
  // "SolverLogTimeoutSeconds").
  static constexpr float kDefaultQuitWait = 10;

  // Keeps the process's arguments for StartApplication (the program's entry point).
  static void SetProcessArguments(std::vector<std::string> arguments);
  // Start-up hook: hands the process's arguments to ParseArguments.
  static void StartApplication();
  // Only in the engine's editor; does nothing in this program.
  static void SetEditorDebugArgument(const std::vector<std::string>& arguments);
  // Takes up every "key=value" argument; with at least one, opens the run log. A run
  // group that is not a plain folder name is refused: nothing is created, and
  // ExitCode() becomes 2.
  static void ParseArguments(const std::vector<std::string>& arguments);
  static bool HasArgument() { return !Parameters().empty() && !refused_; }
  static std::string ExtraParameter() { return Get(kExtraParameter, ""); }
  // The value of a setting by its lower-case key.
  static std::string Get(const std::string& key, const std::string& fallback);
  static const std::vector<std::pair<std::string, std::string>>& Parameters();
  static const std::string& TempFileName() { return tempFileName_; }
  // The pass rates of the run's plays so far.
  static const PassRateTable& Summary();
  // Whether `name` may name the run's folder: letters, digits, "-", "_" and ".", not "."
  // or "..".
  static bool IsPlainName(const std::string& name);

  // Begins the unattended run with the game's player; false when a setting is not
  // usable (the run does not start, and the program quits with status 1).
  static bool StartSolver(std::shared_ptr<const IBaseSheetData> sheetHeader, std::shared_ptr<ISolverHandler> solverHandler,
                          float timeScale);
  static void OnEndGame(const IBaseSheetData& result);
  static void OnStopSolver();
  static void Log(const std::string& s);
  // Quits once the solver-log requests still under way have ended, or after their wait.
  static void QuitApplication();
  // What the program's exit status should be at least: 2 for a refused run group, 1 for
  // a run that could not start.
  static int ExitCode() { return exitCode_; }

  static void ResetForTesting();

 private:
  using Clock = std::chrono::steady_clock;
  static double Seconds(Clock::time_point since);

  inline static Clock::time_point playTime_{};
  inline static Clock::time_point executionTime_{};
  inline static std::string tempFileName_;
  inline static bool refused_ = false;
  inline static int exitCode_ = 0;
};

}  // namespace devtools
