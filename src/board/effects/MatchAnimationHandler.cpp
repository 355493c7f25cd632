#include "src/board/effects/MatchAnimationHandler.h"

namespace board {

void MatchAnimationHandler::StartAnimation() { engine::StartRoutine(this, CoStartAnimation()); }

engine::Routine MatchAnimationHandler::CoStartAnimation() {
  PlayParticle(matchParticle);
  if (engine::SkeletonAnimation* a = matchAnimator.get()) {
    a->gameObject()->SetActive(true);
    if (a->HasAnimation(kFlash)) a->SetAnimation(0, kFlash, false);
  }
  co_await engine::WaitSeconds(0.25);
  Vanish();
}

}  // namespace board
