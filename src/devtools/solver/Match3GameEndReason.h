#pragma once
// How one automatic play of a puzzle level ended.
#include <cstdint>
#include <string>

namespace devtools {

enum class Match3GameEndReason : int32_t { WIN = 0, MOVE = 1, TIME_BOMB = 2, CANCEL = 3 };

// "WIN", "MOVE", "TIME_BOMB", "CANCEL"; another value gives its number.
inline std::string ToString(Match3GameEndReason reason) {
  switch (reason) {
    case Match3GameEndReason::WIN: return "WIN";
    case Match3GameEndReason::MOVE: return "MOVE";
    case Match3GameEndReason::TIME_BOMB: return "TIME_BOMB";
    case Match3GameEndReason::CANCEL: return "CANCEL";
  }
  return std::to_string(static_cast<int32_t>(reason));
}

}  // namespace devtools
