#pragma once
// The common ground of the board's one-shot effects made by the widget factory: they
// play once, wait a fixed time and destroy their own object. The routine runs on the
// effect's own component, so it simply stops when the object goes away early.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/routine/Routine.h"
#include "src/scene/IWidget.h"

namespace board {

class WidgetEffect : public engine::Component, public scene::IWidget {
 public:
  void DoDataExchange() override {}

 protected:
  // Sound effects of the board play once at pitch 1.
  static void PlaySound(const std::string& clip);
  static void PlayParticle(const engine::Ref<engine::ParticleEmitter>& particle);
  // The end of every effect: a check that only logs (empty `check`: none), then the
  // object is destroyed.
  void Finish(const engine::Ref<WidgetEffect>& self, const std::string& check);
  // For players whose input says there is nothing to show: gone without a trace.
  void Vanish();
};

// Effects that are one particle burst, a sound and a wait.
class ParticleBurstEffect : public WidgetEffect {
 public:
  engine::Ref<engine::ParticleEmitter> particle;

 protected:
  // Plays `particle` and `sound` (none when empty), waits `seconds`, then finishes.
  engine::Routine Burst(std::string sound, double seconds, std::string check);
};

}  // namespace board
