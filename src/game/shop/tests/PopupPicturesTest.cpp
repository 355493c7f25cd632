// Every shop and reward popup drawn in English, Japanese and Korean: each asks only for
// texts the table has and draws only glyphs the fonts have; the pictures land in the build
// folder to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/HeadlessRenderer.h"
#include "src/board/core/BoardTypes.h"
#include "src/game/shop/tests/ShopFixture.h"
#include "src/scene/LocaleManager.h"

namespace game::shop::test {
namespace {

class PopupPicturesTest : public ShopTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PopupPicturesTest, EveryPopupInItsLanguage) {
  struct Shot {
    const char* popup;
    std::any param;
  };
  DateTimeCustomExtension::SetDateTime("REWARD_START", foundation::DateTime::Now().AddDays(-3.2));
  engine::Prefs::SetString("REWARD_0", "REWARD");
  engine::Prefs::SetString("REWARD_2", "REWARD");
  SetCoins(12345);
  engine::HeadlessRenderer renderer(g.t().app());
  const std::vector<Shot> shots = {
      {"StorePopup", {}},           {"ItemStorePopup", board::UseItem::BOOSTER_COLROW},
      {"DailyPopup", {}},           {"DailySpinPopup", {}},
      {"BeginnersBundlePopup", {}}, {"WeekendBundlePopup", {}},
      {"DontGiveUpBundlePopup", {}}, {"EventPackPopup", {}},
      {"StarterPackPopup", {}},     {"WeekendSalePopup", {}},
  };
  {
    const char* language = GetParam();
    engine::Prefs::SetString("SET_LANGUAGE", language);
    scene::LocaleManager::ChangeLocaleLanguage();
    for (const auto& shot : shots) {
      SCOPED_TRACE(std::string(shot.popup) + " " + language);
      Open(shot.popup, shot.param);
      g.t().RunFor(0.35);
      const std::string path = std::string(NINEFOLD_BINARY_DIR) + "/shop-" + shot.popup + "-" + language + ".png";
      EXPECT_TRUE(g.t().app().Screenshot(path));
      if (std::string(shot.popup) == "StorePopup") {
        Tap(shot.popup, "MoreOffers");
        g.t().RunFor(0.3);
        EXPECT_TRUE(g.t().app().Screenshot(std::string(NINEFOLD_BINARY_DIR) + "/shop-StorePopup2-" + language + ".png"));
      }
      ASSERT_TRUE(scene::Scene::ClosePopup(shot.popup));
      ASSERT_TRUE(RunUntilClosed());
    }
  }
  EXPECT_EQ(scene::LocaleManager::MissingKeys(), std::vector<std::string>{});
  EXPECT_FALSE(g.t().log().Contains("no font has the glyph"));
  engine::Prefs::SetString("SET_LANGUAGE", "EN");
  scene::LocaleManager::ChangeLocaleLanguage();
}

INSTANTIATE_TEST_SUITE_P(Languages, PopupPicturesTest, ::testing::Values("EN", "JP", "KR"));

}  // namespace
}  // namespace game::shop::test
