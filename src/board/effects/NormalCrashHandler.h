#pragma once
// A jewel bursting in its own colour.
#include "src/board/effects/TintedCrashEffect.h"

namespace board {

class NormalCrashHandler : public TintedCrashEffect {
 public:
  void Play(BlockColor color);
  engine::Routine StartAnimation(BlockColor color);
};

}  // namespace board
