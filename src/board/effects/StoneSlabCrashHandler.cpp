#include "src/board/effects/StoneSlabCrashHandler.h"

namespace board {

void StoneSlabCrashHandler::Play(int32_t life) { engine::StartRoutine(this, StartAnimation(life)); }

engine::Routine StoneSlabCrashHandler::StartAnimation(int32_t life) {
  engine::Ref<WidgetEffect> self(this);
  if (life < 0 || life >= static_cast<int32_t>(particles.size())) {
    Vanish();
    co_return;
  }
  PlayParticle(particles[static_cast<size_t>(life)]);
  PlaySound("stoneslab");
  co_await engine::WaitSeconds(1.5);
  Finish(self, "");
}

}  // namespace board
