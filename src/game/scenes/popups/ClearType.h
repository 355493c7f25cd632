#pragma once
// What the player chose on the clear popup; the popup closes with one of these.
#include <cstdint>

namespace game {

enum class ClearType : int32_t { Next = 0, Replay = 1, Close = 2 };

}  // namespace game
