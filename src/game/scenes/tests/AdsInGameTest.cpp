#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/backend/HeadlessRenderer.h"
#include "sdk/ads/FullScreenCard.h"
#include "sdk/ads/MobileAds.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/TextMesh.h"
#include "src/scene/LocaleManager.h"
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
  // Frames of game time with the stand-in's worker drained after each, as a phone's SDK
  // thread keeps up with the game.
  static bool Run(GameLaunch& g, double seconds, const std::function<bool()>& until = [] { return false; }) {
    return g.RunWithAds(seconds, until);
  }
  // Plays the title past the grace, then opens level 1; whether the card came up.
  bool CardBeforeTheLevel(GameLaunch& g) {
    if (!g.StartToTitle()) return false;
    g.t().SetFrameDelta(0.1);
    Run(g, 150);
    scene::Scene::ChangeTo("PlayScene");
    Run(g, 2);
    EXPECT_FALSE(sdk::ads::FullScreenCard::IsShown()) << "inside the grace";
    Run(g, 5, [] { return GameLaunch::IsCurrent("PlayScene"); });
    scene::Scene::ChangeTo("MainScene");
    Run(g, 5, [] { return GameLaunch::IsCurrent("MainScene"); });
    Run(g, 40);
    scene::Scene::ChangeTo("PlayScene");
    return Run(g, 3, [] { return sdk::ads::FullScreenCard::IsShown(); });
  }
};

TEST_F(AdsInGameTest, AFirstRunPlayerSeesAnInterstitialAfterTheGraceUnderTheLock) {
  GameLaunch g;
  ASSERT_TRUE(CardBeforeTheLevel(g));
  EXPECT_TRUE(SvcModule::Core::ScreenLock::IsLock());
  EXPECT_TRUE(store::AdManager::Instance()->BannerInst->IsVisible()) << "the banner runs too";
  sdk::ads::FullScreenCard::Close();
  ASSERT_TRUE(Run(g, 3, [] { return !SvcModule::Core::ScreenLock::IsLock(); }));
  EXPECT_EQ(store::AdManager::Instance()->ImpressionCount(), 1);
  EXPECT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent("PlayScene"); }, 5)) << "the level follows the ad";
}

TEST_F(AdsInGameTest, TheTitleShowsTheBannerStripAtTheBottom) {
  GameLaunch g;
  engine::HeadlessRenderer renderer(g.t().app());
  ASSERT_TRUE(g.StartToTitle());
  ASSERT_TRUE(Run(g, 10, [] { return store::AdManager::Instance()->BannerInst->IsVisible(); }));
  ASSERT_TRUE(renderer.Render());
  const engine::Image image = renderer.Capture();
  ASSERT_FALSE(image.empty());
  const int x = image.width / 10;  // beside the title's pictures
  // The same screen without the strip shows what the strip covers, and only that.
  store::AdManager::Instance()->BannerInst->Hide();
  ASSERT_TRUE(Run(g, 10, [] { return !store::AdManager::Instance()->BannerInst->IsVisible(); }));
  ASSERT_TRUE(renderer.Render());
  const engine::Image bare = renderer.Capture();
  ASSERT_EQ(bare.height, image.height);
  EXPECT_NE(image.At(x, image.height - 10), bare.At(x, bare.height - 10)) << "the strip covers the screen's bottom";
  EXPECT_EQ(image.At(x, image.height - 400), bare.At(x, bare.height - 400)) << "and nothing above it";
  if (const char* keep = std::getenv("NINEFOLD_KEEP_SHOTS")) renderer.Screenshot(std::string(keep) + "/title-banner.png");
}

// The banner strip and the full-screen card are the stand-ins' own views, yet a player
// reads them in the language the game speaks.
TEST_F(AdsInGameTest, TheStandInsAdsSpeakThePlayersLanguage) {
  for (const char* language : {"EN", "JP", "KR"}) {
    SCOPED_TRACE(language);
    GameLaunch g;
    engine::Prefs::SetString(scene::LocaleManager::LanguageKey, language);
    ASSERT_TRUE(g.StartToTitle());
    ASSERT_TRUE(Run(g, 10, [] { return store::AdManager::Instance()->BannerInst->IsVisible(); }));
    ASSERT_EQ(scene::LocaleManager::language(), language);
    engine::Object* strip = engine::Object::Find("MobileAdsBanner");
    ASSERT_TRUE(strip);
    engine::Transform* label = strip->transform().Find("Strip/Text");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->gameObject()->GetComponent<engine::TextMesh>()->text, scene::LocaleManager::GetString("m_ad_banner"));
    int owner = 0;
    sdk::ads::FullScreenCard::Show(&owner, true, 5, nullptr, nullptr);
    g.t().RunFrames(1);
    std::string expected = scene::LocaleManager::GetString("m_ad_reward_in");
    expected.replace(expected.find("{0}"), 3, "5");
    EXPECT_EQ(sdk::ads::FullScreenCard::CountdownText(), expected);
    if (std::string(language) != "EN") {
      EXPECT_EQ(sdk::ads::FullScreenCard::CountdownText().find("Reward"), std::string::npos);
    }
    g.Picture(std::string("ad-card-") + language);
    sdk::ads::FullScreenCard::Dismiss(&owner);
  }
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
