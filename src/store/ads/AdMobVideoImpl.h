#pragma once
// The AdMob rewarded video over the shared full-screen adapter (keep one loaded, load on
// demand on a low-memory device); a second load sends a second request and the video
// delivered last is kept. Its own part is the reward: the SDK's reward-earned flag decides
// between COMPLETE_SHOW and USER_CANCELED when the video closes, and the close callback
// is registered with the closed-callback resolver so a lost close still ends the show.
// A show that finds nothing to show answers SHOW_FAILED on the next frame.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/FullScreenAd.h"
#include "src/store/ads/AdMobFullScreenAdapter.h"
#include "src/store/ads/Video.h"

namespace Tollary::Promotion {

class AdMobVideoImpl final : public AdMobFullScreenAdapter<AdMobVideoImpl, Video, sdk::ads::RewardedAd> {
 public:
  AdMobVideoImpl(const std::string& network, const std::string& key, const std::vector<std::string>& placementIds);
  ~AdMobVideoImpl() override;

  static void Register();

  void Destroy() override;
  bool IsLoadedImpl() override;
  bool IsLoadableImpl() override;
  void Initialize() override;
  void Show(const std::string& zone, std::function<void()> onShown, std::function<void(Result)> onClosed) override;
  bool IsAvailableImpl() override;
  bool RewardEarned() const override { return isCompleteShow; }
  // Load, GetNetworkAdapterName, status() and ad() come from the shared adapter.

 private:
  void StartFromNone() override;
  void RefuseLoad(const std::function<void(bool)>& onLoaded) override;
  void OnAdTaken() override;
  // The manager hears the end of the show through the rewarded callback, once.
  void Answer(Result result) override;
  void NothingToShow() override;
  void Present() override;
  void MissedRestrictedShow() override;
  void Opened() override;
  void OnClosed() override;

  bool didClicked = false;
  std::atomic<bool> isCompleteShow{false};
};

}  // namespace Tollary::Promotion
