#pragma once
// The flash of an item appearing at the start of a level.
#include "src/board/effects/WidgetEffect.h"

namespace board {

class ComposesCrashHandler : public ParticleBurstEffect {
 public:
  void Play();
  engine::Routine StartAnimation();
};

}  // namespace board
