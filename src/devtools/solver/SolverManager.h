#pragma once
// The solver run: plays the listed levels one after another through the game's automatic
// player, a set number of times each, and passes every play's result on (to the
// solver-log server in a command-line run, otherwise to a sheet). The next play starts on
// the frame after a play's end. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/devtools/solver/IBaseSheetData.h"
#include "src/devtools/solver/ISolverHandler.h"
#include "src/devtools/solver/SolverSetting.h"
#include "src/foundation/core/SingletonBehaviour.h"

namespace devtools {

class SolverResultLogger;

class SolverManager : public foundation::Singleton<SolverManager> {
 public:
  using Result = std::shared_ptr<const IBaseSheetData>;

  // The level list of `text` ("1-20,35,40-"; see the .cpp); none when a range ends more
  // than one below its start. `lastLevel` is asked only for a range without an end.
  static std::optional<std::vector<int32_t>> ParseLevels(const std::string& text, const std::function<int32_t()>& lastLevel);

  void SetSolverHandler(std::shared_ptr<ISolverHandler> handler) { solverHandler = std::move(handler); }
  ISolverHandler* SolverHandler() const { return solverHandler.get(); }

  Result SheetHeader;
  int32_t SendLogLevelCount = 1;
  std::vector<Result> LogDataList;

  const devtools::SolverSetting& SolverSetting() const { return setting_; }
  bool IsActive() const { return isActive_; }
  int32_t CurrentPlayCount() const { return playCount; }
  int32_t CurrentLevelIndex() const;
  int32_t TotalLevelCount() const { return static_cast<int32_t>(levels.size()); }
  const std::vector<int32_t>& Levels() const { return levels; }
  int32_t LogRow() const { return logRow; }

  // False when the run did not start (no handler, or a level list in error).
  bool StartSolver(const devtools::SolverSetting& solverSetting);
  void StartSolver();
  void StopSolver();
  void OnLevelFinished(bool isCleared, Result result);
  void JustFinishLevel(bool isCleared, const Result& result);
  void GoNextLevel();
  void SendLog(const Result& result);
  int32_t GetLastLevelIndex() const;

  // Test isolation: idle, no handler, nothing gathered.
  static void ResetForTesting();

 private:
  bool CreateLevels();
  // Writes the gathered rows as one block.
  void FlushLogData();

  int32_t playCount = 0;
  std::shared_ptr<ISolverHandler> solverHandler;
  std::shared_ptr<SolverResultLogger> solverResultLogger;
  devtools::SolverSetting setting_;
  std::vector<int32_t> levels;
  int32_t levelOrder = 0;
  int32_t logRow = 2;
  bool isActive_ = false;
  uint64_t run_ = 0;  // which run a scheduled next play belongs to
};

}  // namespace devtools
