#include "src/board/effects/TimeBombOverHandler.h"

namespace board {

void TimeBombOverHandler::Play() { engine::StartRoutine(this, StartAnimation()); }

engine::Routine TimeBombOverHandler::StartAnimation() {
  return Burst("", 1.0, "TimeBombOverHandler == null");
}

}  // namespace board
