#pragma once
// A jam cell of the duel bursting.
#include "src/board/effects/WidgetEffect.h"

namespace board {

class JamCrashHandler : public ParticleBurstEffect {
 public:
  void Play();
  engine::Routine StartAnimation();
};

}  // namespace board
