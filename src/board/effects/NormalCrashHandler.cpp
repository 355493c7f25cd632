#include "src/board/effects/NormalCrashHandler.h"

namespace board {

void NormalCrashHandler::Play(BlockColor color) { engine::StartRoutine(this, StartAnimation(color)); }

engine::Routine NormalCrashHandler::StartAnimation(BlockColor color) {
  return Tinted(color, "", "NormalCrashHandler == null");
}

}  // namespace board
