#include "src/board/view/PouchPoolHandler.h"

#include "src/foundation/core/Tollary/Debugger.h"
#include "src/foundation/pool/TLPool.h"

namespace board {

void PouchPoolHandler::ResetAnimation() {
  if (animator) animator->ClearTracks();
}

void PouchPoolHandler::SetData() {
  ResetAnimation();
  if (animator) animator->SetAnimation(0, "ani_pouch_d", false);
}

void PouchPoolHandler::Play(engine::Object* piece) {
  engine::StartRoutine(this, StartAnimation(engine::Ref<engine::Object>(piece)));
}

engine::Routine PouchPoolHandler::StartAnimation(engine::Ref<engine::Object> piece) {
  engine::Ref<PouchPoolHandler> self(this);
  if (piece) piece->SetActive(false);
  ResetAnimation();
  if (animator) animator->SetAnimation(0, "ani_pouch_open", false);
  co_await engine::WaitSeconds(0.933);
  if (piece) piece->SetActive(true);
  Tollary::Diagnostics::Debugger::Assert(static_cast<bool>(self), "PouchCrashHandler == null");
  if (self) TLPool::Abandon(self->gameObject());
}

}  // namespace board
