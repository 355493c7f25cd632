#include "src/board/effects/TimeBombCrashHandler.h"

#include "src/foundation/core/Tollary/Debugger.h"

namespace board {

void TimeBombCrashHandler::Play(BlockColor color) { engine::StartRoutine(this, StartAnimation(color)); }

engine::Routine TimeBombCrashHandler::StartAnimation(BlockColor color) {
  engine::Ref<WidgetEffect> self(this);
  const int index = static_cast<int>(color) - 1;
  const bool known = index >= 0 && index < static_cast<int>(particles.size());
  if (color != BlockColor::RANDOM && !known)
    Tollary::Diagnostics::Debugger::LogError("TimeBombCrashHandler.StartAnimation: no burst for colour " +
                                             std::to_string(static_cast<int>(color)));
  if (!known) {
    Vanish();
    co_return;
  }
  PlayParticle(particles[static_cast<size_t>(index)]);
  co_await engine::WaitSeconds(1.5);
  Finish(self, "TimeBombCrashHandler == null");
}

}  // namespace board
