#include "src/board/effects/DrillCrashHandler.h"

namespace board {

void DrillCrashHandler::Play() { engine::StartRoutine(this, StartAnimation()); }

engine::Routine DrillCrashHandler::StartAnimation() {
  engine::Ref<WidgetEffect> self(this);
  if (engine::SkeletonAnimation* a = animator.get()) {
    a->gameObject()->SetActive(true);
    // The stand-in skeleton has no play-on-enable of its own.
    if (a->HasAnimation(kSwing)) a->SetAnimation(0, kSwing, false);
  }
  co_await engine::WaitSeconds(0.667);
  PlaySound("item_hammer");
  co_await engine::WaitSeconds(0.5);
  Finish(self, "DrillCrashHandler == null");
}

}  // namespace board
