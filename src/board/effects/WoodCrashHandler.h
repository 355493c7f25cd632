#pragma once
// Wood cracking, or splintering for good.
#include "src/board/effects/WidgetEffect.h"

namespace board {

class WoodCrashHandler : public WidgetEffect {
 public:
  engine::Ref<engine::ParticleEmitter> crack;
  engine::Ref<engine::ParticleEmitter> death;

  void Play(bool isDeath);
  engine::Routine StartAnimation(bool isDeath);
};

}  // namespace board
