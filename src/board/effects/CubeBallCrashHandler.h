#pragma once
// The ball of light where a cube's beam lands.
#include "src/board/effects/WidgetEffect.h"

namespace board {

class CubeBallCrashHandler : public WidgetEffect {
 public:
  engine::Ref<engine::ParticleEmitter> particle;

  // `delay`: seconds the beam waits before it strikes.
  void Play(float delay);
  engine::Routine StartAnimation(float delay);
};

}  // namespace board
