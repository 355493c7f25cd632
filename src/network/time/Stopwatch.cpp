#include "src/network/time/Stopwatch.h"

#include <chrono>

#include "engine/core/App.h"

namespace SvcModule::TimeUtility {

double Stopwatch::Now() {
  if (engine::App* app = engine::App::TryCurrent()) return app->clock().Monotonic();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Stopwatch::Restart() { start_ = Now(); }

double Stopwatch::ElapsedSeconds() const { return Now() - start_; }

}  // namespace SvcModule::TimeUtility
