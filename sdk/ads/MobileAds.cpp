#include "sdk/ads/MobileAds.h"

#include "sdk/ads/AdsTimer.h"

namespace sdk::ads {

const char* ShowStepName(ShowStep step) {
  switch (step) {
    case ShowStep::Opened: return "Opened";
    case ShowStep::Impression: return "Impression";
    case ShowStep::Clicked: return "Clicked";
    case ShowStep::RewardEarned: return "RewardEarned";
    case ShowStep::Paid: return "Paid";
    case ShowStep::Closed: return "Closed";
    case ShowStep::Failed: return "Failed";
  }
  return "";
}

MobileAds::MobileAds() : StandIn("MobileAds", Delivery::Worker) {}
MobileAds::~MobileAds() { StopReports(); }

MobileAds& MobileAds::Shared() {
  static MobileAds ads;
  return ads;
}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onInitialized) {
  Enter("Initialize");
  const InitializationStatus status = startStatus.Next();
  AdsTimer::After(startDelay.Next(), [this, status, onInitialized] {
    Report([status, onInitialized] {
      if (onInitialized) onInitialized(status);
    });
  });
}

void MobileAds::SetApplicationVolume(float volume) {
  Enter("SetApplicationVolume", {std::to_string(volume)});
  std::lock_guard l(m_);
  volume_ = volume;
}

void MobileAds::SetApplicationMuted(bool muted) {
  Enter("SetApplicationMuted", {ArgText(muted)});
  std::lock_guard l(m_);
  muted_ = muted;
}

void MobileAds::SetiOSAppPauseOnBackground(bool pause) { Enter("SetiOSAppPauseOnBackground", {ArgText(pause)}); }

float MobileAds::applicationVolume() const {
  std::lock_guard l(m_);
  return volume_;
}

bool MobileAds::applicationMuted() const {
  std::lock_guard l(m_);
  return muted_;
}

void MobileAds::Reset() {
  ResetHarness();
  startDelay.Reset();
  startStatus.Reset();
  bannerLoads.Reset();
  interstitialLoads.Reset();
  rewardedLoads.Reset();
  shows.Reset();
  std::lock_guard l(m_);
  volume_ = 1;
  muted_ = false;
}

}  // namespace sdk::ads
