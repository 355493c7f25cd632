#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/Platform.h"
#include "src/platform/Profile.h"
#include "src/scene/AdGate.h"
#include "src/scene/ScreenLock.h"
#include "src/store/AdManager.h"
#include "src/store/SceneAdGate.h"
#include "src/store/ads/AdsKiller.h"
#include "src/store/tests/AdsFixture.h"

namespace adstest {
namespace {

using store::AdManager;
using SvcModule::Core::ScreenLock;

class AdManagerTest : public AdsFixture {
 protected:
  AdManagerTest() { t->SetFrameDelta(0.25); }  // times stay exact binary fractions
  // Shows an interstitial on a zone and closes it with `result` once it is on screen.
  void ShowAndClose(const std::string& zone, bool isEnter, InterstitialResult result) {
    ads->ShowInterstitial(zone, isEnter, nullptr);
    ASSERT_TRUE(t->RunUntil([&] { return inter->closed != nullptr; }, 3));
    auto close = std::exchange(inter->closed, nullptr);
    close(result);
  }
};

TEST_F(AdManagerTest, TheAdManagerIsMadeByTheChainAndAnsweredThroughTheKitsGate) {
  UseFakes();
  store::SceneAdGate::Bind();
  EXPECT_EQ(scene::AdGate::Ads(), nullptr) << "no manager before its context ran";
  EXPECT_EQ(scene::AdGate::BannerHeight(), 0);
  StartRunning();
  EXPECT_EQ(AdManager::Instance(), ads.get());
  ASSERT_NE(scene::AdGate::Ads(), nullptr);
  EXPECT_TRUE(scene::AdGate::Ads()->IsPossibleToShowInterstitial("ReadyPopup", true));
  EXPECT_FALSE(scene::AdGate::Ads()->IsPossibleToShowInterstitial("ReadyPopup", false));
  EXPECT_FALSE(scene::AdGate::PlayerIsRich());
  platform::Profile::SetUserLv(platform::Profile::DEFAULT_USER_LV | platform::Profile::IAP_WHALE);
  EXPECT_TRUE(scene::AdGate::PlayerIsRich()) << "a big spender counts as a payer";

  ads->SkipInterstitial(50);
  EXPECT_FALSE(ads->IsPossibleToShowInterstitial("ReadyPopup", true)) << "suspended";
  t->RunFor(51);
  EXPECT_TRUE(ads->IsPossibleToShowInterstitial("ReadyPopup", true)) << "and back after the seconds";
  scene::AdGate::Unbind();
}

TEST_F(AdManagerTest, TheGateAnswersEachCaseAsItShould) {
  struct Case {
    const char* name;
    std::function<void(AdManagerTest&)> arrange;
    const char* zone;
    bool isEnter;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"an open zone", [](AdManagerTest&) {}, "ReadyPopup", true, true},
      {"a skip window replaced by a zero one", [](AdManagerTest& f) { f.ads->SkipInterstitial(180); f.ads->SkipInterstitial(0); },
       "ReadyPopup", true, true},
      {"inside a skip window", [](AdManagerTest& f) { f.ads->SkipInterstitial(180); }, "ReadyPopup", true, false},
      {"the once-skip", [](AdManagerTest& f) { f.ads->SkipInterstitialOnce(); }, "ReadyPopup", true, false},
      {"an OUT zone asked entering", [](AdManagerTest&) {}, "ClearPopup", true, false},
      {"an OUT zone asked leaving", [](AdManagerTest&) {}, "ClearPopup", false, true},
      {"an IN zone asked leaving", [](AdManagerTest&) {}, "ReadyPopup", false, false},
      {"the name in another case", [](AdManagerTest&) {}, "readypopup", true, false},
      {"no such zone", [](AdManagerTest&) {}, "Nowhere", true, false},
      {"not loaded", [](AdManagerTest& f) { f.inter->loaded = false; }, "ReadyPopup", true, false},
      {"not running", [](AdManagerTest& f) { f.ads->Stop(); }, "ReadyPopup", true, false},
      {"a number for the direction", [](AdManagerTest&) {}, "LevelScene", true, true},
  };
  UseFakes();
  for (const Case& c : cases) {
    if (ads) MakeApp(), UseFakes();
    StartRunning();
    c.arrange(*this);
    EXPECT_EQ(ads->IsPossibleToShowInterstitial(c.zone, c.isEnter), c.expected) << c.name;
  }
}

TEST_F(AdManagerTest, TheOnceSkipIsUsedUpByAQuestion) {
  UseFakes();
  StartRunning();
  ads->SkipInterstitialOnce();
  EXPECT_FALSE(ads->IsPossibleToShowInterstitial("ReadyPopup", true));
  EXPECT_TRUE(ads->IsPossibleToShowInterstitial("ReadyPopup", true)) << "only one question was refused";
}

TEST_F(AdManagerTest, AnIntervalIsPassedOnlyAfterMoreThanItsSeconds) {
  UseFakes();
  StartRunning();
  ShowAndClose("ReadyPopup", true, InterstitialResult::CLOSED);
  const double closedAt = ads->LastDisplayTime();
  t->Step(60.0);
  ASSERT_EQ(t->app().RealtimeSinceStartup(), closedAt + 60.0);
  EXPECT_FALSE(ads->IsPossibleToShowInterstitial("ReadyPopup", true)) << "exactly 60.0 s is not more than 60";
  t->Step(0.25);
  EXPECT_TRUE(ads->IsPossibleToShowInterstitial("ReadyPopup", true));
}

TEST_F(AdManagerTest, ALowMemoryPhoneMayShowWithoutALoadedInterstitial) {
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  engine::SystemInfo::SetSystemMemorySize(1536);
  UseFakes();
  StartRunning();
  EXPECT_EQ(AdManager::AdAllowedStatus(), AdManager::AdAllowedType::RESTRICTED);
  EXPECT_EQ(video->loads, 0) << "nothing is loaded ahead";
  EXPECT_EQ(inter->loads, 0);
  inter->loaded = false;
  EXPECT_TRUE(ads->IsPossibleToShowInterstitial("ReadyPopup", true));
  EXPECT_TRUE(ads->IsPossibleToShowVideo());
}

TEST_F(AdManagerTest, AnInterstitialShowsUnderTheLockASecondLaterAndCountsOneClose) {
  UseFakes();
  StartRunning();
  std::vector<InterstitialResult> heard;
  ads->ShowInterstitial("ReadyPopup", true, [&](InterstitialResult r) { heard.push_back(r); });
  EXPECT_TRUE(ScreenLock::IsLock());
  EXPECT_EQ(ScreenLock::Text(), engine::Application::productName());
  t->RunFor(0.75);
  EXPECT_TRUE(inter->shows.empty()) << "the show waits a second";
  t->RunFor(0.5);
  ASSERT_EQ(inter->shows, std::vector<std::string>{"ReadyPopup"});
  inter->shown();
  EXPECT_TRUE(ads->InterstitialAdShown());
  auto close = inter->closed;
  const double at = t->app().RealtimeSinceStartup();
  close(InterstitialResult::CLOSED);
  close(InterstitialResult::CLICKED);
  EXPECT_EQ(heard, std::vector<InterstitialResult>{InterstitialResult::CLOSED});
  EXPECT_FALSE(ScreenLock::IsLock());
  EXPECT_EQ(ads->ImpressionCount(), 1);
  EXPECT_EQ(Counter("AEO_INADS"), 1);
  EXPECT_EQ(ads->LastDisplayTime(), at);
}

TEST_F(AdManagerTest, AClosedGateAnswersNotPossibleOnTheNextFrame) {
  UseFakes();
  StartRunning();
  std::vector<InterstitialResult> heard;
  ads->ShowInterstitial("Nowhere", true, [&](InterstitialResult r) { heard.push_back(r); });
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(ScreenLock::IsLock());
  t->RunFrames(1);
  EXPECT_EQ(heard, std::vector<InterstitialResult>{InterstitialResult::NOT_POSSIBLE_TO_SHOW});
  ads->ShowInterstitial("Nowhere", true, nullptr);
  t->RunFrames(2);  // nothing to call, nothing breaks
}

TEST_F(AdManagerTest, RunFollowsItsModeWord) {
  WriteAssets(R"({"mediation": "admob", "networks": [], "order": [
      {"adNetwork": "admob", "adType": "INTERSTITIAL", "placementID": [], "primaryKey": "i"},
      {"adNetwork": "admob", "adType": "VIDEO", "placementID": [], "primaryKey": "v"}]})",
              kZones);
  UseFakes();
  Start();
  ads->Run(273);
  EXPECT_TRUE(ads->useInterstitial && ads->useVideo);
  EXPECT_FALSE(ads->useBanner) << "no banner order, no banner";
  EXPECT_EQ(ads->BannerInst, nullptr);
  ads->Stop();
  ads->Run(16);
  EXPECT_TRUE(ads->useInterstitial);
  EXPECT_FALSE(ads->useVideo);
  EXPECT_FALSE(ads->useBanner);
  EXPECT_EQ(video->destroys, 1) << "the video object is destroyed";
}

TEST_F(AdManagerTest, AnEduUserOrABigMouthIsNeverRun) {
  UseFakes();
  Start();
  platform::Profile::AuthorizeEduUser("class-7");
  ads->Run(273);
  EXPECT_FALSE(ads->Running());
}

TEST_F(AdManagerTest, TheResumeZoneFollowsAPauseButNotARewardedVideo) {
  SetStore(platform::StoreType::GoogleStore);
  UseFakes();
  StartRunning();
  ads->SetVideoAdShown(true);
  platform::Platform::InvokeOnEnterFromApplicationPause();
  t->RunFor(2);
  EXPECT_TRUE(inter->shows.empty()) << "back from a rewarded video";
  EXPECT_FALSE(ads->VideoAdShown());
  platform::Platform::InvokeOnEnterFromApplicationPause();
  t->RunFor(2);
  EXPECT_EQ(inter->shows, std::vector<std::string>{"resume"});
}

TEST_F(AdManagerTest, TheDesktopStoreHasNoResumeInterstitial) {
  UseFakes();
  StartRunning();
  platform::Platform::InvokeOnEnterFromApplicationPause();
  t->RunFor(2);
  EXPECT_TRUE(inter->shows.empty());
}

TEST_F(AdManagerTest, AShowThatNeverOpensOrNeverClosesEndsTheLock) {
  struct Case {
    const char* name;
    bool opens;
    bool earned;
    VideoResult expected;
  };
  for (const Case& c : {Case{"never opened", false, false, VideoResult::SHOW_FAILED},
                        Case{"open without a close", true, false, VideoResult::SHOW_FAILED},
                        Case{"open with its reward", true, true, VideoResult::COMPLETE_SHOW}}) {
    if (ads) MakeApp();
    UseFakes();
    Start();
    std::vector<VideoResult> heard;
    ads->ShowVideo("rvzone", [&](VideoResult r) { heard.push_back(r); });
    if (c.opens) video->shown();
    video->earned = c.earned;
    t->RunFor(c.opens ? 119 : 9.5);
    EXPECT_TRUE(ScreenLock::IsLock()) << c.name;
    t->RunFor(c.opens ? 1.5 : 1);
    EXPECT_FALSE(ScreenLock::IsLock()) << c.name;
    EXPECT_EQ(heard, std::vector<VideoResult>{c.expected}) << c.name;
    video->closed(VideoResult::COMPLETE_SHOW);
    EXPECT_EQ(heard.size(), 1u) << c.name << ": a late close is ignored";
  }
  MakeApp();
  UseFakes();
  StartRunning();
  std::vector<InterstitialResult> heard;
  ads->ShowInterstitial("ReadyPopup", true, [&](InterstitialResult r) { heard.push_back(r); });
  t->RunFor(12);
  EXPECT_EQ(heard, std::vector<InterstitialResult>{InterstitialResult::SHOW_FAILED});
  EXPECT_FALSE(ScreenLock::IsLock());
}

TEST_F(AdManagerTest, ACancelledVideoCountsAsWatchedFromThirtySeconds) {
  struct Case {
    double seconds;
    VideoResult expected;
    int events;
  };
  for (const Case& c : {Case{29.75, VideoResult::USER_CANCELED, 0}, Case{30.0, VideoResult::COMPLETE_SHOW, 1}}) {
    if (ads) MakeApp();
    UseFakes();
    Start();
    std::vector<VideoResult> heard;
    ads->ShowVideo("rvzone", [&](VideoResult r) { heard.push_back(r); });
    EXPECT_TRUE(ScreenLock::IsLock());
    ASSERT_EQ(video->shows, std::vector<std::string>{"rvzone"}) << "the video shows at once";
    video->shown();
    t->Step(c.seconds);
    video->closed(VideoResult::USER_CANCELED);
    EXPECT_EQ(heard, std::vector<VideoResult>{c.expected}) << c.seconds;
    EXPECT_EQ(static_cast<int>(Events("UserCanceledRewardAds").size()), c.events) << c.seconds;
    EXPECT_EQ(Counter("AEO_RVADS"), c.events) << c.seconds;
    EXPECT_FALSE(ScreenLock::IsLock());
  }
}

TEST_F(AdManagerTest, TheResolverDeliversALostCloseTwoSecondsAfterTheReturn) {
  struct Case {
    const char* name;
    double realCloseAfter;
    bool earned;
    VideoResult expected;
  };
  for (const Case& c : {Case{"real close at 1.5 s", 1.5, false, VideoResult::USER_CANCELED},
                        Case{"real close at 1.5 s, earned", 1.5, true, VideoResult::COMPLETE_SHOW},
                        Case{"lost close, earned", 2.5, true, VideoResult::COMPLETE_SHOW},
                        Case{"lost close, left early", 2.5, false, VideoResult::USER_CANCELED}}) {
    if (ads) MakeApp();
    UseFakes();
    Start();
    std::vector<VideoResult> heard;
    ads->ShowVideo("rvzone", [&](VideoResult r) { heard.push_back(r); });
    video->shown();
    video->earned = c.earned;
    platform::ApplicationEventHelper::FanOutPause(true);
    platform::ApplicationEventHelper::FanOutPause(false);
    t->Step(c.realCloseAfter);
    t->RunFrames(1);
    video->closed(c.earned ? VideoResult::COMPLETE_SHOW : VideoResult::USER_CANCELED);
    t->RunFor(1);
    EXPECT_EQ(heard, std::vector<VideoResult>{c.expected}) << c.name;
    EXPECT_EQ(ads->ImpressionCount(), 1) << c.name;
    EXPECT_FALSE(ScreenLock::IsLock()) << c.name;
  }
}

TEST_F(AdManagerTest, TheAdKillerPaysOnlyAVideoThatEarnedItsReward) {
  struct Killer final : IAdsKiller {
    std::function<void()> complete;
    bool IsAlreadyReserved() override { return complete != nullptr; }
    void ReserveKillAds(int, std::function<void()> onComplete) override { complete = std::move(onComplete); }
  };
  for (bool earned : {false, true}) {
    if (ads) MakeApp();
    UseFakes();
    auto killer = std::make_shared<Killer>();
    AdsKiller::SetInstance(killer);
    Start();
    ads->ReserveKillAds(5);
    std::vector<VideoResult> heard;
    ads->ShowVideo("rvzone", [&](VideoResult r) { heard.push_back(r); });
    video->earned = earned;
    ASSERT_TRUE(killer->complete);
    killer->complete();
    EXPECT_EQ(heard, std::vector<VideoResult>{earned ? VideoResult::COMPLETE_SHOW : VideoResult::USER_CANCELED});
    EXPECT_FALSE(ads->useAdsKiller);
  }
}

TEST_F(AdManagerTest, AnOnDemandLoadThatGaveUpCountsNoImpression) {
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  engine::SystemInfo::SetSystemMemorySize(1536);
  UseFakes();
  Start();
  video->loaded = false;
  std::vector<VideoResult> heard;
  ads->ShowVideo("rvzone", [&](VideoResult r) { heard.push_back(r); });
  video->closed(VideoResult::LOAD_TIMEOUT);
  EXPECT_EQ(heard, std::vector<VideoResult>{VideoResult::LOAD_TIMEOUT});
  EXPECT_EQ(ads->ImpressionCount(), 0);
  EXPECT_EQ(ads->LastDisplayTime(), -1000);
  EXPECT_FALSE(ScreenLock::IsLock());
}

TEST_F(AdManagerTest, APlayerWhoWasNeverRunCanWatchAndNoVideoMeansNotPossible) {
  UseFakes();
  Start();
  EXPECT_FALSE(ads->Running());
  EXPECT_TRUE(ads->IsPossibleToShowVideo());
  std::vector<VideoResult> heard;
  ads->ShowVideo("rvzone", [&](VideoResult r) { heard.push_back(r); });
  video->closed(VideoResult::COMPLETE_SHOW);
  EXPECT_EQ(heard, std::vector<VideoResult>{VideoResult::COMPLETE_SHOW});
  EXPECT_EQ(Counter("AEO_RVADS"), 1);

  video->loaded = false;
  heard.clear();
  ads->ShowVideo("rvzone", [&](VideoResult r) { heard.push_back(r); });
  EXPECT_FALSE(ScreenLock::IsLock());
  t->RunFrames(1);
  EXPECT_EQ(heard, std::vector<VideoResult>{VideoResult::NOT_POSSIBLE_TO_SHOW});
}

}  // namespace
}  // namespace adstest
