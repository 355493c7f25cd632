/*
 * Supplies the steps that one-shot effects share: start an emitter or clip if there is one, then
 * check and destroy the object. Burst chains them around a wait; other effects call them from
 * routines of their own.
 */
#include "src/board/effects/WidgetEffect.h"

#include "src/foundation/core/Tollary/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"

namespace board {

void WidgetEffect::PlaySound(const std::string& clip) {
  if (!clip.empty()) SvcModule::TLSound::TLSoundHelper::Play(clip, false, 1.0f);
}

void WidgetEffect::PlayParticle(const engine::Ref<engine::ParticleEmitter>& particle) {
  if (particle) particle->Play();
}

void WidgetEffect::Finish(const engine::Ref<WidgetEffect>& self, const std::string& check) {
  if (!check.empty()) Tollary::Diagnostics::Debugger::Assert(static_cast<bool>(self), check);
  if (self) engine::Object::Destroy(self->gameObject());
}

void WidgetEffect::Vanish() { engine::Object::Destroy(gameObject()); }

engine::Routine ParticleBurstEffect::Burst(std::string sound, double seconds, std::string check) {
  // Held across the wait, so Finish can test it before reaching for the object.
  engine::Ref<WidgetEffect> self(this);
  PlayParticle(particle);
  PlaySound(sound);
  co_await engine::WaitSeconds(seconds);
  Finish(self, check);
}

}  // namespace board
