#include <gtest/gtest.h>

#include <string>

#include "sdk/ads/AdRevenueReporter.h"
#include "sdk/ads/FullScreenCard.h"
#include "sdk/ads/MobileAds.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/scene/Scene.h"
#include "src/scene/ScreenLock.h"
#include "src/store/AdManager.h"
#include "src/store/Cofferton.h"

namespace game {
namespace {

using test::GameLaunch;

// The game as a player meets its advertisements: the stand-in's card between screens
// for a player who has not paid, once the first run's grace has passed.
class AdsInGameTest : public ::testing::Test {
 protected:
  AdsInGameTest() { sdk::ads::MobileAds::Shared().Reset(); }
  ~AdsInGameTest() override { sdk::ads::MobileAds::Shared().Reset(); }
  // Plays the title past the grace, then opens level 1; whether the card came up.
  bool CardBeforeTheLevel(GameLaunch& g) {
    if (!g.StartToTitle()) return false;
    g.t().SetFrameDelta(0.1);
    g.t().RunFor(150);
    scene::Scene::ChangeTo("PlayScene");
    g.t().RunFor(2);
    EXPECT_FALSE(sdk::ads::FullScreenCard::IsShown()) << "inside the grace";
    g.t().RunUntil([] { return GameLaunch::IsCurrent("PlayScene"); }, 5);
    scene::Scene::ChangeTo("MainScene");
    g.t().RunUntil([] { return GameLaunch::IsCurrent("MainScene"); }, 5);
    g.t().RunFor(40);
    scene::Scene::ChangeTo("PlayScene");
    return g.t().RunUntil([] { return sdk::ads::FullScreenCard::IsShown(); }, 3);
  }
};

TEST_F(AdsInGameTest, AFirstRunPlayerSeesAnInterstitialAfterTheGraceUnderTheLock) {
  GameLaunch g;
  ASSERT_TRUE(CardBeforeTheLevel(g));
  EXPECT_TRUE(SvcModule::Core::ScreenLock::IsLock());
  EXPECT_TRUE(store::AdManager::Instance()->BannerInst->IsVisible()) << "the banner runs too";
  sdk::ads::FullScreenCard::Close();
  ASSERT_TRUE(g.t().RunUntil([] { return !SvcModule::Core::ScreenLock::IsLock(); }, 3));
  EXPECT_EQ(store::AdManager::Instance()->ImpressionCount(), 1);
  EXPECT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent("PlayScene"); }, 5)) << "the level follows the ad";
}

TEST_F(AdsInGameTest, APayerNeverSeesOne) {
  GameLaunch g;
  store::Cofferton::SetRich(true);
  EXPECT_FALSE(CardBeforeTheLevel(g));
  EXPECT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent("PlayScene"); }, 5)) << "straight into the level";
  EXPECT_EQ(store::AdManager::Instance()->ImpressionCount(), 0);
  EXPECT_FALSE(store::AdManager::Instance()->Running());
}

}  // namespace
}  // namespace game
