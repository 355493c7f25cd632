#include "src/board/view/MirrorPoolHandler.h"

#include "src/foundation/core/Tollary/Debugger.h"
#include "src/foundation/pool/TLPool.h"

namespace board {

void MirrorPoolHandler::ResetAnimation() {
  if (mouse) mouse->ClearTracks();
}

void MirrorPoolHandler::SetData(BlockBlocker detailType) {
  ResetAnimation();
  if (!mouse) return;
  const bool off = detailType == BlockBlocker::MIRROROFF;
  // The stand-in skeleton has no bones: its picture shows which way the mirror stands.
  mouse->spriteName = off ? "mirror_off" : "mirror_on";
  mouse->SetAnimation(0, off ? "mirror_default_on" : "mirror_default_off", false);
}

void MirrorPoolHandler::Play(engine::Object* piece, bool showMouse) {
  engine::StartRoutine(this, StartAnimation(engine::Ref<engine::Object>(piece), showMouse));
}

engine::Routine MirrorPoolHandler::StartAnimation(engine::Ref<engine::Object> piece, bool showMouse) {
  engine::Ref<MirrorPoolHandler> self(this);
  ResetAnimation();
  if (mouse) {
    mouse->spriteName = showMouse ? "mirror_on" : "mirror_off";
    mouse->SetAnimation(0, showMouse ? "mirror_on" : "mirror_off", false);
  }
  co_await engine::WaitSeconds(0.333);
  // The board hid the mirror's own view while it switched; the turn is over now.
  if (piece) piece->SetActive(true);
  Tollary::Diagnostics::Debugger::Assert(static_cast<bool>(self), "MirrorHandler == null");
  if (self) TLPool::Abandon(self->gameObject());
}

}  // namespace board
