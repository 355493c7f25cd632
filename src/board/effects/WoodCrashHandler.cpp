/*
 * Plays the final splintering or the mere crack, whichever the flag picks, and destroys its object
 * after 1.2 s.
 */
#include "src/board/effects/WoodCrashHandler.h"

namespace board {

void WoodCrashHandler::Play(bool isDeath) { engine::StartRoutine(this, StartAnimation(isDeath)); }

engine::Routine WoodCrashHandler::StartAnimation(bool isDeath) {
  engine::Ref<WidgetEffect> self(this);
  PlayParticle(isDeath ? death : crack);
  co_await engine::WaitSeconds(1.2);
  Finish(self, "WoodCrashHandler  == null");
}

}  // namespace board
