#pragma once
// Delivers a rewarded video's close when the SDK's own close callback is lost: the
// adapter registers the manager's close callback when a show starts; when the app comes
// back from the video and the SDK has not called back within the delay, the resolver
// does. It answers COMPLETE_SHOW only when the reward was earned in that show, else
// USER_CANCELED, so a video the player left never pays. One per App; main thread.
#include <functional>
#include <memory>

#include "src/platform/IApplicationEventListener.h"
#include "src/store/ads/AdTypes.h"

namespace Tollary::Promotion {

class AdManagerVideoClosedCallbackSafeResolver final : public platform::IApplicationEventListener,
                                                         public std::enable_shared_from_this<AdManagerVideoClosedCallbackSafeResolver> {
 public:
  static constexpr const char* CLASS_NAME = "AdManagerVideoClosedCallbackSafeResolver";

  // `rewardEarned` tells at delivery time whether the show earned its reward.
  static void SetCallback(std::function<void(VideoResult)> callback, VideoResult result, float delay,
                          std::function<bool()> rewardEarned = {});
  static void SetResolved();
  static bool HasCachedCallback();
  static bool IsRegistered();

  int callbackOrder() const override { return 0; }
  void OnFocusChanged(bool) override {}
  void OnPauseChanged(bool paused) override;
  void OnQuitting() override {}

 private:
  static AdManagerVideoClosedCallbackSafeResolver& Instance();
  void Resolve();

  std::function<void(VideoResult)> _cachedCallback;
  std::function<bool()> _rewardEarned;
  bool _registered = false;
  float _delay = 2;
  VideoResult _result = VideoResult::COMPLETE_SHOW;
  int generation_ = 0;  // which registration a pending Resolve belongs to
};

}  // namespace Tollary::Promotion
