#include "engine/core/Random.h"

#include "engine/core/App.h"

namespace engine {

std::mt19937& Random::Generator() { return App::Current().random(); }

std::mt19937& Random::LookGenerator() {
  static std::mt19937 look(0x5bd1e995u);
  return look;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(Generator());
}

int Random::LookRange(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(LookGenerator());
}

float Random::LookRange(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(LookGenerator());
}

float Random::value() { return Range(0.0f, 1.0f); }
void Random::InitState(uint32_t seed) { Generator().seed(seed); }

}  // namespace engine
