#pragma once
// A brooch bursting; its chime only when asked for.
#include "src/board/effects/WidgetEffect.h"

namespace board {

class BroochCrashHandler : public ParticleBurstEffect {
 public:
  void Play(bool isSound);
  engine::Routine StartAnimation(bool isSound);
};

}  // namespace board
