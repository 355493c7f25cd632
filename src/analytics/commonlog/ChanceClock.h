#pragma once
// A stopwatch on the App's clock that a funnel stage runs while it lasts.
#include <string>

#include "src/analytics/actionevent/Stopwatch.h"

namespace SvcModule::CommonLog {

class ChanceClock {
 public:
  bool IsTicking() const { return chanceWatch.IsRunning(); }
  void ResetAll() { chanceWatch.Reset(); }
  // Starts, or goes on after a stop.
  void WorkOn() { chanceWatch.Start(); }
  void Stop() { chanceWatch.Stop(); }
  // The seconds as "0.00".
  std::string CalcTime() const;
  double GetSeconds() const { return chanceWatch.Seconds(); }

  analytics::Stopwatch chanceWatch;
};

}  // namespace SvcModule::CommonLog
