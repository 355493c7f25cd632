#pragma once
// The banner as the ad manager drives it; an adapter derives from it and registers its
// factory (per App) before the first scene.
#include <functional>
#include <memory>
#include <string>

#include "src/store/ads/AdManagerCallbackListener.h"
#include "src/store/ads/AdTypes.h"

namespace Tollary::Promotion {

class Banner {
 public:
  using Factory = std::function<std::shared_ptr<Banner>(const std::string& stype, bool bannerOnBottom,
                                                        const std::string& key1, AdSize bannerSize)>;
  virtual ~Banner() = default;

  // The last factory added makes the banner; none gives null (asserted).
  static void AddCreateInstance(Factory factory);
  static std::shared_ptr<Banner> Create(const std::string& stype, const std::string& key1, AdSize bannerSize,
                                        bool bannerOnBottom);

  virtual void Reload() = 0;
  virtual void Initialize() = 0;
  virtual void Load(std::function<void(bool)> callback) = 0;
  virtual int GetBannerHeightInPixel() = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  virtual void Hide() = 0;
  virtual bool IsVisibleImpl() = 0;
  virtual bool IsLoadableImpl() = 0;
  virtual bool IsLoadedImpl() = 0;
  virtual bool IsHiddenImpl() = 0;
  virtual const char* ClassName() const = 0;

  bool IsLoaded() { return IsLoadedImpl(); }
  bool IsLoadable() { return IsLoadableImpl(); }
  bool IsVisible() { return IsVisibleImpl(); }
  bool IsHidden() { return IsHiddenImpl(); }

  bool bannerOnBottom = true;
  AdManagerCallbackListener admanagerCallback;
  const AdType adType = AdType::BANNER;
};

}  // namespace Tollary::Promotion
