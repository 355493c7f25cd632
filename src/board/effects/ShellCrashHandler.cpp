#include "src/board/effects/ShellCrashHandler.h"

namespace board {

void ShellCrashHandler::Play(std::string soundName) { engine::StartRoutine(this, StartAnimation(soundName)); }

engine::Routine ShellCrashHandler::StartAnimation(std::string soundName) {
  return Burst(soundName, 1.5, "ShellCrashHandler == null");
}

}  // namespace board
