#include "src/board/effects/CubeBallCrashHandler.h"

namespace board {

void CubeBallCrashHandler::Play(float delay) { engine::StartRoutine(this, StartAnimation(delay)); }

engine::Routine CubeBallCrashHandler::StartAnimation(float delay) {
  engine::Ref<WidgetEffect> self(this);
  co_await engine::WaitSeconds(0.3);
  PlayParticle(particle);
  co_await engine::WaitSeconds(delay + 0.84 - 0.3);
  Finish(self, "CubeBallCrashHandler == null");
}

}  // namespace board
