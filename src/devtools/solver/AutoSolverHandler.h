#pragma once
// The game's automatic player for the solver run: its own board (the real controller with
// its views, seen through its own camera over whatever the game shows) on which each level
// is played by AutoSolverPlayer. Every play's draws follow one seed, made from the base
// seed of the setting "ExtraParameter" ("seed:7"; 1 without one), the level and the try,
// so a seed fixes a play.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "src/devtools/solver/AutoSolverPlayer.h"
#include "src/devtools/solver/ISolverHandler.h"

namespace devtools {

class AutoSolverHandler : public ISolverHandler {
 public:
  static constexpr const char* kSheetIdSetting = "SolverSheetId";
  // How many times faster than real time game time runs in a fast run: the largest for
  // which every shipped level plays out as at 60 frames a second.
  static constexpr float kFastTimeScale = 8;

  ~AutoSolverHandler() override;

  // The base seed of every play; 0: from the setting "ExtraParameter".
  uint32_t baseSeed = 0;
  // Hears every play's result before the run does.
  std::function<void(const Match3SolverResult&)> onResult;

  // The base seed of an "ExtraParameter" text: the number after "seed:", else 1.
  static uint32_t BaseSeed(const std::string& extraParameter);
  static uint32_t PlaySeed(uint32_t baseSeed, int32_t level, int32_t tryNumber);

  int32_t GetLastLevelIndex() override;
  void StartLevel(int32_t levelIndex) override;
  void StartSolver() override;
  void StopSolver() override;
  std::string GetGoogleSheetId() override;

  AutoSolverPlayer* Player() const { return player_.get(); }
  // Where the board lies in the world: well away from the game's own screens.
  static constexpr float kBoardX = 1000;

 private:
  AutoSolverPlayer* EnsureBoard();

  engine::Ref<engine::Object> board_;
  engine::Ref<AutoSolverPlayer> player_;
  double fixedStep_ = 0;  // the fixed step before the run changed it
};

}  // namespace devtools
