#pragma once
// A stone slab losing a layer: the burst shows how much of it is left.
#include <cstdint>
#include <vector>

#include "src/board/effects/WidgetEffect.h"

namespace board {

class StoneSlabCrashHandler : public WidgetEffect {
 public:
  std::vector<engine::Ref<engine::ParticleEmitter>> particles;  // by the slab's remaining life

  void Play(int32_t life);
  engine::Routine StartAnimation(int32_t life);
};

}  // namespace board
