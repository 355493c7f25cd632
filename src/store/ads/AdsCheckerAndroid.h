#pragma once
// The duration watchdog over the maker's Android plug-in. The alert's answer comes back
// through a native-interface listener: a click on exactly "Ok" is a yes, any other label
// or a cancel a no, and each SetAlertCallback hears at most one answer.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "src/store/ads/AdsChecker.h"

namespace Tollary::Promotion {

class AdsCheckerAndroid final : public IAdsChecker, public std::enable_shared_from_this<AdsCheckerAndroid> {
 public:
  void Ready() override;
  void SetDurationLimit(int64_t durationMs) override;
  void SetDescription(const std::string& desc) override;
  void SetAlertCallback(std::function<void(bool)> callback) override;

 private:
  void OnAlertButtonClicked(const std::string& label);
  void OnAlertCanceled();
  // The stored callback, forgotten: the one answer it may hear.
  std::function<void(bool)> TakeCallback();
  // Makes the plug-in object on first use; false when none could be made.
  bool EnsureNative();
  // One plug-in call; a failing one is logged and dropped.
  void Call(const char* what, const std::function<void()>& call);

  std::mutex m_;
  std::function<void(bool)> alertCallback;
  bool nativeMade_ = false;
};

}  // namespace Tollary::Promotion
