#pragma once
// A banner view of the stand-in: loaded with a request (it fills or fails after the next
// banner load plan's delay), shown as a placeholder strip at the top or bottom of the
// window, hidden, destroyed. Its events come through the mobile ads stand-in's reports.
#include <atomic>
#include <memory>
#include <string>

#include "sdk/ads/AdsTypes.h"
#include "sdk/common/Event.h"

namespace sdk::ads {

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(std::string adUnitId, AdSizeSpec size, AdPosition position);
  ~BannerView();

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  ResponseInfo GetResponseInfo() const;

  // A tap on the banner: the ad's page opens over the app and closes again.
  void Click();
  // A paid impression of the ad now in the view.
  void Pay(const AdValue& value);

  bool visible() const { return visible_; }
  bool destroyed() const { return destroyed_; }
  const AdSizeSpec& size() const { return size_; }
  AdPosition position() const { return position_; }
  int loads() const { return loads_; }

  Event<> OnBannerAdLoaded, OnAdFullScreenContentOpened, OnAdFullScreenContentClosed;
  Event<AdError> OnBannerAdLoadFailed;
  Event<AdValue> OnAdPaid;

 private:
  void UpdateStrip();

  const std::string adUnitId_;
  const AdSizeSpec size_;
  const AdPosition position_;
  std::atomic<bool> destroyed_{false};
  bool visible_ = false;
  bool loaded_ = false;
  int loads_ = 0;
  ResponseInfo info_;
  std::unique_ptr<struct StripSlot> strip_;  // the window's placeholder while shown
};

}  // namespace sdk::ads
