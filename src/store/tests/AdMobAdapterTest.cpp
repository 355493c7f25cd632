#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/backend/HeadlessRenderer.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/audio/AudioService.h"
#include "engine/prefs/Prefs.h"
#include "sdk/ads/FullScreenCard.h"
#include "src/platform/Platform.h"
#include "src/platform/native/NativeInterface.h"
#include "src/platform/native/NativeInterfaceBase.h"
#include "src/scene/ScreenLock.h"
#include "src/store/ads/AdMobBannerImpl.h"
#include "src/store/ads/AdMobCommon.h"
#include "src/store/ads/AdMobInterstitialImpl.h"
#include "src/store/ads/AdMobMediationHelper.h"
#include "src/store/ads/AdMobRegistration.h"
#include "src/store/ads/AdMobVideoImpl.h"
#include "src/store/ads/AdSettingSender.h"
#include "src/store/tests/AdsFixture.h"

namespace adstest {
namespace {

using sdk::ads::LoadPlan;
using sdk::ads::MobileAds;
using sdk::ads::ShowPlan;
using sdk::ads::ShowStep;
using SvcModule::Core::ScreenLock;

struct Device final : platform::NativeInterfaceBase {
  std::string locale = "US";
  std::string GetCurrentLocaleID() override { return locale; }
};

class AdMobAdapterTest : public AdsFixture {
 public:
  AdMobAdapterTest() { Register(); }
  void Register(const std::string& locale = "US") {
    auto device = std::make_shared<Device>();
    device->locale = locale;
    platform::NativeInterface::SetImpl(device);
    AdMobRegistration::OnBeforeSceneLoad();
  }
  static MobileAds& Sdk() { return MobileAds::Shared(); }
  static size_t Calls(const std::string& name) { return Sdk().calls().Count(name); }
  AdMobInterstitialImpl& Inter() { return static_cast<AdMobInterstitialImpl&>(*ads->InterstitialInst); }
  AdMobVideoImpl& Vid() { return static_cast<AdMobVideoImpl&>(*ads->VideoInst); }
  AdMobBannerImpl& Ban() { return static_cast<AdMobBannerImpl&>(*ads->BannerInst); }
  // Frames of game time; after each one the stand-in's worker has delivered what it was
  // given, so its events reach the main thread on the next frame, as on a phone.
  bool Until(const std::function<bool()>& pred, double seconds = 5) {
    const double end = t->app().RealtimeSinceStartup() + seconds;
    while (!pred()) {
      if (t->app().RealtimeSinceStartup() >= end) return false;
      t->Step();
      Sdk().reports().WaitIdle();
    }
    return true;
  }
  void Run(double seconds) { Until([] { return false; }, seconds); }
  static ShowPlan Scripted(std::vector<ShowPlan::Timed> steps) {
    ShowPlan plan;
    plan.card = false;
    plan.steps = std::move(steps);
    return plan;
  }
};

TEST_F(AdMobAdapterTest, LoadsAskedBeforeTheStartRunAfterItInOrderAndStateChangesOnTheMainThread) {
  Sdk().startDelay.Push(2.0);
  StartRunning();  // the video pre-load, then the banner and the interstitial: all wait
  EXPECT_FALSE(AdMobMediationHelper::IsSDKInitialized());
  EXPECT_EQ(Calls("RewardedAd.Load") + Calls("InterstitialAd.Load") + Calls("BannerView.LoadAd"), 0u);
  ASSERT_TRUE(Until([] { return AdMobMediationHelper::IsSDKInitialized(); }));
  std::vector<std::string> order;
  for (const auto& c : Sdk().calls().All())
    if (c.name.find("Load") != std::string::npos) order.push_back(c.name);
  EXPECT_EQ(order, (std::vector<std::string>{"RewardedAd.Load", "BannerView.LoadAd", "InterstitialAd.Load"}));
  ASSERT_TRUE(Until([&] { return Inter().status() == AdStatus::Loaded && Vid().status() == AdStatus::Loaded; }));
  ASSERT_TRUE(Until([&] { return Ban().status() == AdMobBannerImpl::Status::Show; })) << "a loaded banner shows";
  EXPECT_TRUE(Ban().view()->visible());
  EXPECT_EQ(Inter().GetNetworkAdapterName(), "DesktopAdapter");
  bool ranHere = false;
  AdMobMediationHelper::DoWithInitSafety([&] { ranHere = true; });
  EXPECT_TRUE(ranHere) << "after the start the gate runs at once";
}

TEST_F(AdMobAdapterTest, WithAllAdsAllowedTheNextAdIsAskedAfterACloseAndEveryThirtySecondsAfterAFailure) {
  StartRunning();
  ASSERT_TRUE(Until([&] { return Inter().status() == AdStatus::Loaded; }));
  Sdk().shows.Push(Scripted({{0, ShowStep::Opened}, {0.5, ShowStep::Closed}}));
  std::vector<InterstitialResult> heard;
  ads->ShowInterstitial("ReadyPopup", true, [&](InterstitialResult r) { heard.push_back(r); });
  ASSERT_TRUE(Until([&] { return !heard.empty(); }));
  EXPECT_EQ(Calls("InterstitialAd.Load"), 2u) << "the next ad is asked for at the close";
  EXPECT_FALSE(ScreenLock::IsLock());

  // Every load from now on fails.
  LoadPlan fail;
  fail.fills = false;
  Sdk().interstitialLoads.SetDefault(fail);
  ASSERT_TRUE(Until([&] { return Inter().status() == AdStatus::Loaded; }));  // the one already out fills
  heard.clear();
  ads->SkipInterstitial(0);
  Run(61);
  Sdk().shows.Push(Scripted({{0, ShowStep::Opened}, {0.1, ShowStep::Closed}}));
  ads->ShowInterstitial("ReadyPopup", true, [&](InterstitialResult r) { heard.push_back(r); });
  ASSERT_TRUE(Until([&] { return !heard.empty(); }));
  const size_t afterClose = Calls("InterstitialAd.Load");
  Run(29);
  EXPECT_EQ(Calls("InterstitialAd.Load"), afterClose) << "no retry before 30 s";
  Run(2.5);
  EXPECT_EQ(Calls("InterstitialAd.Load"), afterClose + 1);
  Run(31);
  EXPECT_EQ(Calls("InterstitialAd.Load"), afterClose + 2) << "and again while loads fail";
}

TEST_F(AdMobAdapterTest, OnALowMemoryPhoneAShowLoadsOnDemandAndGivesUpAfterThreeSeconds) {
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  engine::SystemInfo::SetSystemMemorySize(1536);
  SetStore(platform::StoreType::GoogleStore);
  StartRunning();
  ASSERT_TRUE(Until([] { return AdMobMediationHelper::IsSDKInitialized(); }));
  EXPECT_EQ(Calls("InterstitialAd.Load") + Calls("RewardedAd.Load"), 0u) << "nothing loads ahead";

  // The ad comes after 1 s: it is shown then, the time-out only unlocks.
  LoadPlan quick;
  quick.delay = 1;
  Sdk().interstitialLoads.Push(quick);
  Sdk().shows.Push(Scripted({{0, ShowStep::Opened}}));
  std::vector<InterstitialResult> heard;
  ads->ShowInterstitial("ReadyPopup", true, [&](InterstitialResult r) { heard.push_back(r); });
  ASSERT_TRUE(Until([&] { return Inter().status() == AdStatus::Show; }, 4));
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(ScreenLock::IsLock());
  Inter().Destroy();  // ends that show without a close; the manager's own bound is not under test here

  // A video that comes after 5 s: LOAD_TIMEOUT at 3 s, and the ad waits for the next show.
  LoadPlan slow;
  slow.delay = 5;
  Sdk().rewardedLoads.Push(slow);
  std::vector<VideoResult> videos;
  const double asked = t->app().RealtimeSinceStartup();
  ads->ShowVideo("rvzone", [&](VideoResult r) { videos.push_back(r); });
  ASSERT_TRUE(Until([&] { return !videos.empty(); }, 5));
  EXPECT_NEAR(t->app().RealtimeSinceStartup() - asked, 3.0, 0.1);
  EXPECT_EQ(videos, std::vector<VideoResult>{VideoResult::LOAD_TIMEOUT});
  EXPECT_EQ(ads->ImpressionCount(), 0);
  ASSERT_TRUE(Until([&] { return Vid().status() == AdStatus::Loaded; }, 5));
  EXPECT_FALSE(sdk::ads::FullScreenCard::IsShown()) << "the late ad is kept, not shown";
  const size_t loads = Calls("RewardedAd.Load");
  Sdk().shows.Push(Scripted({{0, ShowStep::Opened}, {0.2, ShowStep::RewardEarned}, {0.4, ShowStep::Closed}}));
  videos.clear();
  ads->ShowVideo("rvzone", [&](VideoResult r) { videos.push_back(r); });
  ASSERT_TRUE(Until([&] { return !videos.empty(); }, 3));
  EXPECT_EQ(videos, std::vector<VideoResult>{VideoResult::COMPLETE_SHOW});
  EXPECT_EQ(Calls("RewardedAd.Load"), loads) << "shown at once, no new load";
}

TEST_F(AdMobAdapterTest, TheConsentExtraIsSetOnlyInAConsentCountryWithoutAgreement) {
  struct Case {
    const char* country;
    bool agreed;
    const char* npa;
  };
  for (const Case& c : {Case{"DE", false, "npa=1"}, Case{"DE", true, "npa=0"}, Case{"US", false, "npa=0"}}) {
    MakeApp();
    Register(c.country);
    platform::Platform::SetIsTargetingAdsAgreed(c.agreed);
    Start();
    ASSERT_TRUE(Until([] { return Calls("RewardedAd.Load") > 0; }));
    EXPECT_EQ(Sdk().calls().Last("RewardedAd.Load")->args.at(1), c.npa) << c.country << " " << c.agreed;
    Sdk().Reset();
  }
}

TEST_F(AdMobAdapterTest, TheAdapterNameFollowsTheConfiguredNetworkOrTheResponse) {
  struct Case {
    const char* network;
    const char* adapterClass;
    const char* expected;
  };
  for (const Case& c : {Case{"admob", "com.google.ads.mediation.Meta", "com.google.ads.mediation.Meta"},
                        Case{"AdMob", "com.google.ads.mediation.Meta", "AdMob"}, Case{"admob", "", "unknown"}}) {
    EXPECT_EQ(AdMobCommon::AdapterName(c.network, {"id", c.adapterClass}), c.expected) << c.network;
  }
  AdMobVideoImpl fresh("admob", "k", {});
  EXPECT_EQ(fresh.GetNetworkAdapterName(), "unknown") << "before the first load";
}

TEST_F(AdMobAdapterTest, AnInterstitialIsClickedOnlyOnAClickAndItsImpressionDecidesSuccess) {
  struct Case {
    const char* name;
    std::vector<ShowPlan::Timed> steps;
    InterstitialResult result;
    const char* outcome;
    size_t clicks;
  };
  const std::vector<Case> cases = {
      {"impression, no click", {{0, ShowStep::Opened}, {0, ShowStep::Impression}, {0.2, ShowStep::Closed}},
       InterstitialResult::CLOSED, "success", 0},
      {"impression and click",
       {{0, ShowStep::Opened}, {0, ShowStep::Impression}, {0.1, ShowStep::Clicked}, {0.2, ShowStep::Closed}},
       InterstitialResult::CLICKED, "success", 1},
      {"no impression", {{0, ShowStep::Opened}, {0.2, ShowStep::Closed}}, InterstitialResult::CLOSED, "fail", 0},
      {"failed to show", {{0, ShowStep::Failed}}, InterstitialResult::SHOW_FAILED, "fail", 0},
  };
  for (const Case& c : cases) {
    MakeApp();
    Register();
    StartRunning();
    ASSERT_TRUE(Until([&] { return Inter().status() == AdStatus::Loaded; }));
    Sdk().shows.Push(Scripted(c.steps));
    std::vector<InterstitialResult> heard;
    ads->ShowInterstitial("ReadyPopup", true, [&](InterstitialResult r) { heard.push_back(r); });
    ASSERT_TRUE(Until([&] { return !heard.empty(); })) << c.name;
    EXPECT_EQ(heard, std::vector<InterstitialResult>{c.result}) << c.name;
    const auto impressions = Events("impression");
    EXPECT_EQ(impressions.front(), "chance,ReadyPopup,DesktopAdapter,INTERSTITIAL") << c.name;
    EXPECT_EQ(impressions.back(), std::string(c.outcome) + ",ReadyPopup,DesktopAdapter,INTERSTITIAL") << c.name;
    EXPECT_EQ(Events("af_ad_clicked").size(), c.clicks) << c.name;
    EXPECT_FALSE(engine::AudioListener::pause()) << c.name << ": the sound comes back";
    Sdk().Reset();
  }
}

TEST_F(AdMobAdapterTest, ARewardedShowWithNothingToShowAnswersShowFailedOnTheNextFrame) {
  Start();
  ASSERT_TRUE(Until([&] { return Vid().status() == AdStatus::Loaded; }));
  Vid().Destroy();  // the ad object is gone while the state still says loaded
  std::vector<VideoResult> heard;
  ads->ShowVideo("rvzone", [&](VideoResult r) { heard.push_back(r); });
  EXPECT_TRUE(heard.empty());
  t->RunFrames(2);
  EXPECT_EQ(heard, std::vector<VideoResult>{VideoResult::SHOW_FAILED});
  EXPECT_FALSE(ScreenLock::IsLock());
}

TEST_F(AdMobAdapterTest, ARewardedVideoPaysOnlyWhenTheRewardWasEarnedAndTheCardCountsDown) {
  Start();
  ASSERT_TRUE(Until([&] { return Vid().status() == AdStatus::Loaded; }));
  std::vector<VideoResult> heard;
  ads->ShowVideo("rvzone", [&](VideoResult r) { heard.push_back(r); });
  ASSERT_TRUE(Until([] { return sdk::ads::FullScreenCard::IsShown(); }, 1));
  EXPECT_TRUE(ads->VideoAdShown());
  EXPECT_EQ(sdk::ads::FullScreenCard::CountdownText(), "Reward in 5 s");
  sdk::ads::FullScreenCard::Close();  // left early
  ASSERT_TRUE(Until([&] { return !heard.empty(); }));
  EXPECT_EQ(heard, std::vector<VideoResult>{VideoResult::USER_CANCELED});
  EXPECT_EQ(Events("impression").back(), "fail,rvzone,DesktopAdapter,VIDEO");

  ASSERT_TRUE(Until([&] { return Vid().status() == AdStatus::Loaded; })) << "the next video loads at the close";
  heard.clear();
  ads->ShowVideo("rvzone", [&](VideoResult r) { heard.push_back(r); });
  ASSERT_TRUE(Until([] { return sdk::ads::FullScreenCard::IsShown(); }, 1));
  Run(5.5);
  EXPECT_EQ(sdk::ads::FullScreenCard::CountdownText(), "Reward earned - you may close the ad");
  sdk::ads::FullScreenCard::Close();
  ASSERT_TRUE(Until([&] { return !heard.empty(); }));
  EXPECT_EQ(heard, std::vector<VideoResult>{VideoResult::COMPLETE_SHOW});
  EXPECT_EQ(Counter("AEO_RVADS"), 1);
  EXPECT_EQ(platform::Platform::IAARewardImp(), 2) << "each shown video was a paid impression";
}

TEST_F(AdMobAdapterTest, AFailingBannerHeightQueryAnswersTheDefaultAndTheExtraHeight) {
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  SetStore(platform::StoreType::GoogleStore);
  Start();
  const int extra = AdMobMediationHelper::GetBannerAdditionalRequiredHeight();
  EXPECT_EQ(extra, static_cast<int>(engine::Screen::dpi() / 160.0f * 3.0f));
  EXPECT_EQ(store::AdManager::GetBannerHeightInPixel(), static_cast<int>(std::lround(50 * engine::Screen::dpi() / 160)) + extra);
  sdk::ads::AdMobHelperPlugin::Shared().FailNext("GetBannerHeightInPixel");
  EXPECT_EQ(store::AdManager::GetBannerHeightInPixel(), 60 + extra);
  EXPECT_TRUE(t->log().Contains("GetBannerHeightInPixel failed"));
}

// The banner asked for is never taller than the height the query answers, which is what
// the screens keep free: where the plug-in measures it, the SDK's own height is answered.
TEST_F(AdMobAdapterTest, TheBannerAskedForFitsTheHeightTheQueryAnswers) {
  struct Case {
    engine::RuntimePlatform platform;
    platform::StoreType store;
    int heightDp;  // at the test screen's 320 dpi
  };
  for (const Case& c : {Case{engine::RuntimePlatform::Android, platform::StoreType::GoogleStore, 50},
                        Case{engine::RuntimePlatform::LinuxPlayer, platform::StoreType::LinuxStandAlone, 30}}) {
    SCOPED_TRACE(c.heightDp);
    engine::Application::SetPlatform(c.platform);
    SetStore(c.store);
    const sdk::ads::AdSizeSpec asked = Native::FitToAnsweredHeight(sdk::ads::AdSizeSpec::Banner());
    EXPECT_EQ(asked.height, c.heightDp);
    EXPECT_EQ(asked.width, 320);
    const float dpi = engine::Screen::dpi();
    EXPECT_LE(static_cast<int>(std::lround(asked.height * dpi / 160)), Native::GetBannerHeightInPixel(asked));
  }
}

TEST_F(AdMobAdapterTest, TheDataUseOptionIsSentUntilItsKeyIsStored) {
  auto& settings = sdk::social::AdNetworkSettings::Shared();
  ASSERT_TRUE(settings.dataProcessingOptions());
  EXPECT_EQ(settings.dataProcessingOptions()->options, std::vector<std::string>{"LDU"});
  EXPECT_EQ(engine::Prefs::GetInt(AdSettingSender::kLduKey), 1);
  engine::Prefs::Save();
  settings.Reset();
  MakeApp();
  AdSettingSender::Send();
  EXPECT_FALSE(settings.dataProcessingOptions()) << "not sent again";
  EXPECT_TRUE(t->log().Contains("Promotion LDU already enabled"));
}

TEST_F(AdMobAdapterTest, QuitDestroysTheAdObjects) {
  StartRunning();
  ASSERT_TRUE(Until([&] { return Inter().ad() && Vid().ad() && Ban().view(); }));
  auto interAd = Inter().ad();
  auto videoAd = Vid().ad();
  EXPECT_TRUE(AdMobMediationHelper::WantsToQuit());
  EXPECT_TRUE(interAd->destroyed());
  EXPECT_TRUE(videoAd->destroyed());
  EXPECT_EQ(Ban().view(), nullptr);
}

}  // namespace
}  // namespace adstest

namespace adstest {
namespace {

TEST_F(AdMobAdapterTest, TheCardAndTheBannerAreDrawnInTheWindow) {
  engine::HeadlessRenderer renderer(t->app());
  StartRunning();
  ASSERT_TRUE(Until([&] { return Vid().status() == AdStatus::Loaded && Ban().status() == AdMobBannerImpl::Status::Show; }));
  const std::string banner = (root / "banner.png").string();
  ASSERT_TRUE(t->app().Screenshot(banner));
  if (const char* keep = std::getenv("NINEFOLD_KEEP_SHOTS")) fs::copy_file(banner, std::string(keep) + "/ads-banner.png", fs::copy_options::overwrite_existing);
  ads->ShowVideo("rvzone", [](VideoResult) {});
  ASSERT_TRUE(Until([] { return sdk::ads::FullScreenCard::IsShown(); }, 1));
  Run(1);
  const std::string path = (root / "card.png").string();
  ASSERT_TRUE(t->app().Screenshot(path));
  EXPECT_GT(fs::file_size(path), 1000u);
  if (const char* keep = std::getenv("NINEFOLD_KEEP_SHOTS")) fs::copy_file(path, std::string(keep) + "/ads-card.png", fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace adstest

namespace adstest {
namespace {

TEST_F(AdMobAdapterTest, TheBannerKeepsItsStateThroughEarlyAndRepeatedCalls) {
  Start();
  ASSERT_TRUE(Until([] { return AdMobMediationHelper::IsSDKInitialized(); }));
  auto owned = std::make_shared<AdMobBannerImpl>("admob", true, "banner-key", AdSize::Banner);
  AdMobBannerImpl& banner = *owned;
  banner.Show();  // no view yet: only the assertion
  banner.Initialize();
  auto view = banner.view();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->position(), sdk::ads::AdPosition::Bottom);
  EXPECT_TRUE(banner.IsLoadable());
  std::vector<bool> loads;
  banner.Load([&](bool ok) { loads.push_back(ok); });
  EXPECT_EQ(banner.status(), AdMobBannerImpl::Status::Loading);
  banner.Show();
  EXPECT_EQ(banner.status(), AdMobBannerImpl::Status::Loading) << "nothing to show before the first load";
  banner.Hide();
  EXPECT_EQ(banner.status(), AdMobBannerImpl::Status::Loading) << "nothing to hide";
  ASSERT_TRUE(Until([&] { return !loads.empty(); }));
  EXPECT_EQ(banner.status(), AdMobBannerImpl::Status::Loaded);
  EXPECT_EQ(banner.networkAdapterName(), "DesktopAdapter");
  banner.Initialize();
  EXPECT_EQ(banner.view(), view) << "the same view";
  EXPECT_EQ(banner.status(), AdMobBannerImpl::Status::None);
  banner.Load(nullptr);
  ASSERT_TRUE(Until([&] { return loads.size() == 2; })) << "the stored callback hears the next load";
  banner.Show();
  EXPECT_TRUE(banner.IsVisible());
  view->Click();
  ASSERT_TRUE(Until([&] { return !Events("af_ad_clicked").empty(); }));
  EXPECT_EQ(Events("af_ad_clicked").back(), "ad_type=banner,ad_network=DesktopAdapter,ad_zone=banner");
  EXPECT_EQ(Events("impression").back(), "success,banner,DesktopAdapter,BANNER");
  banner.Destroy();
  EXPECT_EQ(banner.status(), AdMobBannerImpl::Status::Init);
  EXPECT_TRUE(view->destroyed());
  banner.Destroy();
  EXPECT_EQ(banner.status(), AdMobBannerImpl::Status::Init) << "a second destroy changes nothing";
}

}  // namespace
}  // namespace adstest
