#pragma once
// A loaded full-screen ad of the stand-in (interstitial or rewarded). Its events come
// through the mobile ads stand-in's reports, on a worker thread as the phone SDK's may;
// what a show does follows the next show plan (the window's card by default).
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/AdsTypes.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/common/Event.h"

namespace sdk::ads {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  enum class Kind { Interstitial, Rewarded };
  FullScreenAd(Kind kind, std::string adUnitId, LoadPlan plan);
  virtual ~FullScreenAd() = default;

  bool CanShowAd() const;
  // No event after this; a card on screen goes away.
  void Destroy();
  ResponseInfo GetResponseInfo() const { return plan_.info; }
  bool destroyed() const { return destroyed_; }
  Kind kind() const { return kind_; }
  const std::string& adUnitId() const { return adUnitId_; }

  Event<> OnAdFullScreenContentOpened, OnAdFullScreenContentClosed, OnAdImpressionRecorded, OnAdClicked;
  Event<AdError> OnAdFullScreenContentFailed;
  Event<AdValue> OnAdPaid;

 protected:
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;
  static void LoadAny(Kind kind, const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
  void ShowWith(std::function<void(const Reward&)> onReward);

 private:
  void Step(ShowStep step, const ShowPlan& plan);
  const char* Prefix() const { return kind_ == Kind::Interstitial ? "InterstitialAd" : "RewardedAd"; }

  const Kind kind_;
  const std::string adUnitId_;
  const LoadPlan plan_;
  std::atomic<bool> destroyed_{false};
  bool shown_ = false;
  std::function<void(const Reward&)> onReward_;
};

class InterstitialAd final : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  static void Load(const std::string& adUnitId, const AdRequest& request,
                   std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)> callback);
  void Show() { ShowWith(nullptr); }
};

class RewardedAd final : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  static void Load(const std::string& adUnitId, const AdRequest& request,
                   std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)> callback);
  void Show(std::function<void(const Reward&)> onReward) { ShowWith(std::move(onReward)); }
};

}  // namespace sdk::ads
