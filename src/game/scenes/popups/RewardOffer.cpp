#include "src/game/scenes/popups/RewardOffer.h"

#include <utility>

namespace game {

namespace {
RewardOffer::MayOffer& MayOfferHook() {
  static RewardOffer::MayOffer hook;
  return hook;
}
RewardOffer::Show& ShowHook() {
  static RewardOffer::Show hook;
  return hook;
}
}  // namespace

void RewardOffer::Bind(MayOffer mayOffer, Show show) {
  MayOfferHook() = std::move(mayOffer);
  ShowHook() = std::move(show);
}

bool RewardOffer::IsAdInterstitialReward(const std::string& popupName) {
  return MayOfferHook() && MayOfferHook()(popupName);
}

void RewardOffer::ShowVideoAds(const std::string& popupName, std::function<void(bool)> done) {
  if (ShowHook()) {
    ShowHook()(popupName, std::move(done));
    return;
  }
  if (done) done(false);
}

}  // namespace game
