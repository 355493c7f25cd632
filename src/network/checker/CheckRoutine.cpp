#include "src/network/checker/CheckRoutine.h"

#include <exception>
#include <limits>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "src/foundation/core/Debugger.h"

namespace SvcModule::Network {

namespace {
bool DeviceHasNoNetwork() {
  return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
}
}  // namespace

CheckRoutine::CheckRoutine(uint8_t maxTryCount, float tryInterval, float reachableInterval, int32_t key,
                           Callback callback)
    : maxTryCount_(maxTryCount),
      tryInterval_(tryInterval),
      reachableInterval_(reachableInterval),
      callback_(std::move(callback)),
      key_(key),
      cancelTokenSrc_(std::in_place) {}

void CheckRoutine::StartUpdateLoop() { UpdateLoop(shared_from_this()).Forget(); }

void CheckRoutine::StopUpdateLoop() {
  if (isStopped_) return;
  isStopped_ = true;
  if (cancelTokenSrc_) {
    cancelTokenSrc_->Cancel();
    cancelTokenSrc_.reset();
  }
}

void CheckRoutine::Report(Status status, bool reachable) {
  status_ = status;
  if (callback_) callback_(reachable);
}

engine::Task<void> CheckRoutine::UpdateLoop(std::shared_ptr<CheckRoutine> self) {
  CheckRoutine& r = *self;
  while (true) {
    engine::Task<void> nextFrame = engine::Yield();
    co_await nextFrame;
    if (r.isStopped_) co_return;
    if (DeviceHasNoNetwork()) {
      // The first frame with network again runs a check at once.
      if (r.status_ != Status::NotReachable) {
        r.intervalAcc_ = 0;
        r.Report(Status::NotReachable, false);
      }
      continue;
    }
    r.intervalAcc_ -= static_cast<float>(engine::Time::unscaledDeltaTime());
    if (r.intervalAcc_ > 0) continue;
    r.intervalAcc_ = std::numeric_limits<float>::max();

    bool reachable = false;
    try {
      engine::Task<bool> check = r.Check(r.cancelTokenSrc_->Token());
      reachable = co_await check;
    } catch (const engine::OperationCanceledException&) {
      co_return;
    } catch (const std::exception& e) {
      // A check that breaks is one more failed try; the watch goes on.
      if (r.isStopped_) co_return;
      SvcPlatform::Diagnostics::Debugger::LogError(std::string("CheckRoutine: the check failed with an error: ") +
                                                   e.what());
    } catch (...) {
      if (r.isStopped_) co_return;
      SvcPlatform::Diagnostics::Debugger::LogError("CheckRoutine: the check failed with an unknown error");
    }
    if (r.isStopped_) co_return;

    if (reachable) {
      r.currTryCount_ = 0;
      r.intervalAcc_ = r.reachableInterval_;
      if (r.status_ != Status::Reachable) r.Report(Status::Reachable, true);
    } else {
      r.currTryCount_ = static_cast<uint8_t>(r.currTryCount_ + 1);
      r.intervalAcc_ = r.tryInterval_;
      if (r.currTryCount_ >= r.maxTryCount_ && r.status_ != Status::NotReachable) r.Report(Status::NotReachable, false);
    }
  }
}

}  // namespace SvcModule::Network
