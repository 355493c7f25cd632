#include "src/board/effects/JamCrashHandler.h"

namespace board {

void JamCrashHandler::Play() { engine::StartRoutine(this, StartAnimation()); }

engine::Routine JamCrashHandler::StartAnimation() {
  return Burst("", 1.5, "JamCrashHandler == null");
}

}  // namespace board
