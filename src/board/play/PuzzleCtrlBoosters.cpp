// The items placed before the first move: the crown reward and the chosen boosters.
#include "src/board/play/PuzzleCtrl.h"

namespace board {

BlockList PuzzleCtrl::GetVaildChangeBlock() { return {}; }

engine::Routine PuzzleCtrl::CoChangeCrownBlock() { co_return; }

engine::Routine PuzzleCtrl::CoChangeBoostersBlock() { co_return; }

}  // namespace board
