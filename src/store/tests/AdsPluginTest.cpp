// The Android ad killer and duration watchdog over the plug-in stand-ins: what crosses
// the Java bridge, the alert's one answer, and the kill completion reaching the main
// thread once, after which a new reservation may be made.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/task/MainThread.h"
#include "sdk/native/AdsCheckerPlugin.h"
#include "sdk/native/AdsKillerPlugin.h"
#include "sdk/native/Bridge.h"
#include "sdk/native/ReportThread.h"
#include "src/store/ads/AdsChecker.h"
#include "src/store/ads/AdsKiller.h"
#include "src/store/tests/AdsFixture.h"

namespace {

using namespace adstest;
using sdk::native::AdsCheckerPlugin;
using sdk::native::AdsKillerPlugin;
using sdk::native::Bridge;

const std::string kKiller = AdsKillerPlugin::ClassName;
const std::string kChecker = AdsCheckerPlugin::ClassName;

class AdsPluginTest : public AdsFixture {
 public:
  AdsPluginTest() {
    Reset();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    t->Step();  // the task loop knows its thread
  }
  ~AdsPluginTest() override {
    sdk::native::ReportThread::WaitIdle();
    Reset();
  }
  static void Reset() {
    Bridge::Clear();
    AdsKillerPlugin::Reset();
    AdsCheckerPlugin::Reset();
  }
  // Lets the plug-in report and the main loop take the report.
  void Deliver() {
    ASSERT_TRUE(sdk::native::ReportThread::WaitIdle());
    t->Step();
    t->Step();
  }
};

TEST_F(AdsPluginTest, TheWatchdogsCallsReachThePlugInByName) {
  AdsChecker::Ready();
  AdsChecker::SetDurationLimit(30000);
  AdsChecker::SetDescription("interstitial zone ReadyPopup");
  AdsChecker::SetAlertCallback([](bool) {});
  EXPECT_EQ(Bridge::Count(kChecker + ".<init>"), 1u) << "the plug-in object is made once";
  EXPECT_TRUE(t->log().Contains("Native instance is initialized"));
  ASSERT_TRUE(Bridge::Last(kChecker + ".setDurationLimit"));
  EXPECT_EQ(Bridge::Last(kChecker + ".setDurationLimit")->args, (std::vector<std::string>{"30000"}));
  EXPECT_EQ(Bridge::Last(kChecker + ".setDescription")->args, (std::vector<std::string>{"interstitial zone ReadyPopup"}));
  EXPECT_EQ(Bridge::Count(kChecker + ".ready"), 1u);
  EXPECT_EQ(Bridge::Count(kChecker + ".setListener"), 1u);
  EXPECT_FALSE(t->log().Contains("AdsCheckerDummy"));
}

TEST_F(AdsPluginTest, OnlyAClickOnExactlyOkIsAYesAndEachCallbackHearsOneAnswer) {
  struct Case {
    const char* what;
    std::optional<std::string> click;  // none: the alert is cancelled
    bool answer;
    const char* logged;
  };
  const Case cases[] = {
      {"Ok", "Ok", true, "alertButtonClickedEvent: Ok"},
      {"OK in capitals", "OK", false, "alertButtonClickedEvent: OK"},
      {"ok in lower case", "ok", false, "alertButtonClickedEvent: ok"},
      {"another button", "Cancel", false, "alertButtonClickedEvent: Cancel"},
      {"cancelled", std::nullopt, false, "alertCanceledEvent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<bool> heard;
    bool onMain = false;
    AdsChecker::SetAlertCallback([&](bool ok) {
      heard.push_back(ok);
      onMain = engine::MainThread::IsMainThread();
    });
    const int before = t->log().Count(c.logged);
    ASSERT_TRUE(c.click ? AdsCheckerPlugin::ClickAlert(*c.click) : AdsCheckerPlugin::CancelAlert());
    Deliver();
    ASSERT_TRUE(AdsCheckerPlugin::ClickAlert("Ok")) << "a second answer to the same alert";
    Deliver();
    EXPECT_EQ(heard, std::vector<bool>{c.answer}) << "one answer, the second ignored";
    EXPECT_TRUE(onMain);
    EXPECT_EQ(t->log().Count(c.logged), before + 1 + (c.click && *c.click == "Ok" ? 1 : 0));
  }
}

TEST_F(AdsPluginTest, AKillReservationCompletesOnTheMainThreadOnceAndFreesTheNextOne) {
  int completions = 0;
  bool onMain = false;
  AdsKiller::ReserveKillAds(5, [&] {
    ++completions;
    onMain = engine::MainThread::IsMainThread();
  });
  auto reserve = Bridge::Last(kKiller + ".reserveKillAds");
  ASSERT_TRUE(reserve);
  EXPECT_EQ(reserve->args, (std::vector<std::string>{"5", AdsKillerPlugin::ListenerName, "NativeInterfaceListener"}));
  EXPECT_TRUE(t->log().Contains("AdsKillerAndroid::ReserveKillAds _ waitSeconds : 5"));

  int dropped = 0;
  AdsKiller::ReserveKillAds(9, [&] { ++dropped; });
  EXPECT_TRUE(t->log().Contains("AdsKiller::ReserveKillAds - already reserved kill ads"));
  EXPECT_EQ(Bridge::Count(kKiller + ".reserveKillAds"), 1u) << "the second reservation never reaches the plug-in";

  ASSERT_TRUE(AdsKillerPlugin::CompleteReservation());
  Deliver();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(onMain);
  EXPECT_EQ(dropped, 0);
  EXPECT_TRUE(t->log().Contains("----- AdsKiller::OnKillAdsCallback"));

  AdsKiller::ReserveKillAds(7, [&] { ++completions; });
  EXPECT_EQ(Bridge::Count(kKiller + ".reserveKillAds"), 2u) << "free again after the completion";
  EXPECT_EQ(Bridge::Count(kKiller + ".<init>"), 1u);
}

TEST_F(AdsPluginTest, AFailingReservationLeavesNothingReserved) {
  Bridge::FailNext(kKiller + ".reserveKillAds", "java.lang.IllegalStateException: no activity");
  AdsKiller::ReserveKillAds(5, [] {});
  EXPECT_TRUE(t->log().Contains("no activity"));
  AdsKiller::ReserveKillAds(6, [] {});
  EXPECT_FALSE(t->log().Contains("already reserved kill ads"));
  EXPECT_EQ(Bridge::Last(kKiller + ".reserveKillAds")->args.at(0), "6");
}

TEST_F(AdsPluginTest, AwayFromAndroidTheLogOnlyStandInsAnswer) {
  MakeApp();  // the runtime is chosen when the App first uses them
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  AdsKiller::ReserveKillAds(5, [] {});
  AdsChecker::SetAlertCallback([](bool) {});
  EXPECT_TRUE(t->log().Contains("SvcPlatform.Promotion.AdsKillerMock::ReserveKillAds : 5"));
  EXPECT_TRUE(t->log().Contains("SvcPlatform.Promotion.AdsCheckerDummy::SetAlertCallback"));
  EXPECT_TRUE(Bridge::Calls().empty());
}

}  // namespace
