#pragma once
// Normally distributed numbers from one shared, clock-seeded generator.
#include <random>

namespace SvcModule::Utility {

class GaussianRandom {
 public:
  static constexpr int RandomTryCount = 500;

  static std::mt19937_64& Rand();
  // A double in [0, 1) from Rand().
  static double NextDouble();
  // Box-Muller, one value per call.
  static double NextNormal();
  static double Next(double mean, double stdDeviation) { return NextNormal() * stdDeviation + mean; }
  // The first of up to RandomTryCount draws strictly between min and max; `mean` when all
  // miss (also when min is not below max).
  static double NextClamped(double mean, double stdDeviation, double min, double max);
};

}  // namespace SvcModule::Utility
