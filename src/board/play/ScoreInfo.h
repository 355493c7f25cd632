#pragma once
// The result of one play, handed to the play scene and the level popups. A failure
// record carries only `gameOver` and the per-mission flags; a won record leaves
// `gameOver` for its receiver to mark CLEAR.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "src/board/core/BoardTypes.h"

namespace board {

class PuzzleMission;

struct ScoreInfo {
  int32_t score = 0;
  int32_t star = 0;        // 0 to 3
  int32_t touchCount = 0;  // moves used
  std::vector<engine::Ref<PuzzleMission>> missions;
  GameOver gameOver = GameOver::TOUCHLIMIT;
  std::vector<bool> isMissionClears;

  ScoreInfo() = default;
  ScoreInfo(GameOver over, std::vector<bool> clears) : gameOver(over), isMissionClears(std::move(clears)) {}
};

}  // namespace board
