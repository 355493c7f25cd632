/*
 * Runs the shared particle burst for 1.5 s with the clip handed to Play; an empty name plays
 * nothing.
 */
#include "src/board/effects/TreasureChestCrashHandler.h"

namespace board {

void TreasureChestCrashHandler::Play(std::string soundName) { engine::StartRoutine(this, StartAnimation(soundName)); }

engine::Routine TreasureChestCrashHandler::StartAnimation(std::string soundName) {
  return Burst(soundName, 1.5, "TreasureChestCrashHandler == null");
}

}  // namespace board
