#include "src/foundation/ext/GaussianRandom.h"

#include <chrono>
#include <cmath>

#include "engine/core/App.h"

namespace SvcModule::Utility {

std::mt19937_64& GaussianRandom::Rand() {
  static std::mt19937_64 rand([] {
    if (auto* app = engine::App::TryCurrent())
      return static_cast<uint64_t>(app->clock().UtcNow().time_since_epoch().count());
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }());
  return rand;
}

double GaussianRandom::NextDouble() { return std::generate_canonical<double, 53>(Rand()); }

double GaussianRandom::NextNormal() {
  double u1 = NextDouble();
  double u2 = NextDouble();
  return std::sqrt(-2.0 * std::log(1.0 - u1)) * std::sin(6.283185307179586 * (1.0 - u2));
}

double GaussianRandom::NextClamped(double mean, double stdDeviation, double min, double max) {
  for (int i = 0; i < RandomTryCount; ++i) {
    double v = Next(mean, stdDeviation);
    if (v > min && v < max) return v;
  }
  return mean;
}

}  // namespace SvcModule::Utility
