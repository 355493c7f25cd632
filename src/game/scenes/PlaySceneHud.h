#pragma once
// The play scene's own controls around the board: the item bar with its five buttons,
// locks, counts and check marks, the dark backdrop behind an armed item, the pause
// button, and the flasher of the moves text, wired into the scene's handler.
#include "engine/core/Object.h"
#include "src/game/scenes/PlaySceneHandler.h"

namespace game {

class PlaySceneHud {
 public:
  static void Build(engine::Object* scene, PlaySceneHandler* handler);
};

}  // namespace game
