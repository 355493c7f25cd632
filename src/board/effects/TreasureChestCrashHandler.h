#pragma once
// A treasure chest bursting, with the clip its caller names.
#include <string>

#include "src/board/effects/WidgetEffect.h"

namespace board {

class TreasureChestCrashHandler : public ParticleBurstEffect {
 public:
  void Play(std::string soundName);
  engine::Routine StartAnimation(std::string soundName);
};

}  // namespace board
