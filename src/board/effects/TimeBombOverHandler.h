#pragma once
// The flash of a time bomb running out.
#include "src/board/effects/WidgetEffect.h"

namespace board {

class TimeBombOverHandler : public ParticleBurstEffect {
 public:
  void Play();
  engine::Routine StartAnimation();
};

}  // namespace board
