#include "src/scene/DelayTransition.h"

namespace scene {

namespace {
engine::Routine Wait(float duration) {
  if (duration > 0) co_await engine::WaitSeconds(duration);
}
}  // namespace

engine::Routine DelayTransition::CoTransitionOut(float duration) { return Wait(duration); }
engine::Routine DelayTransition::CoTransitionIn(float duration) { return Wait(duration); }

}  // namespace scene
