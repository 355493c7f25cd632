#include "src/board/view/PouchPoolHandler.h"

namespace board {

void PouchPoolHandler::ResetAnimation() {
  if (animator) animator->ClearTracks();
}

void PouchPoolHandler::SetData() {
  ResetAnimation();
  if (animator) animator->SetAnimation(0, "ani_pouch_d", false);
}

}  // namespace board
