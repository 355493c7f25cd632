#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleEmitter::Start() {
  if (playOnAwake && !playing_) Play();
}

void ParticleEmitter::Play() {
  playing_ = true;
  elapsed_ = 0;
  emitDebt_ = 0;
  if (burstCount > 0) Emit(burstCount);
}

void ParticleEmitter::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
  Vec3 origin = transform().position();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < std::max(0, maxParticles); ++i) {
    float angle = Random::LookRange(0.0f, 2 * kPi);
    float speed = startSpeed * Random::LookRange(0.5f, 1.0f);
    Particle p;
    p.position = origin;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
    p.lifetime = std::max(0.01f, startLifetime);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleEmitter::Update() { Simulate(static_cast<float>(Time::deltaTime())); }

void ParticleEmitter::Simulate(float dt) {
  if (!(dt > 0)) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!playing_) return;
  elapsed_ += dt;
  float emitting = dt;
  if (!loop && elapsed_ > duration) emitting = std::max(0.0f, dt - (elapsed_ - duration));
  emitDebt_ += emissionRate * emitting;
  int whole = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(whole);
  if (whole > 0) Emit(whole);
  if (!loop && elapsed_ >= duration) playing_ = false;
}

}  // namespace engine
