#pragma once
// A cage breaking open.
#include "src/board/effects/WidgetEffect.h"

namespace board {

class CageCrashHandler : public ParticleBurstEffect {
 public:
  void Play();
  engine::Routine StartAnimation();
};

}  // namespace board
