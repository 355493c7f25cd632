#pragma once
// The program's play scene made the way a test or a benchmark needs it: the board's and
// the consent flow's templates registered, the shipped game data chosen, the shell
// built, for a player who accepted the terms in an earlier run. Level 1 starts within
// the first frames, once the consent steps have found nothing to ask.
#include "src/game/scenes/GameShell.h"

namespace game {

GameShell* BuildShellForPlay();

}  // namespace game
