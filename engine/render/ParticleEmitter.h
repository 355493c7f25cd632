#pragma once
// A light particle system: particles are born at the object's position, fly with a
// random direction and speed, fade over their lifetime and are drawn as small quads
// (a sprite when one is named, otherwise a flat dot).
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class ParticleEmitter : public Renderer {
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0, lifetime = 1, size = 0.1f;
    Color color;
  };

  // Settings read when playing starts (set startSize before Play, as the game does).
  float duration = 1;          // seconds of emission per cycle
  bool loop = false;
  bool playOnAwake = false;
  float startLifetime = 0.6f;
  float startSpeed = 2;
  float startSize = 0.15f;
  Color startColor = Color::white();
  float emissionRate = 30;     // particles per second while emitting
  int burstCount = 0;          // particles born at once when playing starts
  Vec3 gravity{0, -4, 0};      // world units per second squared
  int maxParticles = 500;
  std::string collection, spriteName;  // optional picture of one particle

  void Play();
  void Stop(bool clear = false);  // stops emitting; `clear` removes the live particles
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void Start() override;
  void Update() override;
  // Advances the simulation by dt seconds (Update does this with the frame's delta).
  void Simulate(float dt);

 private:
  void Emit(int count);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float elapsed_ = 0;
  float emitDebt_ = 0;
};

}  // namespace engine
