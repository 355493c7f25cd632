// The coin shop: its two pages for each kind of player and day, its balance, and buying
// a bundle or a coin pack through the store stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "src/game/scenes/CustomCalendar.h"
#include "src/game/scenes/LevelSceneHandler.h"
#include "src/game/shop/PopupKit.h"
#include "src/game/shop/StorePopupHandler.h"
#include "src/game/shop/tests/ShopFixture.h"
#include "src/store/Cofferton.h"

namespace game::shop::test {
namespace {

using sdk::purchasing::PurchaseAnswer;

TEST(StorePageTest, PageOneForEachPlayerAndDay) {
  struct Case {
    bool eligible, weekend, payer, android;
    StorePopupHandler::Page1 want;
  };
  const Case cases[] = {
      {true, true, false, false, {"beginnersbundle", "weekendbundle", "coin35", "coin200"}},
      {true, false, false, false, {"beginnersbundle", "amethystbundle", "coin35", "coin200"}},
      {true, false, true, false, {"beginnersbundle", "emeraldbundle", "coin200", "coin420"}},
      {false, true, false, false, {"weekendbundle", "amethystbundle", "coin35", "coin200"}},
      {false, true, true, true, {"weekendbundle", "emeraldbundle", "coin35", "coin200"}},
      {false, false, false, true, {"amethystbundle", "emeraldbundle", "coin35", "coin200"}},
      {false, false, true, true, {"emeraldbundle", "amethystbundle", "coin35", "coin200"}},
      {false, false, false, false, {"amethystbundle", "emeraldbundle", "coin35", "coin200"}},
      {false, false, true, false, {"emeraldbundle", "sapphirebundle", "coin200", "coin420"}},
  };
  for (const auto& c : cases) {
    const auto got = StorePopupHandler::ArrangePage1(c.eligible, c.weekend, c.payer, c.android);
    EXPECT_EQ(std::vector<std::string>({got.upper, got.lower, got.coinUpper, got.coinLower}),
              std::vector<std::string>({c.want.upper, c.want.lower, c.want.coinUpper, c.want.coinLower}))
        << "eligible " << c.eligible << " weekend " << c.weekend << " payer " << c.payer << " android " << c.android;
  }
}

TEST(StorePageTest, PageTwoListsPayersDiamondFirst) {
  const auto& ids = StorePopupHandler::bundleList;
  auto names = [&](const std::vector<int>& indexes) {
    std::vector<std::string> out;
    for (int i : indexes) out.push_back(ids[static_cast<size_t>(i)]);
    return out;
  };
  EXPECT_EQ(names(StorePopupHandler::ArrangePage2(true, true, true)),
            (std::vector<std::string>{"beginnersbundle", "weekendbundle", "diamondbundle", "sapphirebundle", "emeraldbundle",
                                      "rubybundle", "crystalbundle", "amethystbundle"}));
  EXPECT_EQ(names(StorePopupHandler::ArrangePage2(false, false, false)),
            (std::vector<std::string>{"amethystbundle", "crystalbundle", "rubybundle", "emeraldbundle", "sapphirebundle",
                                      "diamondbundle"}));
}

TEST(StorePageTest, TheBalanceGroupsThousands) {
  EXPECT_EQ(PopupKit::CoinText(0), "0");
  EXPECT_EQ(PopupKit::CoinText(999), "999");
  EXPECT_EQ(PopupKit::CoinText(12345), "12,345");
  EXPECT_EQ(PopupKit::CoinText(1234567), "1,234,567");
}

class StorePopupTest : public ShopTest {
 protected:
  StorePopupHandler* Store() { return Handler<StorePopupHandler>(StorePopupHandler::kName); }
  // The tiles shown on the current page, top first.
  std::vector<std::string> Shown() {
    std::vector<std::pair<float, std::string>> tiles;
    for (auto& b : Store()->bundles)
      if (b->gameObject()->activeInHierarchy()) tiles.push_back({-b->transform().position().y, b->gameObject()->name()});
    for (auto& c : Store()->coins)
      if (c->gameObject()->activeInHierarchy()) tiles.push_back({-c->transform().position().y, c->gameObject()->name()});
    std::sort(tiles.begin(), tiles.end());
    std::vector<std::string> out;
    for (auto& [y, name] : tiles) out.push_back(name);
    return out;
  }
  bool Weekday() { return !CustomCalendar::IsWeekend(); }
};

TEST_F(StorePopupTest, TheTitleOpensTheStoreWithTheBalance) {
  SetCoins(12345);
  auto* title = scene::Scene::CurrentScene();
  engine::Transform* button = title->transform().Find("StoreButton");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(engine::test::TapWorld(g.t(), button->position(), scene::Scene::GetCamera(title)));
  ASSERT_TRUE(g.t().RunUntil([] { return scene::Scene::IsPopupOpen(StorePopupHandler::kName) && !scene::Scene::IsPopupShowing(); }, 5));
  EXPECT_EQ(Store()->coincount->text, "12,345");
  SetCoins(0);
  EXPECT_EQ(Store()->coincount->text, "0") << "rewritten as the wallet changes";
  ASSERT_TRUE(Weekday()) << "the fake clock starts on a Friday";
  EXPECT_EQ(Shown(), (std::vector<std::string>{"amethystbundle", "emeraldbundle", "coin35", "coin200"}));
  EXPECT_TRUE(Store()->restoreObjs[0]->activeSelf());
  EXPECT_TRUE(Store()->moreOffers->activeSelf());
  Tap(StorePopupHandler::kName, "MoreOffers");
  EXPECT_EQ(Store()->currentPage, 2);
  EXPECT_FALSE(Store()->restoreObjs[0]->activeSelf()) << "the restore button is on page 1 only";
  EXPECT_FALSE(Store()->moreOffers->activeSelf());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"amethystbundle", "crystalbundle", "rubybundle", "emeraldbundle",
                                               "sapphirebundle", "diamondbundle", "coin35", "coin200", "coin420", "coin870",
                                               "coin1800", "coin3800"}));
  EXPECT_FLOAT_EQ(Store()->contentLength, 31) << "six bundles on a weekday, the beginners bundle not offered";
  g.t().RunFor(1.1);  // the director takes one back press a second
  engine::test::PressKey(g.t(), engine::Key::Escape);
  EXPECT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5)) << "the back key closes it";
}

TEST_F(StorePopupTest, TheBeginnersBundleNeedsLevelTwelveAndLeavesOnceBought) {
  engine::Prefs::SetInt("BEGINNERS_ALREADY_BUY", 0);
  Open(StorePopupHandler::kName);
  EXPECT_EQ(Shown()[0], "amethystbundle") << "level 12 not cleared: not offered";
  Store()->SetPage(2);
  EXPECT_EQ(Shown()[0], "amethystbundle");
  Store()->SetPage(1);

  ClearLevel(12);
  Store()->Refresh();
  ASSERT_EQ(Shown()[0], "beginnersbundle");
  auto* scene = scene::Scene::CurrentScene()->AddComponent<MessageCounter>();
  LevelSceneHandler::LastLevel = 7;
  const int coins = store::Wallet::GetItemCount("jewelcoin");
  Tap(StorePopupHandler::kName, "Page1/beginnersbundle/Buy");
  ASSERT_TRUE(AnswerSheet(true)) << "the stand-in's sheet asks, the player buys";
  Settle();
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), coins + 100) << "paid by the director";
  EXPECT_EQ(engine::Prefs::GetInt("BEGINNERS_ALREADY_BUY"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("beginnersbundle"), 1);
  EXPECT_EQ(Events("iap_reinforcement"), std::vector<std::string>{"store_popup|beginnersbundle|7|1|buy"});
  EXPECT_EQ(scene->banners, 1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"emeraldbundle", "sapphirebundle", "coin200", "coin420"}))
      << "page 1 arranged again without the bundle, for a payer now";
  EXPECT_EQ(g.iapLines().lines, std::vector<std::string>{"shop beginnersbundle"});
  EXPECT_FALSE(g.t().log().Contains("purchase error"));
  LevelSceneHandler::LastLevel = 1;
}

TEST_F(StorePopupTest, ACancelSendsCloseAndNothingElse) {
  Open(StorePopupHandler::kName);
  auto* scene = scene::Scene::CurrentScene()->AddComponent<MessageCounter>();
  Tap(StorePopupHandler::kName, "Page1/amethystbundle/Buy");
  ASSERT_TRUE(AnswerSheet(false));
  Settle();
  EXPECT_EQ(Events("iap_reinforcement"), std::vector<std::string>{"store_popup|amethystbundle|||close"});
  EXPECT_FALSE(engine::Prefs::HasKey("amethystbundle"));
  EXPECT_EQ(scene->banners, 0);
  EXPECT_TRUE(scene::Scene::IsPopupOpen(StorePopupHandler::kName));
}

TEST_F(StorePopupTest, AProductBoughtThreeTimesCarriesThree) {
  Open(StorePopupHandler::kName);
  for (int i = 0; i < 3; ++i) {
    Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
    Tap(StorePopupHandler::kName, "Page1/emeraldbundle/Buy");
    Settle();
  }
  EXPECT_EQ(engine::Prefs::GetInt("emeraldbundle"), 3);
  const auto events = Events("iap_reinforcement");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2], "store_popup|emeraldbundle|1|3|buy");
}

TEST_F(StorePopupTest, ACoinPackChecksItsCoinsArrived) {
  Open(StorePopupHandler::kName);
  const int coins = store::Wallet::GetItemCount("jewelcoin");
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  Tap(StorePopupHandler::kName, "Page1/coin200/Buy");
  Settle();
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), coins + 200);
  EXPECT_EQ(Store()->coincount->text, PopupKit::CoinText(coins + 200));
  EXPECT_EQ(Events("Buy_Coin"), std::vector<std::string>{"coin200|"});
  EXPECT_FALSE(g.t().log().Contains("purchase error"));
  EXPECT_TRUE(Events("iap_reinforcement").empty()) << "coin packs send no bundle event";
}

TEST_F(StorePopupTest, AndroidShowsNoRestoreButton) {
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  Open(StorePopupHandler::kName);
  EXPECT_FALSE(Store()->restoreObjs[0]->activeSelf());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"amethystbundle", "emeraldbundle", "coin35", "coin200"}));
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

}  // namespace
}  // namespace game::shop::test
