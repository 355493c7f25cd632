/*
 * Draws repeatable numbers by advancing one 64-bit state, with the ranged forms taking their
 * remainder from a single step of it.
 */
#include "src/foundation/toolkit/MSRandom.h"

#include <chrono>

#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"

namespace Tollary {

MSRandom::MSRandom() {
  using namespace std::chrono;
  engine::App* app = engine::App::TryCurrent();
  auto utc = app ? app->clock().UtcNow() : system_clock::now();
  int64_t secs = duration_cast<seconds>(utc.time_since_epoch()).count();
  if (app) {
    // Both the epoch and now are taken in local time.
    secs += app->clock().LocalOffsetSeconds(utc) - app->clock().LocalOffsetSeconds(system_clock::time_point{});
  }
  seed = secs;
}

int32_t MSRandom::Next() {
  // Unsigned arithmetic lets the product wrap without overflow; seed 1 gives 2745024, whose bits
  // 16 to 30 are 41.
  uint64_t s = static_cast<uint64_t>(seed) * 214013u + 2531011u;
  seed = static_cast<int64_t>(s);
  return static_cast<int32_t>((s >> 16) & 0x7FFF);
}

int32_t MSRandom::Next(int32_t max) {
  int32_t v = Next();
  return max == 0 ? v : static_cast<int32_t>(v % static_cast<int64_t>(max));
}

int32_t MSRandom::Next(int32_t min, int32_t max) {
  SvcPlatform::Diagnostics::Debugger::Assert(max >= min, "Tollary.MSRandom - Min can not be larget than the Max.");
  int32_t v = Next();
  int64_t range = static_cast<int64_t>(max) - min;
  // A range of zero would divide by zero, so the whole draw is added to min: bounds 5 and 5 with
  // draw 41 give 46.
  if (range == 0) return static_cast<int32_t>(static_cast<int64_t>(min) + v);
  return static_cast<int32_t>(min + v % range);
}

}  // namespace Tollary
