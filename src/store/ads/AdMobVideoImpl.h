#pragma once
// The AdMob rewarded video: as the interstitial (keep one loaded, load on demand on a
// low-memory device), plus the reward: the SDK's reward-earned flag decides between
// COMPLETE_SHOW and USER_CANCELED when the video closes, and the close callback is
// registered with the closed-callback resolver so a lost close still ends the show.
// A show that finds nothing to show answers SHOW_FAILED on the next frame.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/FullScreenAd.h"
#include "src/store/ads/Video.h"

namespace Tollary::Promotion {

class AdMobVideoImpl final : public Video, public std::enable_shared_from_this<AdMobVideoImpl> {
 public:
  AdMobVideoImpl(const std::string& network, const std::string& key, const std::vector<std::string>& placementIds);
  ~AdMobVideoImpl() override;

  static void Register();

  void Destroy() override;
  bool IsLoadedImpl() override;
  bool IsLoadableImpl() override;
  void Initialize() override;
  void Load(std::function<void(bool)> onLoaded) override;
  void Show(const std::string& zone, std::function<void()> onShown, std::function<void(Result)> onClosed) override;
  bool IsAvailableImpl() override;
  std::string GetNetworkAdapterName() override;
  bool RewardEarned() const override { return isCompleteShow; }

  Status status() const { return status_; }
  const std::shared_ptr<sdk::ads::RewardedAd>& ad() const { return admob; }

 private:
  void OnLoadResult(std::shared_ptr<sdk::ads::RewardedAd> ad, std::optional<sdk::ads::AdError> error);
  void FailedStep();
  void Retry();
  void ShowStep(const std::string& zone);
  void RestrictedTimeout();
  void Answer(Result result);
  void OnOpened();
  void OnClosed();
  void OnFailed(const sdk::ads::AdError& error);
  void Subscribe();
  void Unsubscribe();

  std::shared_ptr<sdk::ads::RewardedAd> admob;
  std::string videoKey;
  std::vector<std::string> placementID;
  bool didClicked = false;
  std::atomic<bool> isCompleteShow{false};
  std::string networkInConfig;
  double showInvokeTime = 0;
  std::string targetZone;
  bool alBak = false;
  std::string _networkAdapterName;
  Status status_ = Status::None;
  bool restrictAdsCanShow = false;
  bool restrictAdsDidShowOnTime = false;
  std::string currentZone;
  int ids_[5] = {};
};

}  // namespace Tollary::Promotion
