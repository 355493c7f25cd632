#include "src/game/scenes/RewardAd.h"

#include "engine/app/Application.h"
#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/store/AdManager.h"
#include "src/store/Reachability.h"

namespace game {
namespace {

using store::Reachable;

void StartDay() {
  DateTimeCustomExtension::SetDateTime(RewardAd::kTimeKey, foundation::DateTime::Today());
}

}  // namespace

bool RewardAd::IsAdInterstitialReward(const std::string&) {
  store::AdManager* ads = store::AdManager::Instance();
  if (!Reachable() || !ads || !ads->IsPossibleToShowVideo()) return false;
  const foundation::DateTime day = DateTimeCustomExtension::GetDateTime(kTimeKey, foundation::DateTime::MinValue());
  const int32_t count = engine::Prefs::GetInt(kCountKey, 0);
  if (day == foundation::DateTime::MinValue()) {
    StartDay();
    engine::Prefs::Save();
    return true;
  }
  if ((foundation::DateTime::Now() - day).TotalDays() >= 1) {
    StartDay();
    engine::Prefs::SetInt(kCountKey, 0);
    engine::Prefs::Save();
    return true;
  }
  return count < TORAL_ADREWARD;
}

void RewardAd::SetRewardCount() {
  engine::Prefs::SetInt(kCountKey, engine::Prefs::GetInt(kCountKey, 0) + 1);
  engine::Prefs::Save();
}

void RewardAd::ShowVideoAds(const std::string&, std::function<void(bool)> callback) {
  store::AdManager* ads = store::AdManager::Instance();
  if (!Reachable() || !ads) {
    if (callback) callback(false);
    return;
  }
  ads->ShowVideo(kZone, [callback](store::AdManager::VideoResult r) {
    SvcPlatform::Diagnostics::Debugger::Verbose(std::string("ShowVideo Callback : ") + Tollary::Promotion::VideoResultName(r));
    const bool watched = r == store::AdManager::VideoResult::COMPLETE_SHOW;
    if (watched) SetRewardCount();
    if (callback) callback(watched);
    if (store::AdManager* manager = store::AdManager::Instance()) manager->SkipInterstitial(0);
  });
}

}  // namespace game
