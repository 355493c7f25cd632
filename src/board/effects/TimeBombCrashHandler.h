#pragma once
// A time bomb bursting in its colour: one particle system per colour.
#include <vector>

#include "src/board/core/BoardTypes.h"
#include "src/board/effects/WidgetEffect.h"

namespace board {

class TimeBombCrashHandler : public WidgetEffect {
 public:
  std::vector<engine::Ref<engine::ParticleEmitter>> particles;  // entry c - 1 for colour c

  void Play(BlockColor color);
  engine::Routine StartAnimation(BlockColor color);
};

}  // namespace board
