#pragma once
// A coloured stone slab breaking.
#include "src/board/effects/TintedCrashEffect.h"

namespace board {

class ColorStoneSlabCrashHandler : public TintedCrashEffect {
 public:
  void Play(BlockColor color);
  engine::Routine StartAnimation(BlockColor color);
};

}  // namespace board
