#pragma once
// A jewel-coloured burst: the sub-emitter takes the tint of the cleared colour.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "src/board/core/BoardTypes.h"
#include "src/board/effects/WidgetEffect.h"

namespace board {

class TintedCrashEffect : public WidgetEffect {
 public:
  std::vector<engine::Color> materials;  // entry c - 1 tints colour c
  engine::Ref<engine::ParticleEmitter> particle;
  engine::Ref<engine::ParticleEmitter> particleSub;

 protected:
  // RANDOM (no colour of its own) shows nothing and the effect goes at once; so does a
  // colour that has no tint, which only broken data can bring.
  engine::Routine Tinted(BlockColor color, std::string sound, std::string check);
};

}  // namespace board
