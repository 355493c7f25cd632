#include "src/board/effects/TintedCrashEffect.h"

#include "src/foundation/core/Tollary/Debugger.h"

namespace board {

engine::Routine TintedCrashEffect::Tinted(BlockColor color, std::string sound, std::string check) {
  engine::Ref<WidgetEffect> self(this);
  const int index = static_cast<int>(color) - 1;
  if (color != BlockColor::RANDOM && (index < 0 || index >= static_cast<int>(materials.size())))
    Tollary::Diagnostics::Debugger::LogError(check.substr(0, check.find(' ')) + ".StartAnimation: no tint for colour " +
                                             std::to_string(static_cast<int>(color)));
  if (index < 0 || index >= static_cast<int>(materials.size())) {
    Vanish();
    co_return;
  }
  if (particleSub) particleSub->startColor = materials[static_cast<size_t>(index)];
  PlayParticle(particle);
  // The sub-emitter is a child system: it plays with its parent.
  PlayParticle(particleSub);
  PlaySound(sound);
  co_await engine::WaitSeconds(1.5);
  Finish(self, check);
}

}  // namespace board
