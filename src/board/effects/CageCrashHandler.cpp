#include "src/board/effects/CageCrashHandler.h"

namespace board {

void CageCrashHandler::Play() { engine::StartRoutine(this, StartAnimation()); }

engine::Routine CageCrashHandler::StartAnimation() {
  return Burst("cage", 1.5, "CageCrashHandler == null");
}

}  // namespace board
