#include "src/store/ads/AdMobVideoImpl.h"

#include "engine/audio/AudioService.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/platform/Platform.h"
#include "src/store/AdManager.h"

namespace Tollary::Promotion {
namespace {
using SvcPlatform::Diagnostics::Debugger;
constexpr const char* kPrefix = "AdMobVideoImpl] ";
constexpr float kResolverDelay = 2;

// The request stays in Init while it is out, so a second load sends a second request.
constexpr AdMobFullScreenKind kKind = {
    kPrefix, "Rewarded", "VIDEO", "OnAdFailedToLoad Reason : ",
    "AdMobVideoImpl] OnAdPaid received with ad value (in micros): {0}, precision: {1}, currency: {2} from ad "
    "network adapter {3}",
    false};
}  // namespace

AdMobVideoImpl::AdMobVideoImpl(const std::string& network, const std::string& key, const std::vector<std::string>& pids)
    : AdMobFullScreenAdapter(kKind, key, pids, network) {
  Debugger::Assert(!network.empty(), "AdMobVideoImpl network is null");
}

AdMobVideoImpl::~AdMobVideoImpl() = default;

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
  return Loadable();
}

void AdMobVideoImpl::Initialize() {
  Debugger::Verbose(std::string(kPrefix) + "Initialize");
  status_ = Status::Init;
}

void AdMobVideoImpl::StartFromNone() { Initialize(); }

bool AdMobVideoImpl::IsAvailableImpl() { return admob && admob->CanShowAd(); }

void AdMobVideoImpl::Destroy() {
  if (!admob) {
    Debugger::Verbose(std::string(kPrefix) + "Destroy() : admob instance is null");
    return;
  }
  DropAd();
}

void AdMobVideoImpl::RefuseLoad(const std::function<void(bool)>& onLoaded) {
  if (onLoaded) onLoaded(false);
}

void AdMobVideoImpl::OnAdTaken() {
  // The failure is logged where the SDK reports it, the show ends on the main thread.
  auto failed = OnMain([](AdMobVideoImpl& s, const sdk::ads::AdError&) { s.ShowFailed(); });
  ids_.failed = admob->OnAdFullScreenContentFailed.Subscribe([failed](sdk::ads::AdError e) {
    Debugger::Verbose(std::string(kPrefix) + "OnAdFullScreenContentFailed Reason : " + e.message + ")");
    failed(e);
  });
  ids_.impression =
      admob->OnAdImpressionRecorded.Subscribe([] { Debugger::Verbose(std::string(kPrefix) + "OnAdImpressionRecorded"); });
  didClicked = false;
}

void AdMobVideoImpl::Answer(Result result) {
  auto callback = std::exchange(admanagerCallback.OnRewarded, nullptr);
  didClicked = false;
  isCompleteShow = false;
  if (callback) callback(result);
}

void AdMobVideoImpl::Show(const std::string& zone, std::function<void()> onShown, std::function<void(Result)> onClosed) {
  Impression("chance", zone);
  if (onShown) admanagerCallback.OnAdShown = std::move(onShown);
  if (onClosed) {
    admanagerCallback.OnRewarded = onClosed;
    std::weak_ptr<AdMobVideoImpl> weak = weak_from_this();
    Video::RegisterClosedCallbackSafeResolver(onClosed, Result::COMPLETE_SHOW, kResolverDelay, [weak] {
      auto self = weak.lock();
      return self && self->isCompleteShow;
    });
  }
  ShowOrLoad(zone);
}

void AdMobVideoImpl::NothingToShow() {
  Debugger::Assert(false, admob ? std::string(kPrefix) + "Show() : admob is not loaded"
                                : std::string(kPrefix) + "Show() : admob is null");
  // The manager waits on the rewarded callback; it hears the failure there.
  std::weak_ptr<AdMobVideoImpl> weak = weak_from_this();
  foundation::TaskManager::DoNextFrame(
      [weak] {
        if (auto self = weak.lock()) self->Answer(Result::SHOW_FAILED);
      },
      1);
}

void AdMobVideoImpl::Present() {
  engine::AudioListener::SetPause(true);
  if (store::AdManager* ads = store::AdManager::Instance()) ads->SetVideoAdShown(true);
  if (!admob) return;
  std::weak_ptr<AdMobVideoImpl> weak = weak_from_this();
  admob->Show([weak](const sdk::ads::Reward&) {
    if (auto self = weak.lock()) self->isCompleteShow = true;
  });
}

void AdMobVideoImpl::MissedRestrictedShow() {
  Debugger::Verbose("AdMobVideoImpl.Show [RestrictedAds] Couldn't show video Ads on time. (in 3 sec)");
  auto callback = std::exchange(admanagerCallback.OnRewarded, nullptr);
  if (callback) callback(Result::LOAD_TIMEOUT);
}

void AdMobVideoImpl::Opened() { platform::Platform::SetRecoverPoint("rewardvideoads"); }

void AdMobVideoImpl::OnClosed() {
  const bool complete = isCompleteShow;
  ReportClose(complete, didClicked, "rewardvideo", "rewardvideo");
  Finish(complete ? Result::COMPLETE_SHOW : Result::USER_CANCELED);
}

}  // namespace Tollary::Promotion
