/*
 * Swaps a board piece for a pooled trap animation. Play starts a routine that clears the old
 * tracks, hides the piece, runs the open or close clip, and after 0.167 s shows the piece again
 * and hands the trap's object back to the pool.
 */
#include "src/board/effects/TrapPoolHandler.h"

#include "src/foundation/core/Tollary/Debugger.h"
#include "src/foundation/pool/TLPool.h"

namespace board {

void TrapPoolHandler::Play(engine::Object* trap, bool isOpen) {
  engine::StartRoutine(this, StartAnimation(engine::Ref<engine::Object>(trap), isOpen));
}

void TrapPoolHandler::ResetAnimation() {
  if (trapAni) trapAni->ClearTracks();
}

engine::Routine TrapPoolHandler::StartAnimation(engine::Ref<engine::Object> trap, bool isOpen) {
  // Taken before the wait, so that the code after it can tell whether this component still exists.
  engine::Ref<TrapPoolHandler> self(this);
  ResetAnimation();
  if (trap) trap->SetActive(false);
  if (trapAni) {
    // The stand-in skeleton has no bones: its picture is the pose the trap ends in.
    trapAni->spriteName = isOpen ? "trap01" : "trap02";
    trapAni->SetAnimation(0, isOpen ? "ani_trap_open" : "ani_trap_close", false);
  }
  co_await engine::WaitSeconds(0.167);
  if (trap) trap->SetActive(true);
  Tollary::Diagnostics::Debugger::Assert(static_cast<bool>(self), "TrapHandler == null");
  if (self) TLPool::Abandon(self->gameObject());
}

}  // namespace board
