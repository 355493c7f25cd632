#include "src/store/ads/AdMobBannerImpl.h"

#include "engine/core/App.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/store/AdManager.h"
#include "src/store/ads/AdMobCommon.h"
#include "src/store/ads/AdMobMediationHelper.h"
#include "src/store/ads/AdSizeUtil.h"

namespace Tollary::Promotion {
namespace {
using SvcPlatform::Diagnostics::Debugger;
constexpr const char* kPrefix = "AdMobBannerImpl] ";
}  // namespace

const char* BannerStatusName(AdMobBannerImpl::Status status) {
  switch (status) {
    case AdMobBannerImpl::Status::None: return "None";
    case AdMobBannerImpl::Status::Init: return "Init";
    case AdMobBannerImpl::Status::Loading: return "Loading";
    case AdMobBannerImpl::Status::Loaded: return "Loaded";
    case AdMobBannerImpl::Status::Show: return "Show";
    case AdMobBannerImpl::Status::Hide: return "Hide";
  }
  return "";
}

AdMobBannerImpl::AdMobBannerImpl(const std::string& network, bool bannerOnBottom, const std::string& id, AdSize size)
    : onBottom(bannerOnBottom), adMobId(id), networkInConfig(network), bannerSize(size) {
  Debugger::Assert(!network.empty(), "AdMobBannerImpl network is null");
  Debugger::Assert(!id.empty(), "AdMobBannerImpl adMobId is null");
}

AdMobBannerImpl::AdMobBannerImpl(bool bannerOnBottom, const std::string& id) : onBottom(bannerOnBottom), adMobId(id) {}

AdMobBannerImpl::~AdMobBannerImpl() { Unsubscribe(); }

void AdMobBannerImpl::Register() {
  Banner::AddCreateInstance([](const std::string& stype, bool bottom, const std::string& key, AdSize size) {
    return std::make_shared<AdMobBannerImpl>(stype, bottom, key, size);
  });
}

std::string AdMobBannerImpl::networkAdapterName() {
  if (_networkAdapterName.empty()) _networkAdapterName = AdMobCommon::kUnknown;
  return _networkAdapterName;
}

bool AdMobBannerImpl::IsLoadableImpl() { return admob && (status_ == Status::None || status_ == Status::Init); }
bool AdMobBannerImpl::IsLoadedImpl() {
  return admob && (status_ == Status::Loaded || status_ == Status::Show || status_ == Status::Hide);
}
bool AdMobBannerImpl::IsVisibleImpl() { return admob && status_ == Status::Show; }
bool AdMobBannerImpl::IsHiddenImpl() { return admob && status_ == Status::Hide; }

void AdMobBannerImpl::Initialize() {
  if (!admob) {
    auto size = AdSizeUtil::ConvertPromotionAdSizeToGoogleAdSize(bannerSize);
    admob = std::make_shared<sdk::ads::BannerView>(adMobId, Native::FitToAnsweredHeight(size.value_or(sdk::ads::AdSizeSpec::Banner())),
                                                   onBottom ? sdk::ads::AdPosition::Bottom : sdk::ads::AdPosition::Top);
    Subscribe();
  }
  status_ = Status::None;
}

void AdMobBannerImpl::Subscribe() {
  std::weak_ptr<AdMobBannerImpl> weak = weak_from_this();
  auto onMain = [weak](void (AdMobBannerImpl::*step)()) {
    foundation::TaskManager::ExecuteOnMainThread([weak, step] {
      if (auto self = weak.lock()) ((*self).*step)();
    });
  };
  ids_[0] = admob->OnBannerAdLoaded.Subscribe([onMain] { onMain(&AdMobBannerImpl::OnLoaded); });
  ids_[1] = admob->OnBannerAdLoadFailed.Subscribe([weak](sdk::ads::AdError error) {
    Debugger::Verbose(std::string(kPrefix) + "OnBannerAdLoadFailed Reason : " + error.message);
    foundation::TaskManager::ExecuteOnMainThread([weak] {
      auto self = weak.lock();
      if (!self) return;
      Debugger::Verbose(std::string(kPrefix) + "OnBannerAdLoadFailed");
      if (self->admanagerCallback.OnAdLoad) self->admanagerCallback.OnAdLoad(false);
    });
  });
  ids_[2] = admob->OnAdFullScreenContentOpened.Subscribe(
      [] { Debugger::Verbose(std::string(kPrefix) + "OnAdFullScreenContentOpened"); });
  ids_[3] = admob->OnAdFullScreenContentClosed.Subscribe([onMain] { onMain(&AdMobBannerImpl::OnClosed); });
  ids_[4] = admob->OnAdPaid.Subscribe([weak](sdk::ads::AdValue value) {
    foundation::TaskManager::ExecuteOnMainThread([weak, value] {
      auto self = weak.lock();
      if (!self || !self->admob) return;
      AdMobCommon::ReportPaid(
          "AdMobBannerImpl] OnAdPaid received with ad value (in micros): {0}, precision: {1}, currency: {2} from ad "
          "network adapter {3}",
          "BANNER", AdType::BANNER, value, self->admob->GetResponseInfo(), false);
    });
  });
}

void AdMobBannerImpl::Unsubscribe() {
  if (!admob) return;
  admob->OnBannerAdLoaded.Unsubscribe(ids_[0]);
  admob->OnBannerAdLoadFailed.Unsubscribe(ids_[1]);
  admob->OnAdFullScreenContentOpened.Unsubscribe(ids_[2]);
  admob->OnAdFullScreenContentClosed.Unsubscribe(ids_[3]);
  admob->OnAdPaid.Unsubscribe(ids_[4]);
}

void AdMobBannerImpl::OnLoaded() {
  if (!admob) return;
  _networkAdapterName = AdMobCommon::AdapterName(networkInConfig, admob->GetResponseInfo());
  if (status_ != Status::Loaded && status_ != Status::Show && status_ != Status::Hide) status_ = Status::Loaded;
  Debugger::Verbose(std::string(kPrefix) + "status : " + BannerStatusName(status_));
  Debugger::Verbose(std::string(kPrefix) + "Banner.LResult : success");
  Debugger::Verbose(std::string(kPrefix) + "adapterName : " + networkAdapterName());
  if (admanagerCallback.OnAdLoad) admanagerCallback.OnAdLoad(true);
}

void AdMobBannerImpl::OnClosed() {
  Debugger::Verbose(std::string(kPrefix) + "OnAdFullScreenContentClosed");
  const std::string name = networkAdapterName();
  analytics::AnalyticsHelper::LogEvent("impression", std::vector<std::string>{"success", "banner", name, "BANNER"});
  analytics::AnalyticsHelper::LogEvent("af_ad_clicked", analytics::APPSFLYER,
                                       analytics::StringDict{{"ad_type", "banner"}, {"ad_network", name}, {"ad_zone", "banner"}});
}

void AdMobBannerImpl::Load(std::function<void(bool)> callback) {
  std::weak_ptr<AdMobBannerImpl> weak = weak_from_this();
  AdMobMediationHelper::DoWithInitSafety([weak, callback = std::move(callback)] {
    auto self = weak.lock();
    if (!self) return;
    if (!self->admob) {
      Debugger::Verbose(std::string(kPrefix) + "Load : Banner Instance is null");
      return;
    }
    if (callback) self->admanagerCallback.OnAdLoad = callback;
    self->status_ = Status::Loading;
    self->admob->LoadAd(AdMobCommon::NewRequest());
    Debugger::Verbose(std::string(kPrefix) + "Load::this.status : " + BannerStatusName(self->status_));
  });
}

void AdMobBannerImpl::Show() {
  if (!admob) {
    Debugger::Assert(false, "admob object must not be null");
    return;
  }
  if (IsLoadedImpl()) {
    admob->Show();
    status_ = Status::Show;
  }
  Debugger::Verbose(std::string(kPrefix) + "Show::this.status : " + BannerStatusName(status_));
}

void AdMobBannerImpl::Hide() {
  if (!admob) {
    Debugger::Assert(false, "admob object must not be null");
    return;
  }
  if (IsVisibleImpl()) {
    admob->Hide();
    status_ = Status::Hide;
  }
  Debugger::Verbose(std::string(kPrefix) + "Hide::this.status : " + BannerStatusName(status_));
}

void AdMobBannerImpl::Destroy() {
  Debugger::Verbose(std::string(kPrefix) + "Destroy");
  if (!admob) return;
  Hide();
  Unsubscribe();
  admob->Destroy();
  admob.reset();
  status_ = Status::Init;
}

void AdMobBannerImpl::Reload() {
  std::weak_ptr<AdMobBannerImpl> weak = weak_from_this();
  AdMobMediationHelper::DoWithInitSafety([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (!self->admob) {
      Debugger::Verbose(std::string(kPrefix) + "Reload() : admob instance is null");
      return;
    }
    self->Destroy();
    self->Initialize();
    self->Load(nullptr);
  });
}

int AdMobBannerImpl::GetBannerHeightInPixel() {
  const int h = store::AdManager::GetBannerHeightInPixel();
  Debugger::Verbose(std::string(kPrefix) + "GetBannerHeightInPixelImpl :" + std::to_string(h));
  return h;
}

}  // namespace Tollary::Promotion
