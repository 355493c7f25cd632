#pragma once
// The painting tool of the level editor: what a left drag puts on the board.
#include <cstdint>

namespace devtools {

enum class EditType : int32_t { LAYER = 0, BLOCK = 1, DIRECTION = 2 };

}  // namespace devtools
