#include "src/board/effects/MagicBallCrashHandler.h"

namespace board {

void MagicBallCrashHandler::Play() { engine::StartRoutine(this, StartAnimation()); }

engine::Routine MagicBallCrashHandler::StartAnimation() {
  return Burst("magicball", 1.5, "MagicBallCrashHandler == null");
}

}  // namespace board
