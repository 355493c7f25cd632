#pragma once
// The title row of the puzzle-play result sheet: the fifteen column titles, in column
// order. Its other values are kept as set and no row uses them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "src/devtools/solver/IBaseSheetData.h"

namespace devtools {

class Match3SolverHeader : public IBaseSheetData {
 public:
  static constexpr std::array<const char*, 15> Titles = {
      "RepoId",       "AppVersion",      "LevelIndex",   "TryNumber",   "EndResult",
      "InitialMoveCount", "UsedMoveCount", "ShuffleCount", "LeftMissions", "LeftEntities",
      "MoveCoordinates", "CascadeCount", "MaxCascadeCount", "StarCount", "DynamicDifficulty"};

  int32_t levelIndex = 0;
  std::string endResult;
  int32_t initialMoveCount = 0;
  int32_t usedMoveCount = 0;

  std::vector<std::string> GetValue() const override { return {Titles.begin(), Titles.end()}; }
  int32_t LevelIndex() const override { return levelIndex; }
  std::string EndResult() const override { return endResult; }
  int32_t InitialMoveCount() const override { return initialMoveCount; }
  int32_t UsedMoveCount() const override { return usedMoveCount; }
};

}  // namespace devtools
