#pragma once
// Reachability by an HTTP HEAD of a URL (15 s idle time-out per try). Any answer counts,
// error statuses included; only a transfer failure or a time-out does not.
#include <string>

#include "src/network/checker/CheckRoutine.h"

namespace SvcModule::Network {

class HeadCheckRoutine : public CheckRoutine {
 public:
  static constexpr float CheckTimeout = 15;

  HeadCheckRoutine(std::string url, uint8_t maxTryCount, float tryInterval, float reachableInterval, int32_t key,
                   Callback callback)
      : CheckRoutine(maxTryCount, tryInterval, reachableInterval, key, std::move(callback)), url_(std::move(url)) {}

  const std::string& url() const { return url_; }

 protected:
  engine::Task<bool> Check(engine::CancellationToken token) override;

 private:
  std::string url_;
};

}  // namespace SvcModule::Network
