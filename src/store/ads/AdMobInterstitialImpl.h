#pragma once
// The AdMob interstitial: keeps an ad loaded when all ads are allowed (the next one
// right after a close, a retry 30 s after a failed load), loads on demand and gives up
// after 3 s on a low-memory device, pauses the game's sound while the ad is on screen,
// and turns the SDK's events into the manager's close results. The SDK's events reach
// the adapter's state only on the main thread; the two flags set where they arrive are
// atomic.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/FullScreenAd.h"
#include "src/store/ads/Interstitial.h"

namespace Tollary::Promotion {

class AdMobInterstitialImpl final : public Interstitial, public std::enable_shared_from_this<AdMobInterstitialImpl> {
 public:
  AdMobInterstitialImpl(const std::string& key, const std::vector<std::string>& placementIds);
  explicit AdMobInterstitialImpl(const std::string& key) : AdMobInterstitialImpl(key, {"none"}) {}
  ~AdMobInterstitialImpl() override;

  static void Register();

  bool IsLoadedImpl(const std::string& zone) override;
  bool IsLoadableImpl() override;
  void Initialize() override;
  void Load(std::function<void(bool)> onLoaded) override;
  void Show(const std::string& zone, std::function<void()> onShown, std::function<void(Result)> onClosed) override;
  void Destroy() override;
  std::string GetNetworkAdapterName() override;

  Status status() const { return status_; }
  const std::shared_ptr<sdk::ads::InterstitialAd>& ad() const { return admob; }

 private:
  void LoadStep();
  void OnLoadResult(std::shared_ptr<sdk::ads::InterstitialAd> ad, std::optional<sdk::ads::AdError> error);
  void LoadedStep();
  void FailedStep();
  void Retry();
  void ShowStep(const std::string& zone);
  void RestrictedTimeout();
  void OnOpened();
  void OnClosed();
  void OnFailed(const sdk::ads::AdError& error);
  void Subscribe();
  void Unsubscribe();

  std::shared_ptr<sdk::ads::InterstitialAd> admob;
  std::string interstitialKey;
  std::vector<std::string> placementID;
  std::atomic<bool> didClicked{false};          // the SDK reported a click
  std::atomic<bool> impressionRecorded{false};  // the SDK recorded an impression
  std::string networkInConfig = "admob";
  std::string adNetwork = "admob";
  double showInvokeTime = 0;
  std::string targetZone;
  bool alBak = false;
  std::string _networkAdapterName;
  Status status_ = Status::None;
  bool restrictAdsCanShow = false;
  bool restrictAdsDidShowOnTime = true;
  std::string currentZone;
  int ids_[6] = {};
};

}  // namespace Tollary::Promotion
