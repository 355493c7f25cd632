// The ad manager's rewarded videos: readiness, the show, and what the caller hears.
#include <string>

#include "engine/core/App.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/scene/ScreenLock.h"
#include "src/store/AdManager.h"
#include "src/store/AdManagerShow.h"
#include "src/store/ads/AdManagerVideoClosedCallbackSafeResolver.h"
#include "src/store/ads/AdsKiller.h"

namespace store {

using SvcPlatform::Diagnostics::Debugger;
using namespace Tollary::Promotion;

bool AdManager::IsPossibleToShowVideo() {
  if (!Config()) return false;
  if (!VideoInst) {
    Debugger::Verbose("AdManager.IsPossibleToShowVideo video instance is null");
    return false;
  }
  return AdAllowedStatus() == AdAllowedType::RESTRICTED || VideoInst->IsLoadedImpl();
}

void AdManager::ShowVideo(const std::string& zone, VideoCallback onClose) {
  Debugger::Assert(!zone.empty(), "AdManager.ShowVideo zone is null");
  Debugger::Assert(static_cast<bool>(onClose), "AdManager.ShowVideo onClose is null");
  if (!IsPossibleToShowVideo()) {
    CallbackNextFrame<VideoResult>(std::move(onClose), VideoResult::NOT_POSSIBLE_TO_SHOW);
    return;
  }
  OnPrevShow.Raise(AdType::VIDEO);
  LockForShow(AdType::VIDEO, zone);
  std::weak_ptr<AdManager> weak = weak_from_this();
  auto show = std::make_shared<Show>();
  show->zone = zone;
  show->onVideoClose = std::move(onClose);
  show->showTime = Now();
  show->impressionAtStart = impressionCount_;
  if (useAdsKiller) {
    AdsKiller::ReserveKillAds(adsKillerWaitSeconds, [weak, show] {
      auto self = weak.lock();
      if (!self) return;
      self->useAdsKiller = false;
      // The killer ends the show; only a show that earned its reward pays.
      const bool earned = self->VideoInst && self->VideoInst->RewardEarned();
      self->CloseVideo(show, earned ? VideoResult::COMPLETE_SHOW : VideoResult::USER_CANCELED);
    });
  }
  show->askedAt = Now();
  GuardShow(show, true);
  VideoInst->Show(
      zone,
      [weak, show] {
        auto self = weak.lock();
        if (!self) return;
        show->openedAt = Now();
        self->OnShown.Raise(AdType::VIDEO);
      },
      [weak, show](VideoResult result) {
        if (auto self = weak.lock()) self->CloseVideo(show, result);
      });
}

void AdManager::CloseVideo(const std::shared_ptr<Show>& show, VideoResult result) {
  AdManagerVideoClosedCallbackSafeResolver::SetResolved();
  if (result == VideoResult::LOAD_TIMEOUT && AdAllowedStatus() == AdAllowedType::RESTRICTED) {
    if (show->done) return;
    show->done = true;
    Debugger::Verbose("Called AdManager:ShowVideoAd.CloseCallback [RestrictedAds]  Skipped because LoadTimeout");
    SvcModule::Core::ScreenLock::Unlock();
    if (show->onVideoClose) show->onVideoClose(result);
    OnClosed.Raise(AdType::VIDEO);
    return;
  }
  if (impressionCount_ != show->impressionAtStart || show->done) return;
  show->done = true;
  const std::string adapter = VideoInst ? VideoInst->GetNetworkAdapterName() : "";
  if (result == VideoResult::USER_CANCELED && Now() - show->showTime >= kWatchedSeconds) {
    analytics::AnalyticsHelper::LogEvent("UserCanceledRewardAds",
                                         std::vector<std::string>{"USER_CANCELED", "VIDEO", show->zone, adapter});
    analytics::ActionEventManager::AddValue("AEO_RVADS", 1);
    result = VideoResult::COMPLETE_SHOW;
  } else if (result == VideoResult::COMPLETE_SHOW) {
    analytics::ActionEventManager::AddValue("AEO_RVADS", 1);
  }
  Debugger::Verbose("Called AdManager:ShowVideoAd.CloseCallback");
  SvcModule::Core::ScreenLock::Unlock();
  if (show->onVideoClose) show->onVideoClose(result);
  SetImpressionCount(impressionCount_ + 1);
  SetLastDisplayTime(Now());
  OnClosed.Raise(AdType::VIDEO);
}

}  // namespace store
