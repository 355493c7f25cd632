#pragma once
// A splash where water clears.
#include "src/board/effects/WidgetEffect.h"

namespace board {

class WaterCrashHandler : public ParticleBurstEffect {
 public:
  void Play();
  engine::Routine StartAnimation();
};

}  // namespace board
