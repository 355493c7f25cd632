#pragma once
// The AdMob interstitial over the shared full-screen adapter: it keeps an ad loaded when
// all ads are allowed, loads on demand and gives up after 3 s on a low-memory device, and
// one request is out at a time. Its own part: the game's sound paused while the ad is on
// screen, the impression the SDK records deciding the close's success, a click turning the
// close into CLICKED, and a show with nothing loaded answering NOT_LOADED on the next
// frame. The SDK's events reach the adapter's state only on the main thread; the two flags
// set where they arrive are atomic.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/FullScreenAd.h"
#include "src/store/ads/AdMobFullScreenAdapter.h"
#include "src/store/ads/Interstitial.h"

namespace Tollary::Promotion {

class AdMobInterstitialImpl final
    : public AdMobFullScreenAdapter<AdMobInterstitialImpl, Interstitial, sdk::ads::InterstitialAd> {
 public:
  AdMobInterstitialImpl(const std::string& key, const std::vector<std::string>& placementIds);
  explicit AdMobInterstitialImpl(const std::string& key) : AdMobInterstitialImpl(key, {"none"}) {}
  ~AdMobInterstitialImpl() override;

  static void Register();

  bool IsLoadedImpl(const std::string& zone) override;
  bool IsLoadableImpl() override;
  void Initialize() override;
  void Show(const std::string& zone, std::function<void()> onShown, std::function<void(Result)> onClosed) override;
  void Destroy() override;
  // Load, GetNetworkAdapterName, status() and ad() come from the shared adapter.

 private:
  void RefuseLoad(const std::function<void(bool)>& onLoaded) override;
  void OnAdTaken() override;
  void NothingToShow() override;
  void Present() override;
  void MissedRestrictedShow() override;
  void Opened() override;
  void OnClosed() override;
  void OnFailed(const sdk::ads::AdError& error);
  void Answer(Result result) override;

  std::atomic<bool> didClicked{false};          // the SDK reported a click
  std::atomic<bool> impressionRecorded{false};  // the SDK recorded an impression
};

}  // namespace Tollary::Promotion
