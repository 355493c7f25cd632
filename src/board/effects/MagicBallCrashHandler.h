#pragma once
// A magic ball popping.
#include "src/board/effects/WidgetEffect.h"

namespace board {

class MagicBallCrashHandler : public ParticleBurstEffect {
 public:
  void Play();
  engine::Routine StartAnimation();
};

}  // namespace board
