#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The engine's random source: one generator per App, seeded by the App's config.
class Random {
 public:
  // Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static float value();  // [0, 1]
  static void InitState(uint32_t seed);
  // The same ranges from the source of what is only seen (particles, hints, wobbles),
  // which the play's own draws never share: how many frames a stretch of play takes then
  // changes none of them. Main thread only.
  static int LookRange(int minInclusive, int maxExclusive);
  static float LookRange(float minInclusive, float maxInclusive);
  static std::mt19937& Generator();
  static std::mt19937& LookGenerator();
};

}  // namespace engine
