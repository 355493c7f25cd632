#pragma once
// Repeatable random numbers: the linear congruential generator of Microsoft's C runtime
// rand (state x 214013 + 2531011, output bits 16 to 30) on a 64-bit state.
#include <cstdint>

namespace Tollary {

class MSRandom {
 public:
  // Seeded from the current time in whole seconds.
  MSRandom();
  explicit MSRandom(int64_t seed) : seed(seed) {}

  int32_t Next();                           // 0 to 32767
  int32_t RandomTable() { return Next(); }
  int32_t Next(int32_t max);                // value modulo max; the value itself for 0
  int32_t Next(int32_t min, int32_t max);   // min + value modulo (max - min)

  int64_t seed;
};

}  // namespace Tollary
