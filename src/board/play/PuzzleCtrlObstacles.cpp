// The obstacles' turn. Each routine reports, in its first step and only when it has
// something to do, the seconds its animation needs; the turn waits for the longest.
// None of them has anything to do yet.
#include "src/board/play/PuzzleCtrl.h"

namespace board {

void PuzzleCtrl::SetIce() {}

void PuzzleCtrl::SetTimebomb() {}

engine::Routine PuzzleCtrl::CoChameleon(DurationCallback) { co_return; }

engine::Routine PuzzleCtrl::CoChangeColRow(DurationCallback) { co_return; }

engine::Routine PuzzleCtrl::CoChangeTrapLayer(DurationCallback) { co_return; }

engine::Routine PuzzleCtrl::CoChangeDustLayer(DurationCallback) { co_return; }

engine::Routine PuzzleCtrl::CoChangeMirror(DurationCallback) { co_return; }

engine::Routine PuzzleCtrl::CoChangeCobra(DurationCallback) { co_return; }

}  // namespace board

namespace board {

engine::Routine PuzzleCtrl::CoChangeDustAnimation(LayerHandler*, LayerHandler*) { co_return; }

engine::Routine PuzzleCtrl::CoChangeCobraAnimation(BlockHandler*, BlockHandler*) { co_return; }

}  // namespace board
