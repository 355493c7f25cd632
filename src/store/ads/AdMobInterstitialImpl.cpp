#include "src/store/ads/AdMobInterstitialImpl.h"

#include "engine/audio/AudioService.h"
#include "engine/core/App.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/scene/ScreenLock.h"
#include "src/store/AdManager.h"
#include "src/store/ads/AdMobCommon.h"
#include "src/store/ads/AdMobMediationHelper.h"

namespace Tollary::Promotion {
namespace {
using SvcPlatform::Diagnostics::Debugger;
constexpr const char* kPrefix = "AdMobInterstitialImpl] ";
constexpr float kRetrySeconds = 30;

double Realtime() { return engine::App::Current().RealtimeSinceStartup(); }
}  // namespace

AdMobInterstitialImpl::AdMobInterstitialImpl(const std::string& key, const std::vector<std::string>& placementIds)
    : interstitialKey(key), placementID(placementIds) {
  Debugger::Assert(!key.empty(), "AdMobInterstitialImpl key is null");
}

AdMobInterstitialImpl::~AdMobInterstitialImpl() { Unsubscribe(); }

void AdMobInterstitialImpl::Register() {
  Interstitial::AddCreateInstance([](const std::string&, const std::string& key, const std::vector<std::string>& pids) {
    return std::make_shared<AdMobInterstitialImpl>(key, pids);
  });
}

bool AdMobInterstitialImpl::IsLoadedImpl(const std::string&) { return status_ == Status::Loaded; }
bool AdMobInterstitialImpl::IsLoadableImpl() { return status_ == Status::None || status_ == Status::Init; }
void AdMobInterstitialImpl::Initialize() { Debugger::Verbose(std::string(kPrefix) + "Initialize"); }

std::string AdMobInterstitialImpl::GetNetworkAdapterName() {
  if (_networkAdapterName.empty()) _networkAdapterName = AdMobCommon::kUnknown;
  return _networkAdapterName;
}

void AdMobInterstitialImpl::Load(std::function<void(bool)> onLoaded) {
  std::weak_ptr<AdMobInterstitialImpl> weak = weak_from_this();
  AdMobMediationHelper::DoWithInitSafety([weak, onLoaded = std::move(onLoaded)] {
    auto self = weak.lock();
    if (!self) return;
    if (self->admob) self->Destroy();
    if (self->status_ == Status::None) self->status_ = Status::Init;
    if (self->status_ != Status::Init) {
      Debugger::Warning(std::string(kPrefix) + "Load(). Not loadable status : " + AdStatusName(self->status_));
      return;
    }
    if (onLoaded) self->admanagerCallback.OnAdLoad = onLoaded;
    self->LoadStep();
  });
}

void AdMobInterstitialImpl::LoadStep() {
  status_ = Status::Loading;
  std::weak_ptr<AdMobInterstitialImpl> weak = weak_from_this();
  sdk::ads::InterstitialAd::Load(interstitialKey, AdMobCommon::NewRequest(),
                                 [weak](std::shared_ptr<sdk::ads::InterstitialAd> ad, std::optional<sdk::ads::AdError> error) {
                                   foundation::TaskManager::ExecuteOnMainThread([weak, ad, error] {
                                     if (auto self = weak.lock()) self->OnLoadResult(ad, error);
                                   });
                                 });
}

void AdMobInterstitialImpl::OnLoadResult(std::shared_ptr<sdk::ads::InterstitialAd> ad, std::optional<sdk::ads::AdError> error) {
  if (error) {
    Debugger::Verbose("Interstitial ad failed to load an ad with error : " + error->message);
    FailedStep();
  } else if (ad) {
    Debugger::Verbose("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
    admob = std::move(ad);
    Subscribe();
    LoadedStep();
  } else {
    Debugger::Verbose("Unexpected error: Interstitial load event fired with null ad and null error.");
    FailedStep();
  }
}

void AdMobInterstitialImpl::LoadedStep() {
  didClicked = false;
  impressionRecorded = false;
  status_ = Status::Loaded;
  _networkAdapterName = AdMobCommon::AdapterName(networkInConfig, admob->GetResponseInfo());
  if (admanagerCallback.OnAdLoad) admanagerCallback.OnAdLoad(true);
  if (store::AdManager::AdAllowedStatus() == AdAllowedType::RESTRICTED && restrictAdsCanShow) {
    ShowStep(currentZone);
    restrictAdsDidShowOnTime = true;
  }
}

void AdMobInterstitialImpl::FailedStep() {
  Debugger::Verbose(std::string(kPrefix) + "OnAdFailedToLoad Interstitial.LResult : ");
  Destroy();
  if (admanagerCallback.OnAdLoad) admanagerCallback.OnAdLoad(false);
  if (store::AdManager::AdAllowedStatus() == AdAllowedType::RESTRICTED) {
    status_ = Status::Init;
    return;
  }
  AdMobCommon::After(shared_from_this(), kRetrySeconds, &AdMobInterstitialImpl::Retry);
}

void AdMobInterstitialImpl::Retry() {
  status_ = Status::Init;
  Load(nullptr);
}

void AdMobInterstitialImpl::Show(const std::string& zone, std::function<void()> onShown, std::function<void(Result)> onClosed) {
  analytics::AnalyticsHelper::LogEvent("impression",
                                       std::vector<std::string>{"chance", zone, GetNetworkAdapterName(), "INTERSTITIAL"});
  admanagerCallback.OnAdShown = std::move(onShown);
  admanagerCallback.OnAdClosed = std::move(onClosed);
  const AdAllowedType mode = store::AdManager::AdAllowedStatus();
  if (mode == AdAllowedType::RESTRICTED) {
    if (status_ != Status::Loaded) {
      currentZone = zone;
      Load(nullptr);
      restrictAdsCanShow = true;
      restrictAdsDidShowOnTime = false;
      AdMobCommon::After(shared_from_this(), store::AdManager::RestrictedAdShowingSec, &AdMobInterstitialImpl::RestrictedTimeout);
      return;
    }
    ShowStep(zone);
  } else if (mode == AdAllowedType::ALL) {
    if (!admob || !admob->CanShowAd()) {
      Debugger::Assert(false, admob ? std::string(kPrefix) + "OnShow() : admob is not loaded"
                                    : std::string(kPrefix) + "OnShow() : admob is null " + AdStatusName(status_));
      auto closed = admanagerCallback.OnAdClosed;
      foundation::TaskManager::DoNextFrame(
          [closed] {
            if (closed) closed(Result::NOT_LOADED);
          },
          1);
      return;
    }
    ShowStep(zone);
  }
}

void AdMobInterstitialImpl::ShowStep(const std::string& zone) {
  status_ = Status::Show;
  alBak = engine::AudioListener::pause();
  targetZone = zone;
  showInvokeTime = Realtime();
  if (admob) admob->Show();
}

void AdMobInterstitialImpl::RestrictedTimeout() {
  restrictAdsCanShow = false;
  SvcModule::Core::ScreenLock::Unlock();
  if (restrictAdsDidShowOnTime) return;
  Debugger::Verbose("AdMobInterstitialImpl.Show : RestrictedAds : Couldn't show interstitial Ads on time. (in 3 sec)");
  if (admanagerCallback.OnAdClosed) admanagerCallback.OnAdClosed(Result::SHOW_FAILED);
}

void AdMobInterstitialImpl::Subscribe() {
  std::weak_ptr<AdMobInterstitialImpl> weak = weak_from_this();
  auto onMain = [weak](auto step) {
    foundation::TaskManager::ExecuteOnMainThread([weak, step] {
      if (auto self = weak.lock()) step(*self);
    });
  };
  ids_[0] = admob->OnAdFullScreenContentOpened.Subscribe([onMain] { onMain([](AdMobInterstitialImpl& s) { s.OnOpened(); }); });
  ids_[1] = admob->OnAdFullScreenContentClosed.Subscribe([onMain] { onMain([](AdMobInterstitialImpl& s) { s.OnClosed(); }); });
  ids_[2] = admob->OnAdFullScreenContentFailed.Subscribe([onMain](sdk::ads::AdError e) {
    onMain([e](AdMobInterstitialImpl& s) { s.OnFailed(e); });
  });
  ids_[3] = admob->OnAdImpressionRecorded.Subscribe([weak] {
    if (auto self = weak.lock()) self->impressionRecorded = true;
  });
  ids_[4] = admob->OnAdClicked.Subscribe([weak] {
    if (auto self = weak.lock()) self->didClicked = true;
  });
  ids_[5] = admob->OnAdPaid.Subscribe([onMain](sdk::ads::AdValue v) {
    onMain([v](AdMobInterstitialImpl& s) {
      if (!s.admob) return;
      AdMobCommon::ReportPaid(
          "AdMobInterstitialImpl] OnAdPaidEvent received with ad value (in micros): {0}, precision: {1}, currency: {2} "
          "from ad network adapter {3}",
          "INTERSTITIAL", AdType::INTERSTITIAL, v, s.admob->GetResponseInfo(), false);
    });
  });
}

void AdMobInterstitialImpl::Unsubscribe() {
  if (!admob) return;
  admob->OnAdFullScreenContentOpened.Unsubscribe(ids_[0]);
  admob->OnAdFullScreenContentClosed.Unsubscribe(ids_[1]);
  admob->OnAdFullScreenContentFailed.Unsubscribe(ids_[2]);
  admob->OnAdImpressionRecorded.Unsubscribe(ids_[3]);
  admob->OnAdClicked.Unsubscribe(ids_[4]);
  admob->OnAdPaid.Unsubscribe(ids_[5]);
}

void AdMobInterstitialImpl::OnOpened() {
  analytics::AnalyticsHelper::LogEvent(
      "impression", std::vector<std::string>{"delay", targetZone, GetNetworkAdapterName(), "INTERSTITIAL",
                                             AdMobCommon::InvariantText(static_cast<float>(Realtime() - showInvokeTime))});
  engine::AudioListener::SetPause(true);
  if (admanagerCallback.OnAdShown) admanagerCallback.OnAdShown();
}

void AdMobInterstitialImpl::OnClosed() {
  const std::string name = GetNetworkAdapterName();
  analytics::AnalyticsHelper::LogEvent(
      "impression", std::vector<std::string>{impressionRecorded ? "success" : "fail", targetZone, name, "INTERSTITIAL"});
  const bool clicked = didClicked;
  if (clicked) {
    analytics::AnalyticsHelper::LogEvent(
        "af_ad_clicked", analytics::APPSFLYER,
        analytics::StringDict{{"ad_type", "interstitial"}, {"ad_network", name}, {"ad_zone", targetZone}});
  }
  status_ = Status::Init;
  engine::AudioListener::SetPause(alBak);
  if (admanagerCallback.OnAdClosed) admanagerCallback.OnAdClosed(clicked ? Result::CLICKED : Result::CLOSED);
  if (admob) Destroy();
  if (store::AdManager::AdAllowedStatus() == AdAllowedType::ALL) Load(nullptr);
}

void AdMobInterstitialImpl::OnFailed(const sdk::ads::AdError& error) {
  Debugger::Verbose(std::string(kPrefix) + "OnAdFullScreenContentFailed Reason : " + error.message);
  analytics::AnalyticsHelper::LogEvent("impression",
                                       std::vector<std::string>{"fail", targetZone, GetNetworkAdapterName(), "INTERSTITIAL"});
  status_ = Status::Init;
  engine::AudioListener::SetPause(alBak);
  if (admanagerCallback.OnAdClosed) admanagerCallback.OnAdClosed(Result::SHOW_FAILED);
  if (admob) Destroy();
  if (store::AdManager::AdAllowedStatus() == AdAllowedType::ALL) Load(nullptr);
}

void AdMobInterstitialImpl::Destroy() {
  if (admob) {
    Unsubscribe();
    admob->Destroy();
    admob.reset();
  }
  status_ = Status::Init;
}

}  // namespace Tollary::Promotion
