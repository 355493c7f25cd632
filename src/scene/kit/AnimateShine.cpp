#include "src/scene/kit/AnimateShine.h"

#include "engine/core/Object.h"
#include "engine/tween/TweenFactories.h"

namespace scene {

namespace tw = engine::tween;

void AnimateShine::OnEnable() { routine_ = engine::StartRoutine(this, CoAnimateShine()); }

void AnimateShine::OnDisable() { engine::StopRoutine(routine_); }

engine::Routine AnimateShine::CoAnimateShine() {
  while (gameObject()->activeInHierarchy()) {
    tw::Tween turn = tw::DOLocalRotate(gameObject(), {0, 0, 90}, animateSec).SetEase(tw::Ease::Linear);
    co_await turn.WaitForCompletion();
  }
}

}  // namespace scene
