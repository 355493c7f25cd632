#pragma once
// The result of one automatic play of a puzzle level, as one row of 15 cells under the
// titles of Match3SolverHeader.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/devtools/solver/IBaseSheetData.h"
#include "src/devtools/solver/Match3GameEndReason.h"

namespace devtools {

class Match3SolverResult : public IBaseSheetData {
 public:
  using Counts = std::vector<std::pair<std::string, int32_t>>;

  std::optional<std::string> repoId;
  int32_t levelIndex = 0;
  Match3GameEndReason customEndResult = Match3GameEndReason::CANCEL;
  int32_t initialMoveCount = 0;
  int32_t usedMoveCount = 0;
  int32_t shuffleCount = 0;
  std::optional<Counts> leftMissions;  // name and count
  std::optional<Counts> leftEntities;
  std::vector<std::pair<int32_t, int32_t>> moveCoordinates;  // the cell of every move
  int32_t cascadeCount = 0;
  int32_t maxCascadeCount = 0;
  int32_t starCount = 0;
  int32_t dynamicDifficulty = 0;
  // Which play of its level this was, from 1; the player sets it when the play starts, so
  // the row does not depend on when it is written.
  int32_t tryNumber = 1;
  // The score of a won play; not a cell of the row.
  int32_t score = 0;

  std::vector<std::string> GetValue() const override;
  int32_t LevelIndex() const override { return levelIndex; }
  std::string EndResult() const override { return ToString(customEndResult); }
  int32_t InitialMoveCount() const override { return initialMoveCount; }
  int32_t UsedMoveCount() const override { return usedMoveCount; }
  int32_t Score() const override { return score; }
  int32_t Stars() const override { return starCount; }
  int32_t TryNumber() const override { return tryNumber; }
};

}  // namespace devtools
