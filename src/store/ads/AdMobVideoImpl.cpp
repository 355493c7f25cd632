#include "src/store/ads/AdMobVideoImpl.h"

#include "engine/audio/AudioService.h"
#include "engine/core/App.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/platform/Platform.h"
#include "src/scene/ScreenLock.h"
#include "src/store/AdManager.h"
#include "src/store/ads/AdMobCommon.h"
#include "src/store/ads/AdMobMediationHelper.h"

namespace Tollary::Promotion {
namespace {
using SvcPlatform::Diagnostics::Debugger;
constexpr const char* kPrefix = "AdMobVideoImpl] ";
constexpr float kRetrySeconds = 30;
constexpr float kResolverDelay = 2;

double Realtime() { return engine::App::Current().RealtimeSinceStartup(); }
}  // namespace

AdMobVideoImpl::AdMobVideoImpl(const std::string& network, const std::string& key, const std::vector<std::string>& pids)
    : videoKey(key), placementID(pids), networkInConfig(network) {
  Debugger::Assert(!network.empty(), "AdMobVideoImpl network is null");
}

AdMobVideoImpl::~AdMobVideoImpl() { Unsubscribe(); }

void AdMobVideoImpl::Register() {
  Video::AddCreateInstance([](const std::string& stype, const std::string& key, const std::vector<std::string>& pids) {
    return std::make_shared<AdMobVideoImpl>(stype, key, pids);
  });
}

bool AdMobVideoImpl::IsLoadedImpl() {
  Debugger::Verbose(std::string(kPrefix) + "IsLoadedImpl " + AdStatusName(status_));
  return status_ == Status::Loaded;
}

bool AdMobVideoImpl::IsLoadableImpl() {
  Debugger::Verbose(std::string(kPrefix) + "IsLoadableImpl " + AdStatusName(status_));
  return status_ == Status::None || status_ == Status::Init;
}

void AdMobVideoImpl::Initialize() {
  Debugger::Verbose(std::string(kPrefix) + "Initialize");
  status_ = Status::Init;
}

bool AdMobVideoImpl::IsAvailableImpl() { return admob && admob->CanShowAd(); }

std::string AdMobVideoImpl::GetNetworkAdapterName() {
  if (_networkAdapterName.empty()) _networkAdapterName = AdMobCommon::kUnknown;
  return _networkAdapterName;
}

void AdMobVideoImpl::Destroy() {
  if (!admob) {
    Debugger::Verbose(std::string(kPrefix) + "Destroy() : admob instance is null");
    return;
  }
  Unsubscribe();
  admob->Destroy();
  admob.reset();
}

void AdMobVideoImpl::Load(std::function<void(bool)> onLoaded) {
  std::weak_ptr<AdMobVideoImpl> weak = weak_from_this();
  AdMobMediationHelper::DoWithInitSafety([weak, onLoaded = std::move(onLoaded)] {
    auto self = weak.lock();
    if (!self) return;
    if (self->admob) self->Destroy();
    if (self->status_ == Status::None) self->Initialize();
    if (self->status_ != Status::Init) {
      if (onLoaded) onLoaded(false);
      return;
    }
    if (onLoaded) self->admanagerCallback.OnAdLoad = onLoaded;
    // The request stays in Init while it is out, so a second load sends a second request.
    sdk::ads::RewardedAd::Load(self->videoKey, AdMobCommon::NewRequest(),
                               [weak](std::shared_ptr<sdk::ads::RewardedAd> ad, std::optional<sdk::ads::AdError> error) {
                                 foundation::TaskManager::ExecuteOnMainThread([weak, ad, error] {
                                   if (auto me = weak.lock()) me->OnLoadResult(ad, error);
                                 });
                               });
  });
}

void AdMobVideoImpl::OnLoadResult(std::shared_ptr<sdk::ads::RewardedAd> ad, std::optional<sdk::ads::AdError> error) {
  if (error) {
    Debugger::Verbose("Rewarded ad failed to load an ad with error : " + error->message);
    FailedStep();
    return;
  }
  if (!ad) {
    Debugger::Verbose("Unexpected error: Rewarded load event fired with null ad and null error.");
    FailedStep();
    return;
  }
  Debugger::Verbose("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
  if (admob) Destroy();  // the ad delivered last is the one kept
  admob = std::move(ad);
  Subscribe();
  didClicked = false;
  status_ = Status::Loaded;
  _networkAdapterName = AdMobCommon::AdapterName(networkInConfig, admob->GetResponseInfo());
  if (admanagerCallback.OnAdLoad) admanagerCallback.OnAdLoad(true);
  if (store::AdManager::AdAllowedStatus() == AdAllowedType::RESTRICTED && restrictAdsCanShow) {
    ShowStep(currentZone);
    restrictAdsDidShowOnTime = true;
  }
}

void AdMobVideoImpl::FailedStep() {
  Debugger::Verbose(std::string(kPrefix) + "OnAdFailedToLoad Reason : ");
  Destroy();
  if (admanagerCallback.OnAdLoad) admanagerCallback.OnAdLoad(false);
  if (store::AdManager::AdAllowedStatus() == AdAllowedType::RESTRICTED) {
    status_ = Status::Init;
    return;
  }
  AdMobCommon::After(shared_from_this(), kRetrySeconds, &AdMobVideoImpl::Retry);
}

void AdMobVideoImpl::Retry() {
  status_ = Status::Init;
  Load(nullptr);
}

void AdMobVideoImpl::Answer(Result result) {
  auto callback = std::exchange(admanagerCallback.OnRewarded, nullptr);
  didClicked = false;
  isCompleteShow = false;
  if (callback) callback(result);
}

void AdMobVideoImpl::Show(const std::string& zone, std::function<void()> onShown, std::function<void(Result)> onClosed) {
  analytics::AnalyticsHelper::LogEvent("impression", std::vector<std::string>{"chance", zone, GetNetworkAdapterName(), "VIDEO"});
  if (onShown) admanagerCallback.OnAdShown = std::move(onShown);
  if (onClosed) {
    admanagerCallback.OnRewarded = onClosed;
    std::weak_ptr<AdMobVideoImpl> weak = weak_from_this();
    Video::RegisterClosedCallbackSafeResolver(onClosed, Result::COMPLETE_SHOW, kResolverDelay, [weak] {
      auto self = weak.lock();
      return self && self->isCompleteShow;
    });
  }
  const AdAllowedType mode = store::AdManager::AdAllowedStatus();
  if (mode == AdAllowedType::RESTRICTED) {
    if (status_ != Status::Loaded) {
      currentZone = zone;
      Load(nullptr);
      restrictAdsCanShow = true;
      restrictAdsDidShowOnTime = false;
      AdMobCommon::After(shared_from_this(), store::AdManager::RestrictedAdShowingSec, &AdMobVideoImpl::RestrictedTimeout);
      return;
    }
    ShowStep(zone);
  } else if (mode == AdAllowedType::ALL) {
    if (!admob || !admob->CanShowAd()) {
      Debugger::Assert(false, admob ? std::string(kPrefix) + "Show() : admob is not loaded"
                                    : std::string(kPrefix) + "Show() : admob is null");
      // The manager waits on the rewarded callback; it hears the failure there.
      std::weak_ptr<AdMobVideoImpl> weak = weak_from_this();
      foundation::TaskManager::DoNextFrame(
          [weak] {
            if (auto self = weak.lock()) self->Answer(Result::SHOW_FAILED);
          },
          1);
      return;
    }
    ShowStep(zone);
  }
}

void AdMobVideoImpl::ShowStep(const std::string& zone) {
  alBak = engine::AudioListener::pause();
  status_ = Status::Show;
  engine::AudioListener::SetPause(true);
  targetZone = zone;
  showInvokeTime = Realtime();
  if (store::AdManager* ads = store::AdManager::Instance()) ads->SetVideoAdShown(true);
  if (!admob) return;
  std::weak_ptr<AdMobVideoImpl> weak = weak_from_this();
  admob->Show([weak](const sdk::ads::Reward&) {
    if (auto self = weak.lock()) self->isCompleteShow = true;
  });
}

void AdMobVideoImpl::RestrictedTimeout() {
  restrictAdsCanShow = false;
  SvcModule::Core::ScreenLock::Unlock();
  if (restrictAdsDidShowOnTime) return;
  Debugger::Verbose("AdMobVideoImpl.Show [RestrictedAds] Couldn't show video Ads on time. (in 3 sec)");
  auto callback = std::exchange(admanagerCallback.OnRewarded, nullptr);
  if (callback) callback(Result::LOAD_TIMEOUT);
}

void AdMobVideoImpl::Subscribe() {
  std::weak_ptr<AdMobVideoImpl> weak = weak_from_this();
  auto onMain = [weak](auto step) {
    foundation::TaskManager::ExecuteOnMainThread([weak, step] {
      if (auto self = weak.lock()) step(*self);
    });
  };
  ids_[0] = admob->OnAdFullScreenContentOpened.Subscribe([onMain] { onMain([](AdMobVideoImpl& s) { s.OnOpened(); }); });
  ids_[1] = admob->OnAdFullScreenContentClosed.Subscribe([onMain] { onMain([](AdMobVideoImpl& s) { s.OnClosed(); }); });
  ids_[2] = admob->OnAdFullScreenContentFailed.Subscribe([onMain](sdk::ads::AdError e) {
    Debugger::Verbose(std::string(kPrefix) + "OnAdFullScreenContentFailed Reason : " + e.message + ")");
    onMain([e](AdMobVideoImpl& s) { s.OnFailed(e); });
  });
  ids_[3] = admob->OnAdImpressionRecorded.Subscribe([] { Debugger::Verbose(std::string(kPrefix) + "OnAdImpressionRecorded"); });
  ids_[4] = admob->OnAdPaid.Subscribe([onMain](sdk::ads::AdValue v) {
    onMain([v](AdMobVideoImpl& s) {
      if (!s.admob) return;
      AdMobCommon::ReportPaid(
          "AdMobVideoImpl] OnAdPaid received with ad value (in micros): {0}, precision: {1}, currency: {2} from ad "
          "network adapter {3}",
          "VIDEO", AdType::VIDEO, v, s.admob->GetResponseInfo(), true);
    });
  });
}

void AdMobVideoImpl::Unsubscribe() {
  if (!admob) return;
  admob->OnAdFullScreenContentOpened.Unsubscribe(ids_[0]);
  admob->OnAdFullScreenContentClosed.Unsubscribe(ids_[1]);
  admob->OnAdFullScreenContentFailed.Unsubscribe(ids_[2]);
  admob->OnAdImpressionRecorded.Unsubscribe(ids_[3]);
  admob->OnAdPaid.Unsubscribe(ids_[4]);
}

void AdMobVideoImpl::OnOpened() {
  analytics::AnalyticsHelper::LogEvent(
      "impression", std::vector<std::string>{"delay", targetZone, GetNetworkAdapterName(), "VIDEO",
                                             AdMobCommon::InvariantText(static_cast<float>(Realtime() - showInvokeTime))});
  platform::Platform::SetRecoverPoint("rewardvideoads");
  if (admanagerCallback.OnAdShown) admanagerCallback.OnAdShown();
}

void AdMobVideoImpl::OnClosed() {
  const std::string name = GetNetworkAdapterName();
  const bool complete = isCompleteShow;
  analytics::AnalyticsHelper::LogEvent("impression",
                                       std::vector<std::string>{complete ? "success" : "fail", targetZone, name, "VIDEO"});
  if (didClicked) {
    analytics::AnalyticsHelper::LogEvent(
        "af_ad_clicked", analytics::APPSFLYER,
        analytics::StringDict{{"ad_type", "rewardvideo"}, {"ad_network", name}, {"ad_zone", "rewardvideo"}});
  }
  status_ = Status::Init;
  engine::AudioListener::SetPause(alBak);
  Answer(complete ? Result::COMPLETE_SHOW : Result::USER_CANCELED);
  if (admob) Destroy();
  if (store::AdManager::AdAllowedStatus() == AdAllowedType::ALL) Load(nullptr);
}

void AdMobVideoImpl::OnFailed(const sdk::ads::AdError&) {
  analytics::AnalyticsHelper::LogEvent("impression",
                                       std::vector<std::string>{"fail", targetZone, GetNetworkAdapterName(), "VIDEO"});
  status_ = Status::Init;
  engine::AudioListener::SetPause(alBak);
  Answer(Result::SHOW_FAILED);
  if (admob) Destroy();
  if (store::AdManager::AdAllowedStatus() == AdAllowedType::ALL) Load(nullptr);
}

}  // namespace Tollary::Promotion
