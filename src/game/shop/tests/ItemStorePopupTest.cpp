// The item store: three of an item for coins, the way to the coin store when coins are
// short, and its texts in the player's language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/game/shop/ItemStorePopupHandler.h"
#include "src/game/shop/StorePopupHandler.h"
#include "src/game/shop/tests/ShopFixture.h"
#include "src/scene/LocaleManager.h"

namespace game::shop::test {
namespace {

using board::UseItem;
using sdk::purchasing::PurchaseAnswer;

class ItemStorePopupTest : public ShopTest {
 protected:
  ItemStorePopupHandler* Popup() { return Handler<ItemStorePopupHandler>(ItemStorePopupHandler::kName); }
};

TEST_F(ItemStorePopupTest, TwoDrillsAndSeventyCoinsBuyThreeMore) {
  Have("item_drill", 2);
  SetCoins(70);
  Open(ItemStorePopupHandler::kName, UseItem::DRILL);
  EXPECT_EQ(Popup()->price->text, "70");
  EXPECT_EQ(Popup()->coinCount->text, "70");
  Tap(ItemStorePopupHandler::kName, "Buy");
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_FALSE(result->has_value());
  EXPECT_EQ(store::Wallet::GetItemCount("item_drill"), 5);
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), 0);
  EXPECT_EQ(Popup()->coinCount->text, "0");
  EXPECT_EQ(Events("Buy_Item"), std::vector<std::string>{"item_drill"});
}

TEST_F(ItemStorePopupTest, ThreeDrillsCloseWithoutBuying) {
  Have("item_drill", 3);
  SetCoins(500);
  Open(ItemStorePopupHandler::kName, UseItem::DRILL);
  Tap(ItemStorePopupHandler::kName, "Buy");
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_EQ(store::Wallet::GetItemCount("item_drill"), 3);
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), 500);
  EXPECT_TRUE(Events("Buy_Item").empty());
}

TEST_F(ItemStorePopupTest, TooFewCoinsOpenTheCoinStoreAndItsCoinsCount) {
  Have("item_drill", 0);
  SetCoins(69);
  Open(ItemStorePopupHandler::kName, UseItem::DRILL);
  Tap(ItemStorePopupHandler::kName, "Buy");
  ASSERT_TRUE(g.t().RunUntil([] { return scene::Scene::IsPopupOpen(StorePopupHandler::kName) && !scene::Scene::IsPopupShowing(); }, 5));
  EXPECT_TRUE(scene::Scene::IsPopupOpen(ItemStorePopupHandler::kName)) << "the item store waits below";
  Shop().purchaseAnswers().Push(PurchaseAnswer::Success());
  Tap(StorePopupHandler::kName, "Page1/coin35/Buy");
  Settle();
  Tap(StorePopupHandler::kName, "CloseButton");
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(StorePopupHandler::kName); }, 5));
  g.t().RunFrames(2);
  EXPECT_EQ(Popup()->coinCount->text, "104");
  Tap(ItemStorePopupHandler::kName, "Buy");
  ASSERT_TRUE(RunUntilClosed());
  EXPECT_EQ(store::Wallet::GetItemCount("item_drill"), 3);
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), 34);
}

TEST_F(ItemStorePopupTest, EachItemShowsItsRowAndALanguageChangeRewritesIt) {
  struct Case {
    UseItem item;
    const char* title;
    const char* name;
    const char* icon;
    const char* price;
  };
  const Case cases[] = {
      {UseItem::SHUFFLE, "m_itemstore", "m_shuffler", "shuffler", "55"},
      {UseItem::COL, "m_itemstore", "m_magical_arrow_column", "magicarrow_col", "85"},
      {UseItem::POP, "m_itemstore", "m_magical_compass", "compas", "100"},
      {UseItem::BOOSTER_BOMB, "m_booster_store", "m_tntbomb", "tntbomb", "50"},
  };
  for (const auto& c : cases) {
    Open(ItemStorePopupHandler::kName, c.item);
    EXPECT_EQ(Popup()->title->text, scene::LocaleManager::GetString(c.title));
    EXPECT_EQ(Popup()->name->text, scene::LocaleManager::GetString(c.name));
    EXPECT_EQ(Popup()->icon->spriteName, c.icon);
    EXPECT_EQ(Popup()->price->text, c.price);
    Tap(ItemStorePopupHandler::kName, "CloseButton");
    ASSERT_TRUE(RunUntilClosed());
  }
  Open(ItemStorePopupHandler::kName, UseItem::BOOSTER_POP);
  engine::Prefs::SetString("SET_LANGUAGE", "JP");
  scene::LocaleManager::ChangeLocaleLanguage();
  EXPECT_EQ(Popup()->title->text, "ブースターショップ");
  EXPECT_EQ(Popup()->name->text, "クリスタルキューブ");
  EXPECT_EQ(Popup()->desc->text, "クリスタルキューブを置いた状態でレベルを始めます。");
  engine::Prefs::SetString("SET_LANGUAGE", "EN");
  scene::LocaleManager::ChangeLocaleLanguage();
}

}  // namespace
}  // namespace game::shop::test
