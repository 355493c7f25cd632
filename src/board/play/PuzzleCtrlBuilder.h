#pragma once
// Makes the controller's scene objects: the board, four mission slots, the score gauge,
// the water, the banners, the mascot, the outline and the moves counter, wired into a
// new PuzzleCtrl. The block and layer templates must be registered first.
#include "engine/core/Object.h"
#include "src/board/play/PuzzleCtrl.h"

namespace board {

class PuzzleCtrlBuilder {
 public:
  static PuzzleCtrl* Build(engine::Object* parent = nullptr);
  // One mission slot, as the controller's own; the popups that list missions use it too.
  static PuzzleMission* BuildMission(engine::Object* parent, int index);
};

}  // namespace board
