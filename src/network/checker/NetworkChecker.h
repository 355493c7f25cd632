#pragma once
// Reachability watches addressed by an integer key: each calls back only when its target
// turns reachable or not reachable. Keys start at 1 and are never reused. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "src/network/checker/CheckRoutine.h"

namespace SvcModule::Network {

class NetworkChecker {
 public:
  static int32_t AddCheckerWithPing(const std::string& targetDomain, uint8_t maxTryCount, float tryInterval,
                                    float reachableInterval, CheckRoutine::Callback callback);
  static int32_t AddCheckerWithHttpHead(const std::string& targetUrl, uint8_t maxTryCount, float tryInterval,
                                        float reachableInterval, CheckRoutine::Callback callback);
  static int32_t AddCheckerWithEngineDefault(uint8_t maxTryCount, float tryInterval, float reachableInterval,
                                             CheckRoutine::Callback callback);
  // Stops the first routine registered under `key` and forgets it; an unknown key
  // changes nothing.
  static void RemoveChecker(int32_t key);

  static const std::vector<CheckRoutinePtr>& routines();
  // Test isolation: stops every routine and starts the keys again at 1.
  static void ResetForTesting();

 private:
  static int32_t Register(CheckRoutinePtr routine);
  static int32_t NextKey();
};

}  // namespace SvcModule::Network
