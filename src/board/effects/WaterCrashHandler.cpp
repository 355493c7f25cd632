/*
 * Runs the shared particle burst, which destroys the effect's object after 1.5 s.
 */
#include "src/board/effects/WaterCrashHandler.h"

namespace board {

void WaterCrashHandler::Play() { engine::StartRoutine(this, StartAnimation()); }

engine::Routine WaterCrashHandler::StartAnimation() {
  return Burst("", 1.5, "WaterCrashHandler == null");
}

}  // namespace board
