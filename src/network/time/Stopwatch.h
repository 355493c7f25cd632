#pragma once
// Monotonic elapsed time from the App's clock, so tests move it with their frames.
namespace SvcModule::TimeUtility {

class Stopwatch {
 public:
  void Restart();
  double ElapsedSeconds() const;

 private:
  static double Now();
  double start_ = 0;
};

}  // namespace SvcModule::TimeUtility
