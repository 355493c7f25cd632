#pragma once
// How the play screens' popups reach the rewarded-video helper: whether a video may be
// offered now and showing one. The composition root binds both to the helper; unbound,
// no video is offered and a show reports that none was watched.
#include <functional>
#include <string>

namespace game {

class RewardOffer {
 public:
  using MayOffer = std::function<bool(const std::string& popupName)>;
  using Show = std::function<void(const std::string& popupName, std::function<void(bool watched)> done)>;

  static void Bind(MayOffer mayOffer, Show show);
  static void Reset() { Bind({}, {}); }

  static bool IsAdInterstitialReward(const std::string& popupName);
  static void ShowVideoAds(const std::string& popupName, std::function<void(bool watched)> done);
};

}  // namespace game
