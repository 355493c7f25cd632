#pragma once
// The interstitial as the ad manager drives it; an adapter derives from it and
// registers its factory (per App) before the first scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/store/ads/AdManagerCallbackListener.h"
#include "src/store/ads/AdTypes.h"

namespace Tollary::Promotion {

class Interstitial {
 public:
  using Result = InterstitialResult;
  using Status = AdStatus;
  using Factory = std::function<std::shared_ptr<Interstitial>(const std::string& stype, const std::string& key1,
                                                              const std::vector<std::string>& pID)>;
  virtual ~Interstitial() = default;

  static void AddCreateInstance(Factory factory);
  static std::shared_ptr<Interstitial> Create(const std::string& stype, const std::string& key1,
                                              const std::vector<std::string>& pID);

  virtual bool IsLoadedImpl(const std::string& zone) = 0;
  virtual bool IsLoadableImpl() = 0;
  virtual void Initialize() = 0;
  virtual void Load(std::function<void(bool)> onLoaded) = 0;
  virtual void Show(const std::string& zone, std::function<void()> onShown, std::function<void(Result)> onClosed) = 0;
  virtual void Destroy() = 0;
  virtual std::string GetNetworkAdapterName() = 0;

  bool IsLoaded(const std::string& zone) { return IsLoadedImpl(zone); }
  bool IsLoadable() { return IsLoadableImpl(); }

  const AdType adType = AdType::INTERSTITIAL;
  AdManagerInterstitialCallbackListener admanagerCallback;
};

}  // namespace Tollary::Promotion
