#pragma once
// The rewarded-video offer of the ready, clear and continue popups: whether a video may
// be offered now (network, a video ready, at most 999 watched a day) and the show on the
// zone "rvzone", which answers true exactly when the video was watched to its reward.
#include <cstdint>
#include <functional>
#include <string>

namespace game {

class RewardAd {
 public:
  static constexpr int32_t TORAL_ADREWARD = 999;
  static constexpr const char* kTimeKey = "ADREWARD_TIME";
  static constexpr const char* kCountKey = "ADREWARD_COUNT";
  static constexpr const char* kZone = "rvzone";

  // The popup name does not change the answer.
  static bool IsAdInterstitialReward(const std::string& popupName);
  // One more watched video today; saves.
  static void SetRewardCount();
  static void ShowVideoAds(const std::string& popupName, std::function<void(bool watched)> callback);
};

}  // namespace game
