#pragma once
// Stand-in for the mobile advertising SDK as a whole: its start (the status comes on a
// worker thread), the ads' sound, and the scripts every load and show follow. A test
// pushes load and show plans; without them a load fills after a second and a show
// puts the full-screen card in the window for the player to close.
#include <functional>
#include <string>
#include <vector>

#include "sdk/ads/AdsTypes.h"
#include "sdk/common/Script.h"
#include "sdk/common/StandIn.h"

namespace sdk::ads {

// What one load does: after `delay` seconds it fills with `info`, or fails with `error`.
struct LoadPlan {
  double delay = 1.0;
  bool fills = true;
  AdError error{3, "No fill."};
  ResponseInfo info{"desktop-response-id", "DesktopAdapter"};
  bool canShow = true;  // what the loaded ad answers when asked whether it can show
};

enum class ShowStep { Opened, Impression, Clicked, RewardEarned, Paid, Closed, Failed };
const char* ShowStepName(ShowStep step);

// What one show does. With `card` the window's card runs it (opened, impression and paid
// at once, the reward at the end of the countdown, closed when the player closes it);
// otherwise exactly `steps`, each `at` seconds after the show (a missing Opened is a show
// that never opens, a missing Closed a lost close).
struct ShowPlan {
  struct Timed {
    double at;
    ShowStep step;
  };
  bool card = true;
  std::vector<Timed> steps;
  AdValue paid{2000, Precision::Precise, "USD"};
  AdError failure{0, "The ad could not be shown."};
  double countdown = 5;  // the card's seconds before its reward
};

class MobileAds : public StandIn {
 public:
  MobileAds();
  ~MobileAds() override;
  static MobileAds& Shared();

  // The status reaches `onInitialized` through the reports (a worker thread unless a
  // test chose otherwise) `startDelay` seconds later.
  void Initialize(std::function<void(const InitializationStatus&)> onInitialized);
  void SetApplicationVolume(float volume);
  void SetApplicationMuted(bool muted);
  void SetiOSAppPauseOnBackground(bool pause);
  float applicationVolume() const;
  bool applicationMuted() const;

  // ---- scripts ----
  Script<double> startDelay{0.2};
  Script<InitializationStatus> startStatus{InitializationStatus{{{"DesktopAdapter", {true, "Ready"}}}}};
  Script<LoadPlan> bannerLoads, interstitialLoads, rewardedLoads;
  Script<ShowPlan> shows;

  // Forgets calls, plans and held reports (waits for reports on their way).
  void Reset();

 private:
  mutable std::mutex m_;
  float volume_ = 1;
  bool muted_ = false;
};

}  // namespace sdk::ads
