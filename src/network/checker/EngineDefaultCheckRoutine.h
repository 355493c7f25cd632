#pragma once
// Reachability as the engine reports it: reachable whenever the device has a network.
#include "src/network/checker/CheckRoutine.h"

namespace SvcModule::Network {

class EngineDefaultCheckRoutine : public CheckRoutine {
 public:
  EngineDefaultCheckRoutine(uint8_t maxTryCount, float tryInterval, float reachableInterval, int32_t key,
                            Callback callback)
      : CheckRoutine(maxTryCount, tryInterval, reachableInterval, key, std::move(callback)) {}

 protected:
  engine::Task<bool> Check(engine::CancellationToken token) override;
};

}  // namespace SvcModule::Network
