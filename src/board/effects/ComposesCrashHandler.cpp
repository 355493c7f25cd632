#include "src/board/effects/ComposesCrashHandler.h"

namespace board {

void ComposesCrashHandler::Play() { engine::StartRoutine(this, StartAnimation()); }

engine::Routine ComposesCrashHandler::StartAnimation() {
  return Burst("", 0.6, "ComposesCrashHandler == null");
}

}  // namespace board
