#pragma once
// The one place through which the game shows advertisements: the banner at the bottom,
// interstitials between screens (the gate: skip window, zone, interval, loaded), and
// rewarded videos the player chooses to watch. It owns one ad object per kind, made
// from the ad configuration by the adapter registered for the network, and runs every
// full-screen show under a screen lock that always ends: the adapter's close, the
// watchdogs, or the manager's own bounds (no open within 10 s, open 120 s without a
// close). Main thread; a module context of the start-up chain.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "src/foundation/core/AtomicEvent.h"
#include "src/platform/IApplicationEventListener.h"
#include "src/platform/IModuleContext.h"
#include "src/foundation/toolkit/Texture2D.h"
#include "src/scene/ScreenRectOverlay.h"
#include "src/store/ads/AdTypes.h"
#include "src/store/ads/Banner.h"
#include "src/store/ads/Configuration.h"
#include "src/store/ads/IMediationHelper.h"
#include "src/store/ads/Interstitial.h"
#include "src/store/ads/Video.h"

namespace store {

using InterstitialResult = scene::InterstitialResult;

class AdManager final : public platform::IModuleContext,
                        public platform::IGuiListener,
                        public std::enable_shared_from_this<AdManager> {
 public:
  using AdType = Tollary::Promotion::AdType;
  using AdAllowedType = Tollary::Promotion::AdAllowedType;
  using VideoResult = Tollary::Promotion::VideoResult;
  using CloseCallback = std::function<void(InterstitialResult)>;
  using VideoCallback = std::function<void(VideoResult)>;

  // The mode word's kinds: banner 1, interstitial 16, video 256; 273 leaves the choice
  // to the configuration.
  static constexpr int32_t kModeBanner = 1, kModeInterstitial = 16, kModeVideo = 256, kModeAll = 273;
  static constexpr float RestrictedAdShowingSec = 3.0f;
  // The manager's own bounds on a full-screen show.
  static constexpr float kOpenLimitSeconds = 10.0f;
  static constexpr float kOnScreenLimitSeconds = 120.0f;
  // A cancelled rewarded video this long on screen counts as watched.
  static constexpr double kWatchedSeconds = 30.0;

  AdManager();
  ~AdManager() override;

  // The manager of the current App once Initialize ran; nullptr before.
  static AdManager* Instance();
  // Makes the current App's manager (or returns the one it has).
  static AdManager& CreateInstance();
  // The configuration read by Initialize; null before or when reading failed.
  static const Tollary::Promotion::Configuration* Config();
  static AdAllowedType AdAllowedStatus();
  static void SetMediationHelper(std::shared_ptr<Tollary::Promotion::IMediationHelper> helper,
                                 Tollary::Promotion::MediationInitTiming timing);
  static Tollary::Promotion::IMediationHelper* MediationHelper();
  static int GetBannerHeightInPixel();

  void Initialize() override;
  void Run(int32_t m);
  void Stop();
  void SkipInterstitial(float seconds);
  void SkipInterstitialOnce() { skipInterstitial = true; }

  bool IsPossibleToShowInterstitial(const std::string& zone, bool isEnter);
  const Tollary::Promotion::InterstitialZone* IsTimeToShow(const std::string& zoneName, bool isEnter);
  void ShowInterstitial(const std::string& zone, bool isEnter, CloseCallback onClose);
  bool IsPossibleToShowVideo();
  void ShowVideo(const std::string& zone, VideoCallback onClose);

  void RunInterstitialAds();
  void RunVideoAds();
  void ShowBanner();
  void HideBanner();
  void BannerReload();
  void SetAdsMuted(bool muted);
  void SetUseAdsChecker(bool use, const std::optional<std::string>& description);
  void ReserveKillAds(int32_t waitSeconds);
  void SetAdsCheckerInterstitialLimit(int64_t ms);
  void SetAdsCheckerVideoLimit(int64_t ms);

  void OnGuiEvent() override;

  bool Running() const { return running_; }
  int32_t mode() const { return mode_; }
  int32_t ImpressionCount() const { return impressionCount_; }
  double LastDisplayTime() const { return lastDisplayTime_; }
  double TimeOfEndSkip() const { return timeOfEndSkip_; }
  bool VideoAdShown() const { return videoAdShown_; }
  void SetVideoAdShown(bool shown) { videoAdShown_ = shown; }
  bool InterstitialAdShown() const { return interAdShown_; }
  bool HasDisplayedFullScreen() const { return VideoInst || InterstitialInst; }
  // The strip behind the banner (pixels, origin top-left) and whether it is drawn now.
  engine::Rect bannerBgRect() const { return bannerBgRect_; }
  bool BannerStripVisible() const { return bannerStripVisible_; }

  foundation::AtomicEvent<AdType> OnPrevShow, OnShown, OnClosed;

  bool useVideo = false, useInterstitial = false, useBanner = false;
  bool useAdsChecker = false, useAdsKiller = false;
  int32_t adsKillerWaitSeconds = 60;
  int64_t adsCheckerInterstitialLimit = 30000, adsCheckerVideoLimit = 60000;
  std::shared_ptr<Tollary::Promotion::Video> VideoInst;
  std::shared_ptr<Tollary::Promotion::Banner> BannerInst;
  std::shared_ptr<Tollary::Promotion::Interstitial> InterstitialInst;

 // One full-screen show in progress (defined with the manager's sources).
  struct Show;

 private:
  void CreateAdsInstance();
  void RunBannerAds();
  void CreateBannerBG();
  void OnEnterFromApplicationPause();
  void SetImpressionCount(int32_t value);
  void SetLastDisplayTime(double value);
  void CloseInterstitial(const std::shared_ptr<Show>& show, InterstitialResult result);
  void CloseVideo(const std::shared_ptr<Show>& show, VideoResult result);
  void GuardShow(const std::shared_ptr<Show>& show, bool isVideo);
  // The lock of a full-screen show, with the duration watchdog when it is in use.
  void LockForShow(AdType type, const std::string& zone);
  static double Now();
  template <class R>
  static void CallbackNextFrame(std::function<void(R)> callback, R value);

  int32_t mode_ = kModeAll;
  bool running_ = false;
  int32_t impressionCount_ = 0;
  bool videoAdShown_ = false;
  bool interAdShown_ = false;
  bool skipInterstitial = false;
  double lastDisplayTime_ = -1000;
  double timeOfEndSkip_ = 0;
  engine::Rect bannerBgRect_{};
  bool bannerStripVisible_ = false;
  // The strip's look: a small picture of translucent black, drawn stretched over the rect
  // by an overlay just under the banner's own view.
  std::optional<foundation::Texture2D> bannerBgStyleTexture_;
  std::unique_ptr<scene::ScreenRectOverlay> bannerBg_;
  int resumeToken_ = 0;
  int eduToken_ = 0;
};

}  // namespace store
