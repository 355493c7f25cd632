#pragma once
// Reachability by an ICMP echo to a host name (15 s per try).
#include <string>

#include "src/network/checker/CheckRoutine.h"

namespace SvcModule::Network {

class PingCheckRoutine : public CheckRoutine {
 public:
  static constexpr float CheckTimeout = 15;

  PingCheckRoutine(std::string hostName, uint8_t maxTryCount, float tryInterval, float reachableInterval,
                   int32_t key, Callback callback)
      : CheckRoutine(maxTryCount, tryInterval, reachableInterval, key, std::move(callback)),
        hostName_(std::move(hostName)) {}

  const std::string& hostName() const { return hostName_; }

 protected:
  engine::Task<bool> Check(engine::CancellationToken token) override;

 private:
  std::string hostName_;
};

}  // namespace SvcModule::Network
