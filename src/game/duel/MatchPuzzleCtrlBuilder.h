#pragma once
// Makes the duel controller's scene objects: the board, the water surface, the blast,
// combo and shuffling banners, the board outline and the curtain, wired into a new
// MatchPuzzleCtrl. The block, layer, effect and outline templates must be registered
// first.
#include "engine/core/Object.h"
#include "src/game/duel/MatchPuzzleCtrl.h"

namespace game {

class MatchPuzzleCtrlBuilder {
 public:
  static MatchPuzzleCtrl* Build(engine::Object* parent = nullptr);
};

}  // namespace game
