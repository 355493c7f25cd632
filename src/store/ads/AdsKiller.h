#pragma once
// The ad killer: a reservation that a full-screen show is ended after some seconds,
// with a completion that reaches the main thread. The Android runtime uses the maker's
// plug-in (AdsKillerAndroid); elsewhere there is none and the log-only mock stands in;
// tests may put their own in.
#include <functional>
#include <memory>

namespace Tollary::Promotion {

class IAdsKiller {
 public:
  virtual ~IAdsKiller() = default;
  virtual bool IsAlreadyReserved() = 0;
  virtual void ReserveKillAds(int waitSeconds, std::function<void()> onCompleteCallback) = 0;
};

class AdsKillerMock final : public IAdsKiller {
 public:
  bool IsAlreadyReserved() override { return false; }
  void ReserveKillAds(int waitSeconds, std::function<void()> onCompleteCallback) override;
};

class AdsKiller {
 public:
  // A second reservation while one is open is refused with an error.
  static void ReserveKillAds(int waitSeconds, std::function<void()> onComplete);
  // Per App, chosen by the runtime when first used; null puts that choice back.
  static void SetInstance(std::shared_ptr<IAdsKiller> instance);
};

}  // namespace Tollary::Promotion
