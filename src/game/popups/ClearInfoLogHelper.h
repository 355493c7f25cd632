#pragma once
// Drives the level-result log of one play: its start, its continues and its end with
// the board's narrowness (how much of the move limit the play used).
#include <memory>
#include <string>

#include "src/game/popups/CommonLogs.h"

namespace game {

class ClearInfoLogHelper {
 public:
  static void OnStartGame(const std::string& level, int previousStar, int totalMove, bool isFirstPlay);
  // Nothing without a running log.
  static void OnContinueGame(int addMove);
  // `move` is the number of moves used, `totalMove` the level's move limit.
  static void OnEndGame(bool isSuccess, int gainedStarCount, int move, int totalMove, int score);

  static std::string level();
  static bool IsRunning();
};

}  // namespace game
