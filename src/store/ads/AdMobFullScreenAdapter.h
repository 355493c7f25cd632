#pragma once
// What the AdMob interstitial and rewarded video adapters share: the load through the
// SDK-ready gate with its answer taken on the main thread, the retry 30 s after a failed
// load (none while only restricted ads are allowed: then the next show asks), the show
// that, with only restricted ads allowed, loads on demand and gives up after the
// manager's restricted time, the sound's pause kept around a show, the impression and
// paid-impression reports, and the end of a show, which asks for the next ad when all
// ads are allowed. Each adapter fills in its own steps: how it starts, refuses a load,
// takes a loaded ad, shows it, answers the manager and listens to the SDK's other events.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/core/App.h"
#include "sdk/ads/FullScreenAd.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/scene/ScreenLock.h"
#include "src/store/AdManager.h"
#include "src/store/ads/AdMobCommon.h"
#include "src/store/ads/AdMobMediationHelper.h"

namespace Tollary::Promotion {

// What tells the adapters apart in the shared steps.
struct AdMobFullScreenKind {
  const char* prefix;      // starts the adapter's own log lines ("AdMobVideoImpl] ")
  const char* adName;      // the ad in the load logs ("Rewarded")
  const char* format;      // the ad format in the impression events ("VIDEO")
  const char* loadFailed;  // the failed load's log line, after the prefix
  const char* paidLog;     // the paid impression's log line, with {0}..{3}
  // True: the adapter is Loading while its request is out, so a second load is refused,
  // and the ad that comes is taken as it is. False: it stays Init, so a second load sends
  // a second request, and the ad delivered last replaces the one held.
  bool oneRequestAtATime;
};

template <class Self, class Base, class Ad>
class AdMobFullScreenAdapter : public Base, public std::enable_shared_from_this<Self> {
 public:
  using Result = typename Base::Result;
  using Status = AdStatus;

  ~AdMobFullScreenAdapter() override { Unsubscribe(); }

  void Load(std::function<void(bool)> onLoaded) override;
  std::string GetNetworkAdapterName() override;

  Status status() const { return status_; }
  const std::shared_ptr<Ad>& ad() const { return admob; }

 protected:
  AdMobFullScreenAdapter(const AdMobFullScreenKind& kind, const std::string& key,
                         const std::vector<std::string>& placementIds, const std::string& network)
      : kind_(kind), adKey(key), placementID(placementIds), networkInConfig(network) {}

  // Load's start from None.
  virtual void StartFromNone() { status_ = Status::Init; }
  // A load asked in a state that cannot load.
  virtual void RefuseLoad(const std::function<void(bool)>& onLoaded) = 0;
  // The ad just loaded is held, and listened to for its opening, close and paid
  // impressions: the adapter subscribes to the SDK's other events it wants (into ids_)
  // and starts its show's flags afresh.
  virtual void OnAdTaken() = 0;
  // A show with all ads allowed and nothing to show.
  virtual void NothingToShow() = 0;
  // The ad goes on screen (the shared part of the show is done).
  virtual void Present() = 0;
  // The restricted show's time ran out before the ad came.
  virtual void MissedRestrictedShow() = 0;
  // The show is on screen: the adapter's own step before the manager hears it.
  virtual void Opened() = 0;
  virtual void OnClosed() = 0;
  // The manager hears the end of the show.
  virtual void Answer(Result result) = 0;

  bool Loadable() const { return status_ == Status::None || status_ == Status::Init; }
  // With only restricted ads allowed, shows a loaded ad or loads one to show in time; with
  // all ads allowed, shows the ad held.
  void ShowOrLoad(const std::string& zone);
  // The ad failed on screen: its "fail" impression, and the show ends with SHOW_FAILED.
  void ShowFailed();
  // The show is over: the sound as it was, the manager's answer, and the next ad.
  void Finish(Result result);
  // The "impression" event of `stage` ("chance", "success", "fail") for `zone`.
  void Impression(const char* stage, const std::string& zone);
  // The close's impression, and the attribution click event when the ad was clicked.
  void ReportClose(bool success, bool clicked, const char* clickType, const std::string& clickZone);
  // Unsubscribes, destroys and lets go of the ad held.
  void DropAd();
  // A listener for an SDK event that runs `step(self, args...)` on the main thread, unless
  // the adapter is gone by then.
  template <class Step>
  auto OnMain(Step step) {
    std::weak_ptr<Self> weak = this->weak_from_this();
    return [weak, step](auto... args) {
      foundation::TaskManager::ExecuteOnMainThread([weak, step, args...] {
        if (auto self = weak.lock()) step(*self, args...);
      });
    };
  }

  struct Subscriptions {
    int opened = 0, closed = 0, failed = 0, impression = 0, clicked = 0, paid = 0;
  };

  const AdMobFullScreenKind kind_;
  std::shared_ptr<Ad> admob;
  std::string adKey;
  std::vector<std::string> placementID;
  std::string networkInConfig;
  double showInvokeTime = 0;
  std::string targetZone;
  bool alBak = false;  // the sound's pause as the show found it
  std::string _networkAdapterName;
  Status status_ = Status::None;
  bool restrictAdsCanShow = false;
  bool restrictAdsDidShowOnTime = false;
  std::string currentZone;
  Subscriptions ids_;

 private:
  static double Realtime() { return engine::App::Current().RealtimeSinceStartup(); }
  void LoadNow(const std::function<void(bool)>& onLoaded);
  void OnLoadResult(std::shared_ptr<Ad> ad, std::optional<sdk::ads::AdError> error);
  void FailedStep();
  void Retry();
  void ShowStep(const std::string& zone);
  void RestrictedTimeout();
  void Subscribe();
  void Unsubscribe();
  void OnOpened();
};

template <class Self, class Base, class Ad>
std::string AdMobFullScreenAdapter<Self, Base, Ad>::GetNetworkAdapterName() {
  if (_networkAdapterName.empty()) _networkAdapterName = AdMobCommon::kUnknown;
  return _networkAdapterName;
}

template <class Self, class Base, class Ad>
void AdMobFullScreenAdapter<Self, Base, Ad>::Load(std::function<void(bool)> onLoaded) {
  std::weak_ptr<Self> weak = this->weak_from_this();
  AdMobMediationHelper::DoWithInitSafety([weak, onLoaded = std::move(onLoaded)] {
    if (auto self = weak.lock()) self->LoadNow(onLoaded);
  });
}

template <class Self, class Base, class Ad>
void AdMobFullScreenAdapter<Self, Base, Ad>::LoadNow(const std::function<void(bool)>& onLoaded) {
  if (admob) this->Destroy();
  if (status_ == Status::None) StartFromNone();
  if (status_ != Status::Init) {
    RefuseLoad(onLoaded);
    return;
  }
  if (onLoaded) this->admanagerCallback.OnAdLoad = onLoaded;
  if (kind_.oneRequestAtATime) status_ = Status::Loading;
  std::weak_ptr<Self> weak = this->weak_from_this();
  Ad::Load(adKey, AdMobCommon::NewRequest(), [weak](std::shared_ptr<Ad> ad, std::optional<sdk::ads::AdError> error) {
    foundation::TaskManager::ExecuteOnMainThread([weak, ad, error] {
      if (auto self = weak.lock()) self->OnLoadResult(ad, error);
    });
  });
}

template <class Self, class Base, class Ad>
void AdMobFullScreenAdapter<Self, Base, Ad>::OnLoadResult(std::shared_ptr<Ad> ad, std::optional<sdk::ads::AdError> error) {
  using SvcPlatform::Diagnostics::Debugger;
  const std::string name = kind_.adName;
  if (error) {
    Debugger::Verbose(name + " ad failed to load an ad with error : " + error->message);
    FailedStep();
    return;
  }
  if (!ad) {
    Debugger::Verbose("Unexpected error: " + name + " load event fired with null ad and null error.");
    FailedStep();
    return;
  }
  Debugger::Verbose(name + " ad loaded with response : " + ad->GetResponseInfo().ToString());
  if (!kind_.oneRequestAtATime && admob) this->Destroy();
  admob = std::move(ad);
  Subscribe();
  OnAdTaken();
  status_ = Status::Loaded;
  _networkAdapterName = AdMobCommon::AdapterName(networkInConfig, admob->GetResponseInfo());
  if (this->admanagerCallback.OnAdLoad) this->admanagerCallback.OnAdLoad(true);
  if (store::AdManager::AdAllowedStatus() == AdAllowedType::RESTRICTED && restrictAdsCanShow) {
    ShowStep(currentZone);
    restrictAdsDidShowOnTime = true;
  }
}

template <class Self, class Base, class Ad>
void AdMobFullScreenAdapter<Self, Base, Ad>::FailedStep() {
  SvcPlatform::Diagnostics::Debugger::Verbose(std::string(kind_.prefix) + kind_.loadFailed);
  this->Destroy();
  if (this->admanagerCallback.OnAdLoad) this->admanagerCallback.OnAdLoad(false);
  if (store::AdManager::AdAllowedStatus() == AdAllowedType::RESTRICTED) {
    status_ = Status::Init;
    return;
  }
  constexpr float kRetrySeconds = 30;
  AdMobCommon::After<AdMobFullScreenAdapter>(this->shared_from_this(), kRetrySeconds, &AdMobFullScreenAdapter::Retry);
}

template <class Self, class Base, class Ad>
void AdMobFullScreenAdapter<Self, Base, Ad>::Retry() {
  status_ = Status::Init;
  Load(nullptr);
}

template <class Self, class Base, class Ad>
void AdMobFullScreenAdapter<Self, Base, Ad>::ShowOrLoad(const std::string& zone) {
  const AdAllowedType mode = store::AdManager::AdAllowedStatus();
  if (mode == AdAllowedType::RESTRICTED) {
    if (status_ != Status::Loaded) {
      currentZone = zone;
      Load(nullptr);
      restrictAdsCanShow = true;
      restrictAdsDidShowOnTime = false;
      AdMobCommon::After<AdMobFullScreenAdapter>(this->shared_from_this(), store::AdManager::RestrictedAdShowingSec,
                                                 &AdMobFullScreenAdapter::RestrictedTimeout);
      return;
    }
    ShowStep(zone);
  } else if (mode == AdAllowedType::ALL) {
    if (!admob || !admob->CanShowAd()) {
      NothingToShow();
      return;
    }
    ShowStep(zone);
  }
}

template <class Self, class Base, class Ad>
void AdMobFullScreenAdapter<Self, Base, Ad>::ShowStep(const std::string& zone) {
  alBak = engine::AudioListener::pause();
  status_ = Status::Show;
  targetZone = zone;
  showInvokeTime = Realtime();
  Present();
}

template <class Self, class Base, class Ad>
void AdMobFullScreenAdapter<Self, Base, Ad>::RestrictedTimeout() {
  restrictAdsCanShow = false;
  SvcModule::Core::ScreenLock::Unlock();
  if (restrictAdsDidShowOnTime) return;
  MissedRestrictedShow();
}

template <class Self, class Base, class Ad>
void AdMobFullScreenAdapter<Self, Base, Ad>::Subscribe() {
  ids_.opened = admob->OnAdFullScreenContentOpened.Subscribe(OnMain([](AdMobFullScreenAdapter& s) { s.OnOpened(); }));
  ids_.closed = admob->OnAdFullScreenContentClosed.Subscribe(OnMain([](AdMobFullScreenAdapter& s) { s.OnClosed(); }));
  ids_.paid = admob->OnAdPaid.Subscribe(OnMain([](AdMobFullScreenAdapter& s, sdk::ads::AdValue v) {
    if (!s.admob) return;
    AdMobCommon::ReportPaid(s.kind_.paidLog, s.kind_.format, s.adType, v, s.admob->GetResponseInfo(),
                            std::is_same_v<Ad, sdk::ads::RewardedAd>);
  }));
}

template <class Self, class Base, class Ad>
void AdMobFullScreenAdapter<Self, Base, Ad>::Unsubscribe() {
  if (!admob) return;
  admob->OnAdFullScreenContentOpened.Unsubscribe(ids_.opened);
  admob->OnAdFullScreenContentClosed.Unsubscribe(ids_.closed);
  admob->OnAdFullScreenContentFailed.Unsubscribe(ids_.failed);
  admob->OnAdImpressionRecorded.Unsubscribe(ids_.impression);
  admob->OnAdClicked.Unsubscribe(ids_.clicked);
  admob->OnAdPaid.Unsubscribe(ids_.paid);
}

template <class Self, class Base, class Ad>
void AdMobFullScreenAdapter<Self, Base, Ad>::DropAd() {
  Unsubscribe();
  admob->Destroy();
  admob.reset();
}

template <class Self, class Base, class Ad>
void AdMobFullScreenAdapter<Self, Base, Ad>::Impression(const char* stage, const std::string& zone) {
  analytics::AnalyticsHelper::LogEvent("impression",
                                       std::vector<std::string>{stage, zone, GetNetworkAdapterName(), kind_.format});
}

template <class Self, class Base, class Ad>
void AdMobFullScreenAdapter<Self, Base, Ad>::OnOpened() {
  analytics::AnalyticsHelper::LogEvent(
      "impression", std::vector<std::string>{"delay", targetZone, GetNetworkAdapterName(), kind_.format,
                                             AdMobCommon::InvariantText(static_cast<float>(Realtime() - showInvokeTime))});
  Opened();
  if (this->admanagerCallback.OnAdShown) this->admanagerCallback.OnAdShown();
}

template <class Self, class Base, class Ad>
void AdMobFullScreenAdapter<Self, Base, Ad>::ReportClose(bool success, bool clicked, const char* clickType,
                                                         const std::string& clickZone) {
  const std::string name = GetNetworkAdapterName();
  analytics::AnalyticsHelper::LogEvent("impression",
                                       std::vector<std::string>{success ? "success" : "fail", targetZone, name, kind_.format});
  if (!clicked) return;
  analytics::AnalyticsHelper::LogEvent("af_ad_clicked", analytics::APPSFLYER,
                                       analytics::StringDict{{"ad_type", clickType}, {"ad_network", name}, {"ad_zone", clickZone}});
}

template <class Self, class Base, class Ad>
void AdMobFullScreenAdapter<Self, Base, Ad>::ShowFailed() {
  Impression("fail", targetZone);
  Finish(Result::SHOW_FAILED);
}

template <class Self, class Base, class Ad>
void AdMobFullScreenAdapter<Self, Base, Ad>::Finish(Result result) {
  status_ = Status::Init;
  engine::AudioListener::SetPause(alBak);
  Answer(result);
  if (admob) this->Destroy();
  if (store::AdManager::AdAllowedStatus() == AdAllowedType::ALL) Load(nullptr);
}

}  // namespace Tollary::Promotion
