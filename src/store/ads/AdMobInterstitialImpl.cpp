#include "src/store/ads/AdMobInterstitialImpl.h"

#include "engine/audio/AudioService.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"

namespace Tollary::Promotion {
namespace {
using SvcPlatform::Diagnostics::Debugger;
constexpr const char* kPrefix = "AdMobInterstitialImpl] ";

constexpr AdMobFullScreenKind kKind = {
    kPrefix, "Interstitial", "INTERSTITIAL", "OnAdFailedToLoad Interstitial.LResult : ",
    "AdMobInterstitialImpl] OnAdPaidEvent received with ad value (in micros): {0}, precision: {1}, currency: {2} "
    "from ad network adapter {3}",
    true};
}  // namespace

AdMobInterstitialImpl::AdMobInterstitialImpl(const std::string& key, const std::vector<std::string>& placementIds)
    : AdMobFullScreenAdapter(kKind, key, placementIds, "admob") {
  Debugger::Assert(!key.empty(), "AdMobInterstitialImpl key is null");
}

AdMobInterstitialImpl::~AdMobInterstitialImpl() = default;

void AdMobInterstitialImpl::Register() {
  Interstitial::AddCreateInstance([](const std::string&, const std::string& key, const std::vector<std::string>& pids) {
    return std::make_shared<AdMobInterstitialImpl>(key, pids);
  });
}

bool AdMobInterstitialImpl::IsLoadedImpl(const std::string&) { return status_ == Status::Loaded; }
bool AdMobInterstitialImpl::IsLoadableImpl() { return Loadable(); }
void AdMobInterstitialImpl::Initialize() { Debugger::Verbose(std::string(kPrefix) + "Initialize"); }

void AdMobInterstitialImpl::RefuseLoad(const std::function<void(bool)>&) {
  Debugger::Warning(std::string(kPrefix) + "Load(). Not loadable status : " + AdStatusName(status_));
}

void AdMobInterstitialImpl::OnAdTaken() {
  std::weak_ptr<AdMobInterstitialImpl> weak = weak_from_this();
  ids_.failed = admob->OnAdFullScreenContentFailed.Subscribe(
      OnMain([](AdMobInterstitialImpl& s, sdk::ads::AdError e) { s.OnFailed(e); }));
  ids_.impression = admob->OnAdImpressionRecorded.Subscribe([weak] {
    if (auto self = weak.lock()) self->impressionRecorded = true;
  });
  ids_.clicked = admob->OnAdClicked.Subscribe([weak] {
    if (auto self = weak.lock()) self->didClicked = true;
  });
  didClicked = false;
  impressionRecorded = false;
}

void AdMobInterstitialImpl::Show(const std::string& zone, std::function<void()> onShown, std::function<void(Result)> onClosed) {
  Impression("chance", zone);
  admanagerCallback.OnAdShown = std::move(onShown);
  admanagerCallback.OnAdClosed = std::move(onClosed);
  ShowOrLoad(zone);
}

void AdMobInterstitialImpl::NothingToShow() {
  Debugger::Assert(false, admob ? std::string(kPrefix) + "OnShow() : admob is not loaded"
                                : std::string(kPrefix) + "OnShow() : admob is null " + AdStatusName(status_));
  auto closed = admanagerCallback.OnAdClosed;
  foundation::TaskManager::DoNextFrame(
      [closed] {
        if (closed) closed(Result::NOT_LOADED);
      },
      1);
}

void AdMobInterstitialImpl::Present() {
  if (admob) admob->Show();
}

void AdMobInterstitialImpl::MissedRestrictedShow() {
  Debugger::Verbose("AdMobInterstitialImpl.Show : RestrictedAds : Couldn't show interstitial Ads on time. (in 3 sec)");
  Answer(Result::SHOW_FAILED);
}

void AdMobInterstitialImpl::Opened() { engine::AudioListener::SetPause(true); }

void AdMobInterstitialImpl::OnClosed() {
  const bool recorded = impressionRecorded;
  const bool clicked = didClicked;
  ReportClose(recorded, clicked, "interstitial", targetZone);
  Finish(clicked ? Result::CLICKED : Result::CLOSED);
}

void AdMobInterstitialImpl::OnFailed(const sdk::ads::AdError& error) {
  Debugger::Verbose(std::string(kPrefix) + "OnAdFullScreenContentFailed Reason : " + error.message);
  ShowFailed();
}

void AdMobInterstitialImpl::Answer(Result result) {
  if (admanagerCallback.OnAdClosed) admanagerCallback.OnAdClosed(result);
}

void AdMobInterstitialImpl::Destroy() {
  if (admob) DropAd();
  status_ = Status::Init;
}

}  // namespace Tollary::Promotion
