#pragma once
// One application-wide reachability watch whose last report is remembered: a subscriber
// that comes after the first report hears the last state at once. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "src/network/checker/CheckRoutine.h"

namespace SvcModule::Network {

class GlobalNetworkChecker {
 public:
  using Handler = std::function<void(bool)>;

  // The last state a global routine reported; false before any report.
  static bool IsReachable();
  // Returns a token for Unsubscribe. Once a state has been received, the new subscriber
  // (and only it) is called at once with IsReachable.
  static int Subscribe(Handler handler);
  static void Unsubscribe(int token);

  // Replace the current global routine (stopped) with a new one under key -1. The old
  // state stays readable until the new routine reports.
  static void SetCheckerWithHttpHead(const std::string& targetUrl, uint8_t maxTryCount, float tryInterval,
                                     float reachableInterval);
  static void SetCheckerWithEngineDefault(uint8_t maxTryCount, float tryInterval, float reachableInterval);

  static CheckRoutinePtr routine();
  static void ResetForTesting();

 private:
  static void Replace(CheckRoutinePtr routine);
  static void NetworkStateChanged(bool isReachable);
};

}  // namespace SvcModule::Network
