#pragma once
// The short form of one play's result: a row of five cells (level, end result, retries,
// moves allowed, moves used).
#include <cstdint>
#include <string>
#include <vector>

#include "src/devtools/solver/IBaseSheetData.h"

namespace devtools {

class SolverResult : public IBaseSheetData {
 public:
  int32_t levelIndex = 0;
  std::string endResult;
  int32_t initialMoveCount = 0;
  int32_t usedMoveCount = 0;
  int32_t retryCount = 0;

  std::vector<std::string> GetValue() const override {
    return {std::to_string(levelIndex), endResult, std::to_string(retryCount), std::to_string(initialMoveCount),
            std::to_string(usedMoveCount)};
  }
  int32_t LevelIndex() const override { return levelIndex; }
  std::string EndResult() const override { return endResult; }
  int32_t InitialMoveCount() const override { return initialMoveCount; }
  int32_t UsedMoveCount() const override { return usedMoveCount; }
};

}  // namespace devtools
