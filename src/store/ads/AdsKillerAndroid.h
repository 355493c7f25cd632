#pragma once
// The ad killer over the maker's Android plug-in: the reservation goes to the plug-in
// with a listener proxy; the plug-in's complete() may come on any thread and is moved to
// the main thread before the stored callback runs. One reservation at a time.
#include <functional>
#include <memory>
#include <mutex>

#include "src/store/ads/AdsKiller.h"

namespace Tollary::Promotion {

class AdsKillerAndroid final : public IAdsKiller, public std::enable_shared_from_this<AdsKillerAndroid> {
 public:
  bool IsAlreadyReserved() override;
  void ReserveKillAds(int waitSeconds, std::function<void()> onCompleteCallback) override;

 private:
  // Any thread: the plug-in's complete().
  void OnKillAdsCallback();
  // Makes the plug-in object on first use; false when none could be made.
  bool EnsureNative();

  std::mutex m_;
  std::function<void()> OnCompleteCallback;
  bool nativeMade_ = false;
};

}  // namespace Tollary::Promotion
