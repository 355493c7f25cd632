#include "src/store/AdManager.h"


#include <string>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/App.h"
#include "engine/routine/Routine.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/foundation/ext/TLTool.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/ApplicationUtil.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/Profile.h"
#include "src/scene/ScreenLock.h"
#include "src/store/AdManagerShow.h"
#include "src/store/ads/AdsChecker.h"
#include "src/store/ads/AdsKiller.h"
#include "src/store/ads/AdManagerVideoClosedCallbackSafeResolver.h"

namespace store {

using SvcPlatform::Diagnostics::Debugger;
using namespace Tollary::Promotion;

namespace {

struct AdManagerState final : engine::AppService {
  explicit AdManagerState(engine::App&) {}
  std::shared_ptr<AdManager> manager;   // Instance, set by Initialize
  std::shared_ptr<AdManager> created;   // CreateInstance's, before Initialize
  std::optional<Configuration> config;
  AdAllowedType allowed = AdAllowedType::ALL;
  std::shared_ptr<IMediationHelper> mediationHelper;
  MediationInitTiming timing = MediationInitTiming::Early;
};

AdManagerState& S() { return engine::App::Current().Service<AdManagerState>(); }

// Under the banner stand-in's view (900), over the scenes' cameras.
constexpr float kBannerBgCameraDepth = 890;
constexpr float kBannerBgFarAway = 1.1e6f;
constexpr engine::Color kBannerBgColor{0, 0, 0, 0.7f};

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

std::string AppDisplayName() {
  if (const platform::PlatformContext* context = platform::PlatformContext::Instance()) return context->appDisplayName();
  return engine::Application::productName();
}

// Ends a show the adapter never opened, or never closed, so the lock cannot outlive it.
engine::Routine GuardRoutine(std::weak_ptr<AdManager> weak, std::shared_ptr<AdManager::Show> show,
                             std::function<void(const std::shared_ptr<AdManager::Show>&)> end) {
  while (!show->done) {
    co_await engine::WaitRealtime(0.25);
    if (show->done || weak.expired()) co_return;
    const double now = engine::App::Current().RealtimeSinceStartup();
    const bool neverOpened = show->openedAt < 0 && show->askedAt >= 0 && now - show->askedAt >= AdManager::kOpenLimitSeconds;
    const bool neverClosed = show->openedAt >= 0 && now - show->openedAt >= AdManager::kOnScreenLimitSeconds;
    if (neverOpened || neverClosed) {
      Debugger::Warning(std::string("AdManager: ") + (neverOpened ? "the ad did not open" : "the ad did not close") +
                        " in time; the show ends");
      end(show);
      co_return;
    }
  }
}

}  // namespace

AdManager::AdManager() {
  resumeToken_ = platform::Platform::OnEnterFromApplicationPause().Subscribe([this] { OnEnterFromApplicationPause(); });
}

AdManager::~AdManager() {
  if (!engine::App::TryCurrent()) return;
  platform::Platform::OnEnterFromApplicationPause().Unsubscribe(resumeToken_);
  platform::Profile::OnSetEduUserCode().Unsubscribe(eduToken_);
}

AdManager* AdManager::Instance() {
  auto* app = engine::App::TryCurrent();
  if (!app) return nullptr;
  auto* state = app->FindService<AdManagerState>();
  return state ? state->manager.get() : nullptr;
}

AdManager& AdManager::CreateInstance() {
  auto& s = S();
  if (s.manager) return *s.manager;
  if (!s.created) s.created = std::make_shared<AdManager>();
  return *s.created;
}

const Configuration* AdManager::Config() {
  auto* app = engine::App::TryCurrent();
  auto* state = app ? app->FindService<AdManagerState>() : nullptr;
  return state && state->config ? &*state->config : nullptr;
}

AdManager::AdAllowedType AdManager::AdAllowedStatus() { return S().allowed; }

void AdManager::SetMediationHelper(std::shared_ptr<IMediationHelper> helper, MediationInitTiming timing) {
  Debugger::Assert(helper != nullptr, "adManager.SetMediationHelper helper is null");
  auto& s = S();
  Debugger::Assert(!s.mediationHelper, "Mediation Helper is already setted. Check Multi Mediation is included");
  s.mediationHelper = std::move(helper);
  s.timing = timing;
}

IMediationHelper* AdManager::MediationHelper() { return S().mediationHelper.get(); }

int AdManager::GetBannerHeightInPixel() {
  IMediationHelper* helper = MediationHelper();
  Debugger::Assert(helper != nullptr, "AdManager.GetBannerHeightInPixel mediationHelper is null");
  if (!helper) return 0;
  const Configuration* config = Config();
  return helper->GetBannerHeightInPixel(config ? config->bannerSize : AdSize::None);
}

double AdManager::Now() { return engine::App::Current().RealtimeSinceStartup(); }

void AdManager::SetImpressionCount(int32_t value) {
  impressionCount_ = value;
  Debugger::Verbose("AdManager.ImpressionCount : " + std::to_string(value));
}

void AdManager::SetLastDisplayTime(double value) {
  lastDisplayTime_ = value;
  Debugger::Verbose("AdManager.LastDisplayTime : " + std::to_string(value));
}

// ---- start-up ----

void AdManager::Initialize() {
  auto& s = S();
  s.manager = shared_from_this();
  s.created.reset();
  if (platform::ApplicationUtil::IsRuntimeAndroid()) {
    const int memory = engine::SystemInfo::systemMemorySize();
    s.allowed = memory < 2048 ? AdAllowedType::RESTRICTED : AdAllowedType::ALL;
    Debugger::Verbose(std::string("Called AdManager.Initialize() Set AdAllowedType to ") +
                      (s.allowed == AdAllowedType::RESTRICTED ? "RESTRICTED" : "ALL") +
                      "(systemMemorySize=" + std::to_string(memory) + ")");
  }
  s.config = Configuration::GetConfig();
  if (!s.config) {
    Debugger::Assert(false, "AdManager.Initialize configuration is null");
    return;
  }
  std::weak_ptr<AdManager> weak = weak_from_this();
  eduToken_ = platform::Profile::OnSetEduUserCode().Subscribe([weak] {
    foundation::TaskManager::ExecuteOnMainThread([weak] {
      if (auto self = weak.lock()) self->Stop();
    });
  });
  if (s.mediationHelper && s.timing == MediationInitTiming::Early) s.mediationHelper->Initialize();
  CreateAdsInstance();
  CreateBannerBG();
  if (useVideo && s.allowed == AdAllowedType::ALL) RunVideoAds();
  platform::ApplicationEventHelper::AddGuiListener(shared_from_this());
  foundation::TaskManager::DoNextFrame(
      [weak] {
        if (!weak.lock()) return;
        auto& st = S();
        if (st.mediationHelper && st.timing == MediationInitTiming::Late) st.mediationHelper->Initialize();
      },
      1);
}

void AdManager::CreateAdsInstance() {
  const Configuration& config = *S().config;
  for (const Order& order : config.order) {
    std::string key = order.primaryKey;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (order.primaryKey.empty() || key == "none") continue;
    switch (order.adType) {
      case AdType::INTERSTITIAL:
        useInterstitial = true;
        InterstitialInst = Interstitial::Create(order.adNetwork, order.primaryKey, order.placementID);
        break;
      case AdType::VIDEO:
        useVideo = true;
        VideoInst = Video::Create(order.adNetwork, order.primaryKey, order.placementID);
        break;
      case AdType::BANNER:
        useBanner = true;
        BannerInst = Banner::Create(order.adNetwork, order.primaryKey, config.bannerSize, true);
        break;
      default:
        Debugger::Assert(false, std::string("AdManager.CreateAdsInstance ") + AdTypeName(order.adType) + " is not supported");
    }
  }
}

void AdManager::CreateBannerBG() {
  const float h = static_cast<float>(engine::Screen::height());
  const float w = static_cast<float>(engine::Screen::width());
  bannerBgRect_ = {0, h - static_cast<float>(MediationHelper() ? GetBannerHeightInPixel() : 0), w, h};
  bannerBgStyleTexture_ = SvcModule::Core::TLTool::CreateDummyTexture(2, 2, kBannerBgColor);
  bannerBg_ = std::make_unique<scene::ScreenRectOverlay>("AdManager.bannerBG", kBannerBgFarAway, kBannerBgCameraDepth);
}

void AdManager::OnGuiEvent() {
  bannerStripVisible_ = running_ && BannerInst && BannerInst->IsVisibleImpl();
  if (!bannerBg_) return;
  if (bannerStripVisible_ && bannerBgStyleTexture_) bannerBg_->Draw(bannerBgRect_, bannerBgStyleTexture_->GetPixel32(0, 0).ToColor());
  else bannerBg_->Hide();
}

// ---- run and stop ----

void AdManager::Run(int32_t m) {
  Debugger::Assert(m > 0 && m < 274, "AdManager.Run " + std::to_string(m) + " is not AdType");
  if (platform::Profile::IsEduUser()) {
    Debugger::Verbose("AdManager.Run - Stop because user is EduUser.");
    return;
  }
  if (platform::Profile::IsBigMouth()) {
    Debugger::Verbose("AdManager.Run - Stop because user is BigMouth.");
    return;
  }
  if (running_) {
    Debugger::Assert(false, "AdManager.Run Already Running!");
    Debugger::Verbose("AdManager.Run Already Running!!");
    return;
  }
  running_ = true;
  Debugger::Assert(Config() != nullptr, "AdManager.Run configuration is null");
  mode_ = m;
  Debugger::Verbose("AdManager.Run - Mode : " + std::to_string(m) + " Ads Type");
  if (m != kModeAll) {
    useVideo = (m & kModeVideo) != 0;
    useInterstitial = (m & kModeInterstitial) != 0;
    useBanner = (m & kModeBanner) != 0;
  }
  Debugger::Verbose(std::string("AdManager.Run use Video : ") + TrueFalse(useVideo) + ", Interstiial : " +
                    TrueFalse(useInterstitial) + ", Banner : " + TrueFalse(useBanner));
  if (!useVideo && VideoInst) VideoInst->Destroy();
  if (useBanner && BannerInst) RunBannerAds();
  if (AdAllowedStatus() == AdAllowedType::ALL && useInterstitial && InterstitialInst) RunInterstitialAds();
}

void AdManager::RunBannerAds() {
  Debugger::Assert(BannerInst != nullptr, "AdManager.RunBannerAds BannerInst is null");
  if (!BannerInst) return;
  BannerInst->Initialize();
  if (!BannerInst->IsLoadableImpl()) return;
  std::weak_ptr<Banner> weak = BannerInst;
  BannerInst->Load([weak](bool success) {
    auto banner = weak.lock();
    if (!banner) return;
    Debugger::Verbose(std::string("BannerInst.Load::Callback from AdManager.RunBannerAds::success:") + TrueFalse(success) +
                      ",BannerInst.IsLoaded:" + TrueFalse(banner->IsLoaded()) +
                      ", BannerInst.IsHidden:" + TrueFalse(banner->IsHidden()));
    if (success && banner->IsLoaded() && !banner->IsHidden()) banner->Show();
  });
}

void AdManager::RunInterstitialAds() {
  Debugger::Assert(InterstitialInst != nullptr, "AdManager.RunInterstitialAds InterstitialInst is null");
  if (InterstitialInst && InterstitialInst->IsLoadableImpl()) InterstitialInst->Load(nullptr);
}

void AdManager::RunVideoAds() {
  Debugger::Assert(VideoInst != nullptr, "AdManager.RunVideoAds VideoInst is null");
  if (VideoInst && VideoInst->IsLoadableImpl()) VideoInst->Load(nullptr);
}

void AdManager::Stop() {
  if (!running_) {
    Debugger::Warning("AdManager.Stop AdManager is not running..");
    return;
  }
  if (useBanner && BannerInst) {
    try {
      BannerInst->Destroy();
    } catch (const std::exception& e) {
      Debugger::Assert(false, std::string("AdManager.Stop BannerDestory failed msg:") + e.what() + ", stack:");
    }
  }
  running_ = false;
}

void AdManager::SkipInterstitial(float seconds) {
  Debugger::Verbose("AdManager.SkipInterstitialForSeconds : " + std::to_string(seconds));
  timeOfEndSkip_ = Now() + seconds;
}

// ---- banner controls ----

void AdManager::ShowBanner() {
  if (!BannerInst) {
    Debugger::Assert(false, "AdManager.ShowBanner : Banner Instance is null");
    return;
  }
  if (BannerInst->IsLoaded()) BannerInst->Show();
  else Debugger::Verbose("AdManager.ShowBanner : The banner hasn't loaded yet!");
}

void AdManager::HideBanner() {
  if (!BannerInst) {
    Debugger::Verbose("AdManager.HideBanner : Banner Instance is null");
    return;
  }
  BannerInst->Hide();
}

void AdManager::BannerReload() {
  if (!running_) {
    Debugger::Verbose("AdManager.BannerReload Running is false");
    return;
  }
  if (BannerInst) BannerInst->Reload();
}

void AdManager::SetAdsMuted(bool muted) {
  IMediationHelper* helper = MediationHelper();
  Debugger::Assert(helper != nullptr, "AdManager.SetAdsMuted mediationHelper is null");
  if (helper) helper->SetAdsMuted(muted);
}

void AdManager::SetUseAdsChecker(bool use, const std::optional<std::string>& description) {
  useAdsChecker = use;
  if (description) AdsChecker::SetDescription(*description);
}

void AdManager::ReserveKillAds(int32_t waitSeconds) {
  useAdsKiller = true;
  adsKillerWaitSeconds = waitSeconds;
}

void AdManager::SetAdsCheckerInterstitialLimit(int64_t ms) {
  if (ms <= 0) {
    Debugger::Error(
        "[promotion-base] AdManager :: SetAdsCheckerInterstitialLimit : wrong parameter. ms is must greater than 0");
    return;
  }
  adsCheckerInterstitialLimit = ms;
}

void AdManager::SetAdsCheckerVideoLimit(int64_t ms) {
  if (ms <= 0) {
    Debugger::Error("[promotion-base] AdManager :: SetAdsCheckerVideoLimit : wrong parameter. ms is must greater than 0");
    return;
  }
  adsCheckerVideoLimit = ms;
}

// ---- the interstitial gate ----

bool AdManager::IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) {
  const std::string where = "(" + zone + ", " + TrueFalse(isEnter) + ")";
  if (!running_) {
    Debugger::Warning("AdManager.IsPossibleToShowInterstitial Running is false");
    return false;
  }
  if (skipInterstitial) {
    Debugger::Verbose("Flag skipInterstitial is true.");
    skipInterstitial = false;
    return false;
  }
  if (!useInterstitial) return false;
  if (!InterstitialInst) {
    Debugger::Assert(false, "AdManager.IsPossibleToShowInterstitial InterstitialInst is null");
    return false;
  }
  if (!Config()) {
    Debugger::Assert(false, "AdManager.IsPossibleToShowInterstitial configuration is null");
    return false;
  }
  if (!IsTimeToShow(zone, isEnter)) {
    Debugger::Verbose("AdManager.IsPossibleToShowInterstitial" + where + " not time to show");
    return false;
  }
  if (AdAllowedStatus() == AdAllowedType::RESTRICTED || InterstitialInst->IsLoadedImpl(zone)) return true;
  Debugger::Verbose("AdManager.IsPossibleToShowInterstitial" + where + " not loaded");
  return false;
}

const InterstitialZone* AdManager::IsTimeToShow(const std::string& zoneName, bool isEnter) {
  const float now = static_cast<float>(Now());
  if (static_cast<float>(timeOfEndSkip_) > now) return nullptr;
  const Configuration* config = Config();
  const InterstitialZone* zone = config ? config->GetZoneByCondition(zoneName, isEnter) : nullptr;
  if (!zone) {
    Debugger::Verbose("AdManager.IsTimeToShow no zone(" + zoneName + "," + TrueFalse(isEnter) + ") matched. ");
    return nullptr;
  }
  const float last = static_cast<float>(lastDisplayTime_);
  const float interval = static_cast<float>(zone->Interval);
  if (now - last > interval) return zone;
  Debugger::Verbose("AdManager.IsIntervalPassed fail. " + zoneName + " Wait for more " +
                    std::to_string(last + interval - now) + " seconds");
  return nullptr;
}

// ---- interstitial show ----

void AdManager::ShowInterstitial(const std::string& zone, bool isEnter, CloseCallback onClose) {
  Debugger::Assert(!zone.empty(), "AdManager.ShowInterstitial zone is null");
  if (!IsPossibleToShowInterstitial(zone, isEnter)) {
    CallbackNextFrame<InterstitialResult>(std::move(onClose), InterstitialResult::NOT_POSSIBLE_TO_SHOW);
    return;
  }
  OnPrevShow.Raise(AdType::INTERSTITIAL);
  videoAdShown_ = false;
  LockForShow(AdType::INTERSTITIAL, zone);
  auto show = std::make_shared<Show>();
  show->zone = zone;
  show->onClose = std::move(onClose);
  show->showTime = Now();
  std::weak_ptr<AdManager> weak = weak_from_this();
  show->impressionAtStart = impressionCount_;
  if (useAdsKiller) {
    AdsKiller::ReserveKillAds(adsKillerWaitSeconds, [weak, show] {
      auto self = weak.lock();
      if (!self) return;
      self->useAdsKiller = false;
      self->CloseInterstitial(show, InterstitialResult::CLOSED);
    });
  }
  foundation::TaskManager::DoSecondsAfter(
      [weak, show] {
        auto self = weak.lock();
        if (!self || show->done) return;
        if (!self->InterstitialInst) {
          self->CloseInterstitial(show, InterstitialResult::SHOW_FAILED);
          return;
        }
        show->askedAt = Now();
        self->GuardShow(show, false);
        self->InterstitialInst->Show(
            show->zone,
            [weak, show] {
              auto me = weak.lock();
              if (!me) return;
              show->openedAt = Now();
              me->OnShown.Raise(AdType::INTERSTITIAL);
              me->interAdShown_ = true;
            },
            [weak, show](InterstitialResult result) {
              if (auto me = weak.lock()) me->CloseInterstitial(show, result);
            });
      },
      1.0f);
}

void AdManager::LockForShow(AdType type, const std::string& zone) {
  SvcModule::Core::ScreenLock::Lock(AppDisplayName());
  if (!useAdsChecker) return;
  const bool video = type == AdType::VIDEO;
  AdsChecker::Ready();
  AdsChecker::SetDurationLimit(video ? adsCheckerVideoLimit : adsCheckerInterstitialLimit);
  std::weak_ptr<AdManager> weak = weak_from_this();
  // The answer may come on the plug-in's thread: it only sends its event there.
  AdsChecker::SetAlertCallback([weak, zone, video](bool ok) {
    auto self = weak.lock();
    std::string adapter;
    if (self && video && self->VideoInst) adapter = self->VideoInst->GetNetworkAdapterName();
    if (self && !video && self->InterstitialInst) adapter = self->InterstitialInst->GetNetworkAdapterName();
    analytics::AnalyticsHelper::LogEvent("AdsChecker",
                                         std::vector<std::string>{TrueFalse(ok), video ? "VIDEO" : "INTERSTITIAL", zone, adapter});
  });
}

void AdManager::CloseInterstitial(const std::shared_ptr<Show>& show, InterstitialResult result) {
  if (impressionCount_ != show->impressionAtStart || show->done) return;
  show->done = true;
  if (result == InterstitialResult::CLICKED || result == InterstitialResult::CLOSED)
    analytics::ActionEventManager::AddValue("AEO_INADS", 1);
  SvcModule::Core::ScreenLock::Unlock();
  if (show->onClose) show->onClose(result);
  SetImpressionCount(impressionCount_ + 1);
  SetLastDisplayTime(Now());
  OnClosed.Raise(AdType::INTERSTITIAL);
}

void AdManager::GuardShow(const std::shared_ptr<Show>& show, bool isVideo) {
  std::weak_ptr<AdManager> weak = weak_from_this();
  foundation::TaskManager::StartRoutine(GuardRoutine(weak, show, [weak, isVideo](const std::shared_ptr<Show>& s) {
    auto self = weak.lock();
    if (!self) return;
    // The adapter's ad is stuck mid-show; drop it so the next show starts afresh.
    if (isVideo) {
      const bool earned = self->VideoInst && self->VideoInst->RewardEarned();
      if (self->VideoInst) {
        self->VideoInst->Destroy();
        self->VideoInst->Initialize();
      }
      self->CloseVideo(s, earned ? VideoResult::COMPLETE_SHOW : VideoResult::SHOW_FAILED);
      if (self->VideoInst && AdAllowedStatus() == AdAllowedType::ALL) self->RunVideoAds();
    } else {
      if (self->InterstitialInst) self->InterstitialInst->Destroy();
      self->CloseInterstitial(s, InterstitialResult::SHOW_FAILED);
      if (self->InterstitialInst && AdAllowedStatus() == AdAllowedType::ALL && self->running_) self->RunInterstitialAds();
    }
  }));
}

// ---- return from a pause ----

void AdManager::OnEnterFromApplicationPause() {
  const platform::StoreType store = platform::PlatformContext::storeType();
  const bool supported = store == platform::StoreType::GoogleStore || store == platform::StoreType::AppleStore ||
                         store == platform::StoreType::AmazonStore;
  if (!supported || !Instance()) {
    Debugger::Verbose("Admanager.OnEnterFromApplicationPauseEvent resume interstitial not available");
    return;
  }
  if (!videoAdShown_) {
    std::weak_ptr<AdManager> weak = weak_from_this();
    foundation::TaskManager::DoNextFrame(
        [weak] {
          if (auto self = weak.lock()) self->ShowInterstitial("resume", true, nullptr);
        },
        1);
  }
  videoAdShown_ = false;
}

}  // namespace store
