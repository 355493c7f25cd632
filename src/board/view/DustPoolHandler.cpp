#include "src/board/view/DustPoolHandler.h"

namespace board {

void DustPoolHandler::ResetAnimation() {
  if (dust) dust->ClearTracks();
}

void DustPoolHandler::SetData() {
  ResetAnimation();
  if (dust) dust->SetAnimation(0, "dustball_d", true);
}

}  // namespace board
