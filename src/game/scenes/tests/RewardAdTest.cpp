#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "src/game/scenes/RewardAd.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/store/AdManager.h"

namespace game {
namespace {

using VideoResult = Tollary::Promotion::VideoResult;

// A rewarded video whose close the test chooses.
class ScriptedVideo final : public Tollary::Promotion::Video {
 public:
  std::vector<std::string> shows;
  std::function<void(Result)> closed;
  void Destroy() override {}
  bool IsLoadedImpl() override { return true; }
  bool IsLoadableImpl() override { return false; }
  void Initialize() override {}
  void Load(std::function<void(bool)>) override {}
  void Show(const std::string& zone, std::function<void()>, std::function<void(Result)> onClosed) override {
    shows.push_back(zone);
    closed = std::move(onClosed);
  }
  bool IsAvailableImpl() override { return true; }
  std::string GetNetworkAdapterName() override { return "scripted"; }
};

class RewardAdTest : public ::testing::Test {
 protected:
  RewardAdTest() {
    t.app().Service<engine::TaskService>();
    platform::ApplicationEventHelper::Initialize();
    Tollary::Promotion::Video::AddCreateInstance([this](const std::string&, const std::string&, const std::vector<std::string>&) {
      video = std::make_shared<ScriptedVideo>();
      return video;
    });
    ads = std::make_shared<store::AdManager>();
    ads->Initialize();
    t.RunFrames(2);
  }
  // Watches one video that closes with `r`; what the callback heard.
  std::vector<bool> Watch(VideoResult r) {
    std::vector<bool> heard;
    RewardAd::ShowVideoAds("ClearPopup", [&](bool watched) { heard.push_back(watched); });
    if (video->closed) std::exchange(video->closed, nullptr)(r);
    t.RunFrames(2);
    return heard;
  }
  engine::test::TestApp t;
  std::shared_ptr<store::AdManager> ads;
  std::shared_ptr<ScriptedVideo> video;
};

TEST_F(RewardAdTest, TheFirstQueryStartsTheDayAndTheCapHoldsUntilTheNextDay) {
  EXPECT_FALSE(engine::Prefs::HasKey(RewardAd::kTimeKey));
  EXPECT_TRUE(RewardAd::IsAdInterstitialReward("ReadyPopup"));
  EXPECT_TRUE(engine::Prefs::HasKey(RewardAd::kTimeKey));
  engine::Prefs::SetInt(RewardAd::kCountKey, 998);
  EXPECT_TRUE(RewardAd::IsAdInterstitialReward("ReadyPopup"));
  EXPECT_EQ(Watch(VideoResult::COMPLETE_SHOW), std::vector<bool>{true});
  EXPECT_EQ(engine::Prefs::GetInt(RewardAd::kCountKey), 999);
  EXPECT_FALSE(RewardAd::IsAdInterstitialReward("ReadyPopup")) << "999 a day";
  t.clock().Advance(24 * 3600);
  EXPECT_TRUE(RewardAd::IsAdInterstitialReward("ReadyPopup")) << "a new day";
  EXPECT_EQ(engine::Prefs::GetInt(RewardAd::kCountKey), 0);
}

TEST_F(RewardAdTest, OnlyACompletedVideoCountsAndPays) {
  struct Case {
    VideoResult result;
    bool watched;
  };
  for (const Case& c : {Case{VideoResult::COMPLETE_SHOW, true}, Case{VideoResult::USER_CANCELED, false},
                        Case{VideoResult::SHOW_FAILED, false}, Case{VideoResult::LOAD_TIMEOUT, false}}) {
    const int before = engine::Prefs::GetInt(RewardAd::kCountKey);
    ads->SkipInterstitial(100);
    EXPECT_EQ(Watch(c.result), std::vector<bool>{c.watched}) << Tollary::Promotion::VideoResultName(c.result);
    EXPECT_EQ(engine::Prefs::GetInt(RewardAd::kCountKey), before + (c.watched ? 1 : 0));
    EXPECT_LE(ads->TimeOfEndSkip(), t.app().RealtimeSinceStartup()) << "the skip window ends with the video";
  }
  EXPECT_EQ(video->shows.front(), "rvzone");
}

TEST_F(RewardAdTest, OfflineTheAnswerIsFalseAtOnceAndNothingIsAsked) {
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(RewardAd::IsAdInterstitialReward("ReadyPopup"));
  std::vector<bool> heard;
  RewardAd::ShowVideoAds("ContinuePopup", [&](bool watched) { heard.push_back(watched); });
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_TRUE(video->shows.empty());
}

}  // namespace
}  // namespace game
