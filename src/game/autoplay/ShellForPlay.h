#pragma once
// The program's play scene made the way a test or a benchmark needs it: the board's
// templates registered, the shipped game data chosen, the shell built. Level 1 starts
// on the first frame.
#include "src/game/scenes/GameShell.h"

namespace game {

GameShell* BuildShellForPlay();

}  // namespace game
