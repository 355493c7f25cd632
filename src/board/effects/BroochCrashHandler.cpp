#include "src/board/effects/BroochCrashHandler.h"

namespace board {

void BroochCrashHandler::Play(bool isSound) { engine::StartRoutine(this, StartAnimation(isSound)); }

engine::Routine BroochCrashHandler::StartAnimation(bool isSound) {
  return Burst(isSound ? "brooch" : "", 1.5, "BroochCrashHandler == null");
}

}  // namespace board
