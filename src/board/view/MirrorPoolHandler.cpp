#include "src/board/view/MirrorPoolHandler.h"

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

}  // namespace board
