#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Time.h"
#include "peer/core/Peer.h"
#include "peer/ecpm/ECPMService.h"
#include "sdk/ads/AdRevenueReporter.h"
#include "src/foundation/core/Configuration.h"
#include "src/platform/Platform.h"
#include "src/platform/native/NativeInterface.h"
#include "src/platform/native/NativeInterfaceBase.h"
#include "src/store/ads/AdMobInterstitialImpl.h"
#include "src/store/ads/AdMobRegistration.h"
#include "src/store/tests/AdsFixture.h"

namespace adstest {
namespace {

using sdk::ads::AdValue;
using sdk::ads::MobileAds;
using sdk::ads::Precision;
using sdk::ads::ShowPlan;
using sdk::ads::ShowStep;

struct Device final : platform::NativeInterfaceBase {
  std::string GetCurrentLocaleID() override { return "JP"; }
};

// A paid interstitial impression with the eCPM-cap peer on a free loopback port.
class AdRevenueTest : public AdsFixture {
 public:
  AdRevenueTest() {
    caps.SetCap("android", "interstitial", "jp", "1.5");
    peer.Start();
  }
  ~AdRevenueTest() override { peer.Stop(); }

  void StartWith(const std::string& capUrl) {
    std::ofstream(root / "svcmodule.configuration.json")
        << R"({"EncryptorKey": "nf-peer-key-0016", "ECPMCapUrl": ")" << capUrl << R"("})";
    SvcModule::ConfigurationSystem::Configuration::LoadOrCreate();
    platform::NativeInterface::SetImpl(std::make_shared<Device>());
    SetStore(platform::StoreType::GoogleStore);
    AdMobRegistration::OnBeforeSceneLoad();
    StartRunning();
    ASSERT_TRUE(Paced([&] { return ads->InterstitialInst && ads->IsPossibleToShowInterstitial("ReadyPopup", true); }));
  }
  // Frames with a short real pause, so the loopback peer can answer between them.
  bool Paced(const std::function<bool()>& pred, double seconds = 8) {
    const double end = t->app().RealtimeSinceStartup() + seconds;
    while (!pred()) {
      if (t->app().RealtimeSinceStartup() >= end) return false;
      t->Step();
      MobileAds::Shared().reports().WaitIdle();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // One shown interstitial paying `micros` with `precision`; waits for the revenue report.
  void PaidShow(int64_t micros, Precision precision) {
    ShowPlan plan;
    plan.card = false;
    plan.paid = AdValue{micros, precision, "USD"};
    plan.steps = {{0, ShowStep::Opened}, {0, ShowStep::Impression}, {0.1, ShowStep::Paid}, {0.5, ShowStep::Closed}};
    MobileAds::Shared().shows.Push(plan);
    const size_t before = sdk::ads::AdRevenueReporter::Shared().reports().size();
    const int32_t shown = ads->ImpressionCount();
    ads->ShowInterstitial("ReadyPopup", true, nullptr);
    ASSERT_TRUE(Paced([&] { return sdk::ads::AdRevenueReporter::Shared().reports().size() > before; }));
    ASSERT_TRUE(Paced([&] { return ads->ImpressionCount() > shown; }, 3)) << "the show closed";
  }
  static double Reported() { return sdk::ads::AdRevenueReporter::Shared().reports().back().revenue; }

  peer::Peer peer;
  peer::ECPMService& caps = peer.Add<peer::ECPMService>();
};

TEST_F(AdRevenueTest, APublisherProvidedRevenueIsCappedOnlyInTheReport) {
  StartWith(peer.baseUrl());
  PaidShow(2000, Precision::PublisherProvided);
  EXPECT_NEAR(Reported(), 0.0015, 1e-9);
  const auto report = sdk::ads::AdRevenueReporter::Shared().reports().back();
  EXPECT_EQ(report.mediationNetwork, "GoogleAdMob");
  EXPECT_EQ(report.monetizationNetwork, "DesktopAdapter");
  EXPECT_EQ(report.additionalParameters.at("imp_level_revenue"), "0.002");
  EXPECT_EQ(report.additionalParameters.at("ad_unit_format"), "INTERSTITIAL");
  EXPECT_EQ(report.additionalParameters.at("ad_imp_id"), "desktop-response-id");
  EXPECT_FLOAT_EQ(platform::Platform::IAARevenue(), 0.002f);
  EXPECT_FLOAT_EQ(platform::Platform::LTV(), 0.002f);
  ASSERT_EQ(caps.Queries().size(), 1u);
  EXPECT_EQ(caps.Queries()[0], "platform=android&adtype=interstitial&geo=jp");
}

TEST_F(AdRevenueTest, ARevenueUnderTheCapOrOfAnotherPrecisionIsReportedAsItIs) {
  StartWith(peer.baseUrl());
  PaidShow(1000, Precision::PublisherProvided);
  EXPECT_NEAR(Reported(), 0.001, 1e-9);
  ads->SkipInterstitial(0);
  t->Step(61);
  ASSERT_TRUE(Paced([&] { return ads->IsPossibleToShowInterstitial("ReadyPopup", true); }));
  PaidShow(2000, Precision::Precise);
  EXPECT_NEAR(Reported(), 0.002, 1e-9);
  EXPECT_EQ(caps.Queries().size(), 1u) << "only a publisher-provided revenue asks";
}

TEST_F(AdRevenueTest, APeerThatIsDownOrTooSlowLeavesTheRevenueUncapped) {
  struct Case {
    const char* name;
    bool down;
  };
  for (const Case& c : {Case{"down", true}, Case{"slower than the time-out", false}}) {
    if (ads) {
      sdk::ads::AdRevenueReporter::Shared().Reset();
      MakeApp();
    }
    caps.controls().Reset();
    if (!c.down) caps.controls().HangNext(1);
    if (c.down) peer.Stop();
    StartWith(c.down ? "http://127.0.0.1:1" : peer.baseUrl());
    const int frames = engine::Time::frameCount();
    PaidShow(2000, Precision::PublisherProvided);
    EXPECT_NEAR(Reported(), 0.002, 1e-9) << c.name;
    EXPECT_GT(engine::Time::frameCount(), frames + 10) << c.name << ": frames ran while the lookup waited";
  }
}

}  // namespace
}  // namespace adstest
