#pragma once
// One reachability watch: a loop, once per frame on the main thread, that first asks the
// engine whether the device has any network and otherwise runs its own check at
// intervals, calling back only when the reachable state changes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

namespace SvcModule::Network {

enum class Status { None = 0, Reachable = 1, NotReachable = 2 };

class CheckRoutine : public std::enable_shared_from_this<CheckRoutine> {
 public:
  using Callback = std::function<void(bool)>;

  virtual ~CheckRoutine() = default;
  CheckRoutine(const CheckRoutine&) = delete;
  CheckRoutine& operator=(const CheckRoutine&) = delete;

  // The loop's first step waits for the next frame, so the first check runs then.
  void StartUpdateLoop();
  // Ends the loop at its next step without a callback; a check in flight is given up.
  // Stopping twice changes nothing.
  void StopUpdateLoop();

  int32_t key() const { return key_; }
  Status status() const { return status_; }
  uint8_t currTryCount() const { return currTryCount_; }
  bool isStopped() const { return isStopped_; }

 protected:
  CheckRoutine(uint8_t maxTryCount, float tryInterval, float reachableInterval, int32_t key, Callback callback);
  // True when the target answered. A cancel of `token` ends it with
  // engine::OperationCanceledException.
  virtual engine::Task<bool> Check(engine::CancellationToken token) = 0;

 private:
  static engine::Task<void> UpdateLoop(std::shared_ptr<CheckRoutine> self);
  void Report(Status status, bool reachable);

  const uint8_t maxTryCount_;
  uint8_t currTryCount_ = 0;
  const float tryInterval_;
  const float reachableInterval_;
  float intervalAcc_ = 0;
  const Callback callback_;
  const int32_t key_;
  Status status_ = Status::None;
  bool isStopped_ = false;
  std::optional<engine::CancellationTokenSource> cancelTokenSrc_;
};

using CheckRoutinePtr = std::shared_ptr<CheckRoutine>;

}  // namespace SvcModule::Network
