#include "sdk/ads/FullScreenAd.h"

#include "sdk/ads/AdsTimer.h"
#include "sdk/ads/FullScreenCard.h"

namespace sdk::ads {

FullScreenAd::FullScreenAd(Kind kind, std::string adUnitId, LoadPlan plan)
    : kind_(kind), adUnitId_(std::move(adUnitId)), plan_(std::move(plan)) {}

bool FullScreenAd::CanShowAd() const { return !destroyed_ && !shown_ && plan_.canShow; }

void FullScreenAd::Destroy() {
  if (destroyed_.exchange(true)) return;
  MobileAds::Shared().calls().Record(std::string(Prefix()) + ".Destroy", {adUnitId_});
  FullScreenCard::Dismiss(this);
}

void FullScreenAd::LoadAny(Kind kind, const std::string& adUnitId, const AdRequest& request, LoadCallback callback) {
  MobileAds& sdk = MobileAds::Shared();
  auto npa = request.extras.find("npa");
  const std::string prefix = kind == Kind::Interstitial ? "InterstitialAd" : "RewardedAd";
  sdk.calls().Record(prefix + ".Load", {adUnitId, npa == request.extras.end() ? "" : "npa=" + npa->second});
  const LoadPlan plan = (kind == Kind::Interstitial ? sdk.interstitialLoads : sdk.rewardedLoads).Next();
  AdsTimer::After(plan.delay, [kind, adUnitId, plan, callback] {
    std::shared_ptr<FullScreenAd> ad;
    std::optional<AdError> error;
    if (plan.fills) {
      if (kind == Kind::Interstitial) ad = std::make_shared<InterstitialAd>(kind, adUnitId, plan);
      else ad = std::make_shared<RewardedAd>(kind, adUnitId, plan);
    } else {
      error = plan.error;
    }
    MobileAds::Shared().reports().Deliver([callback, ad, error] {
      if (callback) callback(ad, error);
    });
  });
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& request,
                          std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)> callback) {
  LoadAny(Kind::Interstitial, adUnitId, request, [callback](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
    callback(std::static_pointer_cast<InterstitialAd>(ad), e);
  });
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& request,
                      std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)> callback) {
  LoadAny(Kind::Rewarded, adUnitId, request, [callback](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
    callback(std::static_pointer_cast<RewardedAd>(ad), e);
  });
}

void FullScreenAd::ShowWith(std::function<void(const Reward&)> onReward) {
  MobileAds& sdk = MobileAds::Shared();
  sdk.calls().Record(std::string(Prefix()) + ".Show", {adUnitId_});
  const ShowPlan plan = sdk.shows.Next();
  auto self = shared_from_this();
  if (!CanShowAd()) {
    sdk.reports().Deliver([self, plan] {
      if (!self->destroyed_) self->OnAdFullScreenContentFailed.Raise(plan.failure);
    });
    return;
  }
  shown_ = true;
  onReward_ = std::move(onReward);
  if (!plan.card) {
    for (const ShowPlan::Timed& t : plan.steps)
      AdsTimer::After(t.at, [self, step = t.step, plan] { self->Step(step, plan); });
    return;
  }
  Step(ShowStep::Opened, plan);
  Step(ShowStep::Impression, plan);
  Step(ShowStep::Paid, plan);
  const bool rewarded = kind_ == Kind::Rewarded;
  FullScreenCard::Show(this, rewarded, plan.countdown,
                       [self, plan, rewarded] {
                         if (rewarded) self->Step(ShowStep::RewardEarned, plan);
                       },
                       [self, plan] { self->Step(ShowStep::Closed, plan); });
}

void FullScreenAd::Step(ShowStep step, const ShowPlan& plan) {
  auto self = shared_from_this();
  MobileAds::Shared().reports().Deliver([self, step, plan] {
    if (self->destroyed_) return;
    switch (step) {
      case ShowStep::Opened: self->OnAdFullScreenContentOpened.Raise(); break;
      case ShowStep::Impression: self->OnAdImpressionRecorded.Raise(); break;
      case ShowStep::Clicked: self->OnAdClicked.Raise(); break;
      case ShowStep::RewardEarned:
        if (self->onReward_) self->onReward_(Reward{});
        break;
      case ShowStep::Paid: self->OnAdPaid.Raise(plan.paid); break;
      case ShowStep::Closed: self->OnAdFullScreenContentClosed.Raise(); break;
      case ShowStep::Failed: self->OnAdFullScreenContentFailed.Raise(plan.failure); break;
    }
  });
}

}  // namespace sdk::ads
