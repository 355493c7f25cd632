#pragma once
// Ice shattering.
#include "src/board/effects/WidgetEffect.h"

namespace board {

class IceCrashHandler : public ParticleBurstEffect {
 public:
  void Play();
  engine::Routine StartAnimation();
};

}  // namespace board
