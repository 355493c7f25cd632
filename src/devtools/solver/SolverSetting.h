#pragma once
// The settings of one solver run.
#include <cstdint>
#include <string>
#include <utility>

namespace devtools {

struct SolverSetting {
  SolverSetting() = default;
  SolverSetting(std::string sheetName, std::string levels, bool randomMode, int32_t randomModeCount,
                bool advanceAfterWinning, int32_t playCount, float allowedMoveMultiplier)
      : sheetName(std::move(sheetName)),
        levels(std::move(levels)),
        randomMode(randomMode),
        randomModeCount(randomModeCount),
        advanceAfterWinning(advanceAfterWinning),
        playCount(playCount),
        allowedMoveMultiplier(allowedMoveMultiplier) {}

  std::string sheetName;  // blank: no rows go to a sheet
  std::string levels;     // "1-20,35,40-"
  bool randomMode = false;
  int32_t randomModeCount = 0;
  bool advanceAfterWinning = false;
  int32_t playCount = 1;
  float allowedMoveMultiplier = 1;  // for the player only
};

}  // namespace devtools
