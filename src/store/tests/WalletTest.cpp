#include <gtest/gtest.h>

#include "src/scene/AdGate.h"
#include "src/store/SceneAdGate.h"

#include "src/store/tests/StoreFixture.h"

namespace storetest {
namespace {

using store::CoffertonInstance;
using store::InventoryItem;
using store::Wallet;

class WalletTest : public StoreFixture {};

TEST_F(WalletTest, WithoutAWalletNothingCountsAndNothingSaves) {
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 0);
  EXPECT_FALSE(Wallet::Save());
  Wallet::Gain("jewelcoin", 5);
  EXPECT_FALSE(Wallet::Use("jewelcoin", 1));
  EXPECT_EQ(Wallet::ToJson(), "");
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(t->log().Contains("Wallet.current is null"));
  EXPECT_EQ(CoffertonInstance::Instance(), nullptr);
}

TEST_F(WalletTest, TheWalletStartsFromTheCatalogueAndSavesItsExactText) {
  t->log().Clear();
  Start();
  EXPECT_TRUE(t->log().Contains("Error loading wallet_inventory")) << "a first start has nothing stored";
  EXPECT_EQ(CoffertonInstance::Instance(), context.get());
  EXPECT_EQ(context->GetShopItemByID("coin200")->rewards.at(0).count, 200);
  EXPECT_EQ(context->GetInventoryItemByID("noads")->consumable, false);
  EXPECT_EQ(context->GetShopItemByID("nothing"), nullptr);
  EXPECT_EQ(context->GetInventoryItemByID(""), nullptr);
  EXPECT_TRUE(t->log().Contains("CoffertonInstance.GetInventoryItemByID_id_instance_is_null_or_empty"));
  EXPECT_EQ(Wallet::ToJson(), R"(["jewelcoin", 0, "item_drill", 2, "booster_bomb", 0])") << "one entry per consumable item";

  Wallet::Gain("jewelcoin", 200);
  Wallet::Use("item_drill", 1);
  Wallet::Gain("name \"with\" quotes\\", 1);
  EXPECT_TRUE(Wallet::Save());
  EXPECT_EQ(Committed("wallet_inventory"),
            R"(["jewelcoin", 200, "item_drill", 1, "booster_bomb", 0, "name \"with\" quotes\\", 1])");
}

TEST_F(WalletTest, TwoItemsSaveAsTheirPairsAndNothingElse) {
  engine::test::TestAppOptions options;
  fs::create_directories(root / "two" / "settings");
  std::ofstream(root / "two" / "settings" / "CoffertonScriptable.json")
      << R"({"inventoryItems": [{"id": "jewelcoin", "consumable": true}, {"id": "item_drill", "consumable": true}]})";
  options.assetsRoot = (root / "two").string();
  t.reset();
  t = std::make_unique<engine::test::TestApp>(options);
  t->app().Service<engine::PrefsService>().SetStore(prefs);
  Start();
  Wallet::Gain("jewelcoin", 200);
  Wallet::Gain("item_drill", 1);
  ASSERT_TRUE(Wallet::Save());
  EXPECT_EQ(Committed("wallet_inventory"), R"(["jewelcoin", 200, "item_drill", 1])");
  store::SceneAdGate::Bind();
  EXPECT_EQ(scene::AdGate::PlayerItemCount("item_drill"), 1) << "the kit reads the wallet through the gate";
  scene::AdGate::Unbind();
}

// Gains, spends and refunds by the wallet's rules, with the sums that would pass the
// unlimited value or go below 0 kept finite.
TEST_F(WalletTest, CountsMoveByTheRulesOfFiniteAndUnlimitedEntries) {
  Start();
  const store::ShopItem* forever = context->GetShopItemByID("forever");
  const store::ShopItem* coin200 = context->GetShopItemByID("coin200");
  struct Case {
    const char* what;
    std::function<bool()> act;  // the answer of a spend; true for the rest
    const char* id;
    int32_t after;
    bool answer;
    std::vector<std::string> events;  // of the item-flow events
  };
  const Case cases[] = {
      {"buy by shop item", [&] { Wallet::Gain(*coin200, "iap"); return true; }, "jewelcoin", 200, true,
       {"Cofferton_Buy/7/jewelcoin,200,200,initial,iap,0.0125"}},
      {"earn with a message tag", [] { Wallet::Gain("jewelcoin", 5, "ControlCenter_3"); return true; }, "jewelcoin", 205,
       true, {"Cofferton_Earn/7/jewelcoin,5,205,initial,ControlCenter_3,0.0125"}},
      {"restore is silent", [] { Wallet::Gain("item_drill", 1, "restore"); return true; }, "item_drill", 3, true, {}},
      {"an item the catalogue lacks", [] { Wallet::Gain("item_hammer", 2); return true; }, "item_hammer", 2, true,
       {"Cofferton_Earn/7/item_hammer,2,2,initial,,0"}},
      {"a negative gain floors at 0", [] { Wallet::Gain("item_hammer", -5); return true; }, "item_hammer", 0, true,
       {"Cofferton_Earn/7/item_hammer,-5,0,initial,,0"}},
      {"unlimited package over 3", [&] { Wallet::Gain("noads", 3); Wallet::Gain(*forever, "iap"); return true; }, "noads",
       InventoryItem::kUnlimited, true,
       {"Cofferton_Earn/7/noads,3,3,initial,,0", "Cofferton_Buy/7/noads,2147483647,2147483647,initial,iap,0"}},
      {"5 more on unlimited", [] { Wallet::Gain("noads", 5); return true; }, "noads", InventoryItem::kUnlimited, true,
       {"Cofferton_Earn/7/noads,5,2147483647,initial,,0"}},
      {"spend 1 of unlimited", [] { return Wallet::Use("noads", 1); }, "noads", InventoryItem::kUnlimited, true, {}},
      {"2147483647 by id on 3 is unlimited", [] { Wallet::Gain("item_drill", 2147483647); return true; }, "item_drill",
       InventoryItem::kUnlimited, true, {"Cofferton_Earn/7/item_drill,2147483647,2147483647,initial,,0.653"}},
      {"2147483647 by id on 0 is unlimited", [] { Wallet::Gain("booster_bomb", 2147483647); return true; },
       "booster_bomb", InventoryItem::kUnlimited, true,
       {"Cofferton_Earn/7/booster_bomb,2147483647,2147483647,initial,,0"}},
      {"a finite sum past the top stops there",
       [] { Wallet::Gain("item_hammer", 2147483646); Wallet::Gain("item_hammer", 5); return true; }, "item_hammer",
       2147483646, true,
       {"Cofferton_Earn/7/item_hammer,2147483646,2147483646,initial,,0",
        "Cofferton_Earn/7/item_hammer,5,2147483646,initial,,0"}},
      {"spend more than held", [] { return Wallet::Use("jewelcoin", 300); }, "jewelcoin", 205, false, {}},
      {"spend a negative count", [] { return Wallet::Use("jewelcoin", -4); }, "jewelcoin", 205, false, {}},
      {"spend all", [] { return Wallet::Use("jewelcoin", 205); }, "jewelcoin", 0, true,
       {"Cofferton_Use/7/jewelcoin,205,0,initial,,0.0125"}},
      {"spend of an empty item", [] { return Wallet::Use("jewelcoin", 1); }, "jewelcoin", 0, false, {}},
      {"spend of an unknown item", [] { return Wallet::Use("nothing", 1); }, "nothing", 0, false, {}},
      {"expired subscription spend is silent",
       [] { Wallet::Gain("vip", 1, "restore"); return Wallet::Use("vip", 1, "restore_expired"); }, "vip", 0, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t before = Events("Cofferton_").size();
    EXPECT_EQ(c.act(), c.answer);
    EXPECT_EQ(Wallet::GetItemCount(c.id), c.after);
    auto events = Events("Cofferton_");
    EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<long>(before), events.end()), c.events);
  }
  EXPECT_TRUE(t->log().Contains("Inventory_Item_Not_Found_:_item_hammer"));
  EXPECT_TRUE(t->log().Contains("Wallet Error : Use of non-existing item [nothing]"));
  EXPECT_EQ(actions, (std::vector<std::string>{"AEO_GETC 2.5", "AEO_GETC 0.0625", "AEO_USEC 2.5625"}))
      << "coins count for the coin counters, restores do not";
}

TEST_F(WalletTest, EveryChangeRaisesTheEventAndReachesTheStoredSettingsBeforeItsListeners) {
  Start();
  std::vector<std::string> heard;
  Wallet::itemChangedCallback().Subscribe([&](InventoryItem item, int32_t value) {
    heard.push_back(item.id + " " + std::to_string(value) + " " + std::to_string(item.count));
    // What a listener that saves the settings (a reward's flag) writes carries the new count.
    EXPECT_NE(engine::Prefs::GetString("wallet_inventory", "").find("\"" + item.id + "\", " + std::to_string(item.count)),
              std::string::npos);
  });
  Wallet::Gain("jewelcoin", 30);
  Wallet::Use("jewelcoin", 10, "continue_1");
  Wallet::Refund(*context->GetShopItemByID("trio"));
  Wallet::Gain(*context->GetShopItemByID("forever"));
  Wallet::Refund(*context->GetShopItemByID("forever"));
  EXPECT_EQ(heard, (std::vector<std::string>{"jewelcoin 30 30", "jewelcoin -10 20", "jewelcoin -50 0", "item_drill -1 1",
                                             "booster_bomb -2 0", "noads 2147483647 2147483647", "noads -2147483647 0"}));
  EXPECT_EQ(prefs->commits, 0) << "a change alone saves nothing to disk";
  engine::Prefs::Save();
  EXPECT_EQ(Committed("wallet_inventory"), R"(["jewelcoin", 0, "item_drill", 1, "booster_bomb", 0, "noads", 0])");
}

TEST_F(WalletTest, TheWalletIsSavedAtPauseAndQuitAndLoadsNextStart) {
  Start();
  Wallet::Gain("jewelcoin", 7);
  Wallet::Gain("noads", 1);
  EXPECT_EQ(Committed("wallet_inventory"), "(unsaved)");
  t->app().SetPaused(true);
  EXPECT_EQ(Committed("wallet_inventory"), R"(["jewelcoin", 7, "item_drill", 2, "booster_bomb", 0, "noads", 1])");
  Wallet::Gain("jewelcoin", 1);
  EXPECT_TRUE(store::Cofferton::IsRich()) << "a wallet with a non-consumable item is a payer's";
  EXPECT_EQ(engine::Prefs::GetString("com.ninefold.game.isRich", ""), "yes");
  t->app().Quit();
  EXPECT_EQ(Committed("wallet_inventory"), R"(["jewelcoin", 8, "item_drill", 2, "booster_bomb", 0, "noads", 1])");
  EXPECT_EQ(Committed("com.ninefold.game.isRich"), "yes");

  MakeApp();
  std::vector<std::string> heard;
  int done = 0;
  Wallet::itemChangedCallback().Subscribe([&](InventoryItem item, int32_t value) { heard.push_back(item.id + " " + std::to_string(value)); });
  Wallet::loadingDoneCallback().Subscribe([&] { ++done; });
  Start();
  EXPECT_EQ(heard, (std::vector<std::string>{"jewelcoin 8", "item_drill 2", "booster_bomb 0", "noads 1"})) << "the loaded counts";
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(store::Cofferton::IsRich()) << "the payer key is read back";
}

// A stored or cloud text that this wallet cannot fully read: the readable pairs load,
// the others are logged and skipped, and nothing breaks.
TEST_F(WalletTest, BadStoredTextsAreLoggedAndKeepTheOtherCounts) {
  struct Case {
    const char* text;
    std::string json;  // the wallet after the load
    const char* logged;
  };
  const Case cases[] = {
      {R"(["jewelcoin", 8, "gone", 4, "noads", 1])", R"(["jewelcoin", 8, "item_drill", 2, "booster_bomb", 0, "noads", 1])",
       "Wallet.Load ItemID Not Found : gone"},
      {R"(["jewelcoin", -1, "item_drill", 5])", R"(["jewelcoin", 0, "item_drill", 5, "booster_bomb", 0])",
       "Error loading wallet_inventory : the count of jewelcoin (-1)"},
      {R"(["jewelcoin", 1e300, "item_drill", "3"])", R"(["jewelcoin", 0, "item_drill", 2, "booster_bomb", 0])",
       "the count of item_drill (\"3\")"},
      {R"(["jewelcoin", 2147483648, "item_drill", 3.5, "booster_bomb", 4.0])",
       R"(["jewelcoin", 0, "item_drill", 2, "booster_bomb", 4])", "the count of jewelcoin (2147483648)"},
      {R"([7, 3, "jewelcoin", 9, "item_drill"])", R"(["jewelcoin", 9, "item_drill", 2, "booster_bomb", 0])",
       "Wallet.Load ItemID Not Found : "},
      {"{not a list", R"(["jewelcoin", 0, "item_drill", 2, "booster_bomb", 0])", "Error loading wallet_inventory"},
      {R"({"jewelcoin": 5})", R"(["jewelcoin", 0, "item_drill", 2, "booster_bomb", 0])", "Error loading wallet_inventory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    MakeApp();
    engine::Prefs::SetString("wallet_inventory", c.text);
    Start();
    EXPECT_TRUE(Wallet::IsValid());
    EXPECT_EQ(Wallet::ToJson(), c.json);
    EXPECT_TRUE(t->log().Contains(c.logged));
  }
  // The cloud copy goes through the same reading, without change events.
  int heard = 0;
  Wallet::itemChangedCallback().Subscribe([&](InventoryItem, int32_t) { ++heard; });
  EXPECT_TRUE(Wallet::LoadFromJson(R"(["jewelcoin", 40, "noads", -3])", true));
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 40);
  EXPECT_EQ(Wallet::GetItemCount("noads"), 0) << "a negative cloud count gives no unlimited item";
  EXPECT_EQ(engine::Prefs::GetString("wallet_inventory", ""), Wallet::ToJson()) << "the cloud's counts reach the settings";
}

TEST_F(WalletTest, AnOlderBalanceMovesIntoAnEmptyItemOnce) {
  Start();
  engine::Prefs::SetInt("wallet_balance", 120);
  Wallet::MigrationFromBalanceToInventory("jewelcoin");
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 120);
  Wallet::MigrationFromBalanceToInventory("jewelcoin");
  EXPECT_EQ(Wallet::GetItemCount("jewelcoin"), 120) << "an item with a count is left alone";
  EXPECT_TRUE(engine::Prefs::HasKey("wallet_balance"));
  Wallet::MigrationFromBalanceToInventory("missing");
  EXPECT_TRUE(t->log().Contains("MigrationFromBalanceToInventory_:_you_must_prepare_Inventory_Item"));
}

}  // namespace
}  // namespace storetest
