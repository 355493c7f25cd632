#pragma once
// The rewarded video as the ad manager drives it; an adapter derives from it and
// registers its factory (per App) before the first scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/store/ads/AdManagerCallbackListener.h"
#include "src/store/ads/AdTypes.h"

namespace Tollary::Promotion {

class Video {
 public:
  using Result = VideoResult;
  using Status = AdStatus;
  using Factory = std::function<std::shared_ptr<Video>(const std::string& stype, const std::string& key1,
                                                       const std::vector<std::string>& pID)>;
  virtual ~Video() = default;

  static void AddCreateInstance(Factory factory);
  static std::shared_ptr<Video> Create(const std::string& stype, const std::string& key1,
                                       const std::vector<std::string>& pID);
  // Hands the close callback to the closed-callback resolver, which delivers `result`
  // when the SDK's own close has not come `delay` seconds after the app's return
  // (COMPLETE_SHOW only when `rewardEarned` says so).
  static void RegisterClosedCallbackSafeResolver(std::function<void(Result)> callback, Result result, float delay,
                                                 std::function<bool()> rewardEarned = {});

  virtual void Destroy() = 0;
  virtual bool IsLoadedImpl() = 0;
  virtual bool IsLoadableImpl() = 0;
  virtual void Initialize() = 0;
  virtual void Load(std::function<void(bool)> onLoaded) = 0;
  virtual void Show(const std::string& zone, std::function<void()> onShown, std::function<void(Result)> onClosed) = 0;
  virtual bool IsAvailableImpl() = 0;
  virtual std::string GetNetworkAdapterName() = 0;
  // Whether the player earned the reward in the show now on screen (false when unknown).
  virtual bool RewardEarned() const { return false; }

  bool IsLoaded() { return IsLoadedImpl(); }
  bool IsLoadable() { return IsLoadableImpl(); }
  bool IsAvailable() { return IsAvailableImpl(); }

  std::string zoneId;
  const AdType adType = AdType::VIDEO;
  AdManagerVideoCallbackListener admanagerCallback;
};

}  // namespace Tollary::Promotion
