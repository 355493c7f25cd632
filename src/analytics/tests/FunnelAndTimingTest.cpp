// The offer funnel's record in its edge cases, and the performance and timing logs.
#include <functional>

#include "engine/prefs/Prefs.h"
#include "src/analytics/commonlog/BootTimeLogger.h"
#include "src/analytics/commonlog/ChanceInfoLogger.h"
#include "src/analytics/commonlog/LoadingTimeLogger.h"
#include "src/analytics/commonlog/PerformanceInfoLogger.h"
#include "src/analytics/commonlog/PerformanceInfoPlayLogger.h"
#include "src/analytics/tests/CommonLogFixture.h"
#include "src/platform/Platform.h"
#include "src/scene/GameSceneEvent.h"

namespace analyticstest {
namespace {

namespace cl = SvcModule::CommonLog;
using cl::ChanceInfoLogger;
using cl::Classification;
using cl::How;
using Texts = std::vector<std::string>;

class FunnelAndTimingTest : public CommonLogTest {
 protected:
  FunnelAndTimingTest() { cl::CoffertonStage::SetStageName("4"); }
};

TEST_F(FunnelAndTimingTest, AnOfferSendsOneRecordOfItsChoice) {
  struct Case {
    const char* name;
    bool isRepeat;
    std::function<void(ChanceInfoLogger&, engine::test::TestApp&)> play;
    std::vector<Texts> sent;  // classification .. holdingTime, stage, custom content
  } cases[] = {
      {"closed without a choice", false,
       [](ChanceInfoLogger& c, engine::test::TestApp& t) {
         t.RunFor(2.5);
         c.EndProcessWith("close");
       },
       {{"chance", "fail", "lack_of_coin", "playscene", "", "2.50", "", "", "4", ""}}},
      {"a repeating offer closed without a choice", true,
       [](ChanceInfoLogger& c, engine::test::TestApp&) { c.EndProcessWith("close"); }, {}},
      {"a rewarded video that ended well", false,
       [](ChanceInfoLogger& c, engine::test::TestApp& t) {
         t.RunFor(1);
         c.ChanceClassfication(Classification::REWARD, "continue_popup");
         t.RunFor(30);
         c.EndProcessWith("success");
       },
       {{"reward", "success", "lack_of_coin", "playscene", "continue_popup", "1.00", "", "30.00", "4", ""}}},
      {"a purchase the player cancelled", false,
       [](ChanceInfoLogger& c, engine::test::TestApp& t) {
         c.ChanceClassfication(Classification::IAP, "shop_pack_1");
         t.RunFor(4);
         c.EndProcessWith(cl::PurchaseResult{false, "UserCancelled"});
       },
       {{"iap", "fail", "lack_of_coin", "playscene", "shop_pack_1", "0.00", "UserCancelled", "4.00", "4", ""}}},
      {"an interstitial", false,
       [](ChanceInfoLogger& c, engine::test::TestApp& t) {
         c.ChanceClassfication(Classification::INTERSTITIAL, "clear");
         t.RunFor(5);
         c.EndProcessWith("closed");
       },
       {{"interstitial", "fail", "", "", "", "", "closed", "5.00", "4", ""}}},
      {"calls after the end", false,
       [](ChanceInfoLogger& c, engine::test::TestApp&) {
         c.CustomContent = "banner_a";
         c.EndProcessWith("close");
         c.ChanceClassfication(Classification::REWARD, "late");
         c.EndProcessWith("success");
         c.CheckTimeForSendLogAndUnregister();
       },
       {{"chance", "fail", "lack_of_coin", "playscene", "", "0.00", "", "", "4", "banner_a"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = Logged("Chanceinfo").size();
    {
      ChanceInfoLogger logger("playscene", How::LACK_OF_COIN, c.isRepeat);
      c.play(logger, t);
      EXPECT_TRUE(logger.IsDoneTime());
    }
    auto sent = Logged("Chanceinfo");
    sent.erase(sent.begin(), sent.begin() + static_cast<long>(before));
    EXPECT_EQ(sent, c.sent);
  }
}

TEST_F(FunnelAndTimingTest, TheOffersTimeStopsWhileTheAppIsInTheBackground) {
  ChanceInfoLogger logger("mainscene", How::ICON_TOUCH, false);
  t.RunFor(1);
  t.app().SetPaused(true);
  t.RunFor(60);
  t.app().SetPaused(false);
  t.RunFor(1);
  logger.EndProcessWith("close");
  EXPECT_EQ(Logged("Chanceinfo").back()[5], "2.00");
}

TEST_F(FunnelAndTimingTest, TheRunsOfTheDayAndTheScreensOfTheRunAreCounted) {
  cl::PerformanceInfoLogger::Initialize();
  cl::PerformanceInfoLogger::Initialize();
  EXPECT_EQ(cl::PerformanceInfoLogger::connectionOrder(), 2) << "the second run of the day";
  t.clock().Advance(24 * 3600);
  cl::PerformanceInfoLogger::Initialize();
  EXPECT_EQ(cl::PerformanceInfoLogger::connectionOrder(), 1) << "the first run of the next day";

  {
    cl::PerformanceInfoLogger shop("shop");
    t.RunFor(2);  // 120 frames at 60 per second
    shop.Leave();
    shop.Leave();
  }
  const auto lines = Logged("Performanceinfo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (Texts{"movement", "1", "1", "Enter", "shop", "", ""}));
  EXPECT_EQ(lines[1][3], "Leave");
  EXPECT_EQ(lines[1][5], "2.00");
  EXPECT_EQ(lines[1][6], "60.00");
}

TEST_F(FunnelAndTimingTest, APlayLoggerFinishedAfterTwentyFiveSecondsSentTwoLines) {
  {
    cl::PerformanceInfoPlayLogger play;
    play.AddMoveCount(3);
    t.RunFor(25);
    play.Finish(cl::PerformanceInfoPlayLogger::FinishReason::CLEAR);
    t.RunFor(20);
  }
  const auto lines = Logged("Performanceinfo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (Texts{"performance", "1", "10", "4", "3", "60.00", "0"}));
  EXPECT_EQ(lines[1][2], "20");
}

TEST_F(FunnelAndTimingTest, TheLoadingTimeIsSentOnceAndNotAfterAPause) {
  {
    cl::LoadingTimeLogger loading;
    t.RunFor(3);
    loading.SendLog();
    loading.SendLog();
  }
  ASSERT_EQ(Logged("Loadingtime").size(), 1u);
  EXPECT_EQ(Logged("Loadingtime")[0][0], "1");
  EXPECT_EQ(Logged("Loadingtime")[0][1], "1");
  {
    cl::LoadingTimeLogger paused;
    t.app().SetPaused(true);
    t.app().SetPaused(false);
    paused.SendLog();
  }
  EXPECT_EQ(Logged("Loadingtime").size(), 1u) << "a paused loading-time logger is silent";
  EXPECT_EQ(engine::Prefs::GetInt(cl::LoadingTimeLogger::TotalRunCountKey), 2);
}

TEST_F(FunnelAndTimingTest, TheBootTimeIsSentAtTheFirstSceneOnlyWithTheTermsAgreed) {
  using SvcModule::SceneBase::GameSceneEvent;
  cl::BootTimeLogger::RegisterEvent();
  GameSceneEvent::PublishOnDidEnter();
  EXPECT_TRUE(Logged("BootTime").empty()) << "no terms agreed before the splash screen";
  platform::Platform::SetIsTOSAgreed(true);
  cl::BootTimeLogger::RegisterEvent();
  t.RunFor(1.5);
  GameSceneEvent::PublishOnDidEnter();
  GameSceneEvent::PublishOnDidEnter();
  ASSERT_EQ(Logged("BootTime").size(), 1u);
  EXPECT_EQ(Logged("BootTime")[0][0], "1.5");
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(cl::BootTimeLogger::BootTimeKey), 1.5f);
}

}  // namespace
}  // namespace analyticstest
