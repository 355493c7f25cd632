#pragma once
// The program's play scene on its own, the way a test or a benchmark needs it: no loading,
// title or map, the board's templates registered, the shipped game data chosen, the
// platform coming up as the loading scene would bring it, and level 1 entered (it starts
// on the first frame).
#include "src/game/scenes/PlaySceneHandler.h"

namespace game {

PlaySceneHandler* StartStandalonePlay();

}  // namespace game
