#pragma once
// What the solver harness needs of the game's automatic player.
#include <cstdint>
#include <string>

namespace devtools {

class ISolverHandler {
 public:
  virtual ~ISolverHandler() = default;
  // The number of the game's last level.
  virtual int32_t GetLastLevelIndex() = 0;
  // Loads and begins the level with that number.
  virtual void StartLevel(int32_t levelIndex) = 0;
  // Plays the level just started; the end of the play is reported to the manager.
  virtual void StartSolver() = 0;
  virtual void StopSolver() = 0;
  virtual std::string GetGoogleSheetId() = 0;
};

}  // namespace devtools
