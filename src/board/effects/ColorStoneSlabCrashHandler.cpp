#include "src/board/effects/ColorStoneSlabCrashHandler.h"

namespace board {

void ColorStoneSlabCrashHandler::Play(BlockColor color) { engine::StartRoutine(this, StartAnimation(color)); }

engine::Routine ColorStoneSlabCrashHandler::StartAnimation(BlockColor color) {
  return Tinted(color, "stoneslab", "ColorStoneSlabCrashHandler == null");
}

}  // namespace board
