#pragma once
// The ad manager's link to the ads SDK as a whole: it starts the SDK, holds back the
// adapters' loads until the start has finished (in the order they were asked), answers
// the banner's height, mutes the ads, and destroys the ad objects when the app quits.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/task/Task.h"
#include "sdk/ads/AdsTypes.h"
#include "src/store/ads/AdTypes.h"
#include "src/store/ads/IMediationHelper.h"

namespace Tollary::Promotion {

class AdMobMediationHelper final : public IMediationHelper {
 public:
  // Registers one helper with the ad manager (early start); before the first scene.
  static void Register();

  void Initialize() override;
  void SetAdsMuted(bool muted) override;
  int GetBannerHeightInPixel(AdSize adSize) override;
  static int GetBannerAdditionalRequiredHeight();

  // The SDK-ready gate: at once once the SDK has started, else queued.
  static void DoWithInitSafety(std::function<void()> action);
  static bool IsSDKInitialized();
  static bool WantsToQuit();

  // The revenue report of one paid impression (the publisher-provided revenue capped by
  // the eCPM cap); completes once the report is sent.
  static engine::Task<void> SendAdRevenueEvent(sdk::ads::Precision precision, AdType adType, float revenue,
                                               std::string adapterClassName, std::string currency,
                                               std::map<std::string, std::string> parameters);
};

// The banner height of an SDK size in pixels from the maker's plug-in; 60 where there is
// none, and 60 (logged) when the plug-in's call fails.
class Native {
 public:
  static constexpr int kDefaultHeight = 60;
  static int GetBannerHeightInPixel(const sdk::ads::AdSizeSpec& size);
  // Where no plug-in measures the banner, the height query answers kDefaultHeight and the
  // screens lay out above that; a banner taller than it (50 dp is 100 pixels at 320 dpi)
  // would cover their bottom controls, so the banner asked for is no taller.
  static sdk::ads::AdSizeSpec FitToAnsweredHeight(sdk::ads::AdSizeSpec size);
};

}  // namespace Tollary::Promotion
