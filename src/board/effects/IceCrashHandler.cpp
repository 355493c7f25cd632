#include "src/board/effects/IceCrashHandler.h"

namespace board {

void IceCrashHandler::Play() { engine::StartRoutine(this, StartAnimation()); }

engine::Routine IceCrashHandler::StartAnimation() {
  return Burst("ice_destroy", 1.5, "IceCrashHandler == null");
}

}  // namespace board
