#pragma once
// The AdMob banner: a banner view of the configured size at the bottom (or top), loaded
// through the SDK-ready gate, its load results reported to the ad manager, its clicks
// and paid impressions to analytics and attribution. The SDK's events reach the
// adapter's state only on the main thread.
#include <memory>
#include <string>

#include "sdk/ads/BannerView.h"
#include "src/store/ads/Banner.h"

namespace Tollary::Promotion {

class AdMobBannerImpl final : public Banner, public std::enable_shared_from_this<AdMobBannerImpl> {
 public:
  enum class Status { None = 0, Init = 1, Loading = 2, Loaded = 3, Show = 4, Hide = 5 };

  AdMobBannerImpl(const std::string& network, bool bannerOnBottom, const std::string& adMobId, AdSize bannerSize);
  AdMobBannerImpl(bool bannerOnBottom, const std::string& adMobId);
  ~AdMobBannerImpl() override;

  // Adds the banner factory; before the first scene.
  static void Register();

  void Reload() override;
  void Initialize() override;
  void Load(std::function<void(bool)> callback) override;
  int GetBannerHeightInPixel() override;
  void Show() override;
  void Destroy() override;
  void Hide() override;
  bool IsVisibleImpl() override;
  bool IsLoadableImpl() override;
  bool IsLoadedImpl() override;
  bool IsHiddenImpl() override;
  const char* ClassName() const override { return "AdMobBannerImpl"; }

  Status status() const { return status_; }
  std::string networkAdapterName();
  const std::shared_ptr<sdk::ads::BannerView>& view() const { return admob; }

 private:
  void Subscribe();
  void Unsubscribe();
  void OnLoaded();
  void OnClosed();

  bool onBottom = true;
  std::string adMobId;
  std::string networkInConfig;
  AdSize bannerSize = AdSize::None;
  std::string _networkAdapterName;
  std::shared_ptr<sdk::ads::BannerView> admob;
  Status status_ = Status::None;
  int ids_[5] = {};
};

const char* BannerStatusName(AdMobBannerImpl::Status status);

}  // namespace Tollary::Promotion
