#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/TestApp.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/FullScreenAd.h"
#include "sdk/ads/FullScreenCard.h"
#include "sdk/ads/MobileAds.h"

namespace sdk::ads {
namespace {

class MobileAdsTest : public ::testing::Test {
 protected:
  MobileAdsTest() { Sdk().Reset(); }
  ~MobileAdsTest() override { Sdk().Reset(); }
  static MobileAds& Sdk() { return MobileAds::Shared(); }
  // Frames until pred holds, the worker drained after each.
  bool Until(const std::function<bool()>& pred, double seconds = 5) {
    const double end = t.app().RealtimeSinceStartup() + seconds;
    while (!pred()) {
      if (t.app().RealtimeSinceStartup() >= end) return false;
      t.Step();
      Sdk().reports().WaitIdle();
    }
    return true;
  }
  std::shared_ptr<RewardedAd> LoadRewarded() {
    std::shared_ptr<RewardedAd> loaded;
    RewardedAd::Load("unit", {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { loaded = ad; });
    EXPECT_TRUE(Until([&] { return loaded != nullptr; }));
    return loaded;
  }
  engine::test::TestApp t;
};

TEST_F(MobileAdsTest, TheStartReportsOnAWorkerThreadAfterItsDelay) {
  std::atomic<bool> done{false};
  std::thread::id where;
  Sdk().Initialize([&](const InitializationStatus& status) {
    where = std::this_thread::get_id();
    EXPECT_EQ(status.ToString(), "{DesktopAdapter: Ready}");
    done = true;
  });
  EXPECT_FALSE(done);
  ASSERT_TRUE(Until([&] { return done.load(); }));
  EXPECT_NE(where, std::this_thread::get_id());
}

TEST_F(MobileAdsTest, LoadsFillOrFailAfterTheirDelay) {
  LoadPlan fail;
  fail.fills = false;
  fail.delay = 2;
  Sdk().interstitialLoads.Push(fail);
  std::optional<AdError> error;
  bool answered = false;
  InterstitialAd::Load("unit", {{{"npa", "1"}}}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
    EXPECT_EQ(ad, nullptr);
    error = e;
    answered = true;
  });
  EXPECT_EQ(Sdk().calls().Last("InterstitialAd.Load")->args, (std::vector<std::string>{"unit", "npa=1"}));
  EXPECT_TRUE(Until([&] { return answered; }, 1.5) == false);
  ASSERT_TRUE(Until([&] { return answered; }));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, "No fill.");
}

TEST_F(MobileAdsTest, AScriptedShowRaisesExactlyItsSteps) {
  ShowPlan plan;
  plan.card = false;
  plan.steps = {{0, ShowStep::Opened}, {0.5, ShowStep::RewardEarned}, {1, ShowStep::Paid}};  // the close is lost
  Sdk().shows.Push(plan);
  auto ad = LoadRewarded();
  ASSERT_TRUE(ad);
  std::vector<std::string> seen;
  std::mutex m;
  auto note = [&](const char* what) {
    std::lock_guard l(m);
    seen.push_back(what);
  };
  ad->OnAdFullScreenContentOpened.Subscribe([&] { note("opened"); });
  ad->OnAdFullScreenContentClosed.Subscribe([&] { note("closed"); });
  ad->OnAdPaid.Subscribe([&](AdValue v) {
    EXPECT_EQ(v.value, 2000);
    note("paid");
  });
  ad->Show([&](const Reward&) { note("reward"); });
  EXPECT_FALSE(ad->CanShowAd()) << "a shown ad is used up";
  Until([] { return false; }, 2);
  std::lock_guard l(m);
  EXPECT_EQ(seen, (std::vector<std::string>{"opened", "reward", "paid"}));
}

TEST_F(MobileAdsTest, AShowThatNeverOpensAndADestroyedAdRaiseNothing) {
  ShowPlan silent;
  silent.card = false;
  Sdk().shows.Push(silent);
  ShowPlan late;
  late.card = false;
  late.steps = {{0.5, ShowStep::Opened}, {1, ShowStep::Closed}};
  Sdk().shows.Push(late);
  std::atomic<int> events{0};
  for (int i = 0; i < 2; ++i) {
    auto ad = LoadRewarded();
    ad->OnAdFullScreenContentOpened.Subscribe([&] { ++events; });
    ad->OnAdFullScreenContentClosed.Subscribe([&] { ++events; });
    ad->Show(nullptr);
    if (i == 1) ad->Destroy();  // late events of a destroyed ad never come
    Until([] { return false; }, 2);
  }
  EXPECT_EQ(events, 0);
}

TEST_F(MobileAdsTest, AnAdThatCannotShowFailsAndTheCardClosesOnlyWhenAsked) {
  LoadPlan refuses;
  refuses.canShow = false;
  Sdk().rewardedLoads.Push(refuses);
  auto ad = LoadRewarded();
  std::atomic<bool> failed{false};
  ad->OnAdFullScreenContentFailed.Subscribe([&](AdError) { failed = true; });
  ad->Show(nullptr);
  ASSERT_TRUE(Until([&] { return failed.load(); }));

  auto shown = LoadRewarded();
  std::atomic<bool> closed{false}, rewarded{false};
  shown->OnAdFullScreenContentClosed.Subscribe([&] { closed = true; });
  shown->Show([&](const Reward&) { rewarded = true; });
  ASSERT_TRUE(FullScreenCard::IsShown());
  Until([] { return false; }, 6);
  EXPECT_TRUE(rewarded) << "the countdown ended";
  EXPECT_FALSE(closed) << "the card waits for the player";
  FullScreenCard::Close();
  ASSERT_TRUE(Until([&] { return closed.load(); }));
  EXPECT_FALSE(FullScreenCard::IsShown());
}

TEST_F(MobileAdsTest, ABannerShowsItsStripOnlyOnceLoaded) {
  auto view = std::make_shared<BannerView>("unit", AdSizeSpec::Banner(), AdPosition::Bottom);
  std::atomic<int> loaded{0};
  view->OnBannerAdLoaded.Subscribe([&] { ++loaded; });
  view->Show();
  EXPECT_EQ(engine::Object::Find("MobileAdsBanner"), nullptr) << "nothing to show yet";
  view->LoadAd({});
  ASSERT_TRUE(Until([&] { return loaded == 1; }));
  view->Show();
  EXPECT_NE(engine::Object::Find("MobileAdsBanner"), nullptr);
  view->Destroy();
  t.RunFrames(1);
  EXPECT_EQ(engine::Object::Find("MobileAdsBanner"), nullptr);
}

}  // namespace
}  // namespace sdk::ads
