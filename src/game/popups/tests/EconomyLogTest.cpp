// The economy event, the purchase-record and level-result logs, and the shipped store
// catalogue they value items by.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/testing/TestApp.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/game/popups/ClearInfoLogHelper.h"
#include "src/game/popups/CoffertonCustomLogger.h"
#include "src/game/popups/EconomyLog.h"
#include "src/game/scenes/Root.h"
#include "src/platform/Profile.h"
#include "src/store/CoffertonInstance.h"

namespace game {
namespace {

std::vector<std::string> Economy() {
  std::vector<std::string> out;
  for (const auto& e : analytics::AnalyticsHelper::Recorded()) {
    if (e.name != "Economy") continue;
    std::string text = std::to_string(e.mask);
    for (const auto& v : e.values) text += "|" + v;
    out.push_back(text);
  }
  return out;
}

class EconomyLogTest : public ::testing::Test {
 protected:
  ~EconomyLogTest() override {
    Root::ResetForTesting();
    CommonLogs::Unbind();
  }
  void PlayLevel(int stage) {
    auto data = std::make_shared<Data::Root>();
    data->currentLevel = std::make_shared<Data::LevelData>();
    data->currentLevel->stage = stage;
    Root::SetStaticInstance(data);
  }
  engine::test::TestApp t;
};

TEST_F(EconomyLogTest, EachMovementIsSentWithItsSourceDirectionValueAndStage) {
  struct Case {
    LOG_FROM from;
    LOG_TYPE type;
    const char* item;
    int quantity;
    const char* sent;  // "" when nothing is sent
  };
  const Case onTheMap[] = {
      {LOG_FROM::STAGE_CLEAR, LOG_TYPE::SUPPLY, "jewelcoin", 30, "7|STAGE_CLEAR|jewelcoin|Gain|0.84|-1"},
      {LOG_FROM::CONTINUE, LOG_TYPE::CONSUMPTION, "jewelcoin", 0, ""},
      {LOG_FROM::BUY_ITEM, LOG_TYPE::CONSUMPTION, "jewelcoin", -5, ""},
      {LOG_FROM::READY, LOG_TYPE::CONSUMPTION, "booster_colrow", 1, "7|READY|booster_colrow|Use|0.42|-1"},
      {LOG_FROM::ON_PLAYING, LOG_TYPE::CONSUMPTION, "Item_Pop", 2, "7|ON_PLAYING|Item_Pop|Use|1.866|-1"},
      {LOG_FROM::SPIN_REWARD, LOG_TYPE::SUPPLY, "item_hammer", 3, "7|SPIN_REWARD|item_hammer|Gain|-3|-1"},
  };
  for (const auto& c : onTheMap) {
    SCOPED_TRACE(c.item);
    const size_t before = Economy().size();
    EconomyLog::SendEconomyLog(c.from, c.type, c.item, c.quantity);
    const auto after = Economy();
    if (std::string(c.sent).empty()) {
      EXPECT_EQ(after.size(), before);
    } else {
      ASSERT_EQ(after.size(), before + 1);
      EXPECT_EQ(after.back(), c.sent);
    }
  }
  PlayLevel(11);
  EconomyLog::SendEconomyLog(LOG_FROM::ON_PLAYING, LOG_TYPE::CONSUMPTION, "item_drill", 1);
  EXPECT_EQ(Economy().back(), "7|ON_PLAYING|item_drill|Use|0.653|11") << "the current level's 0-based stage";
}

TEST_F(EconomyLogTest, ItemIdsFallUnderTheFirstKindTheyContain) {
  EXPECT_EQ(EconomyLog::ItemOf("jewelcoin"), LOG_ITEM::COIN);
  EXPECT_EQ(EconomyLog::ItemOf("coin_booster_bomb"), LOG_ITEM::COIN) << "coin is tested first";
  EXPECT_EQ(EconomyLog::ItemOf("booster_pop"), LOG_ITEM::R_POP);
  EXPECT_EQ(EconomyLog::ItemOf("item_row"), LOG_ITEM::IG_ROW);
  EXPECT_EQ(EconomyLog::ItemOf("item_col"), LOG_ITEM::IG_COL);
  EXPECT_EQ(EconomyLog::ItemOf("adfree"), LOG_ITEM::NONE);
  EXPECT_EQ(EconomyLog::UnitValue(LOG_ITEM::NONE), std::nullopt);
}

TEST_F(EconomyLogTest, ADeveloperProfilePrintsTheRecordInsteadOfSendingIt) {
  platform::Profile::SetUserLv(platform::Profile::DEFAULT_USER_LV | platform::Profile::ENABLE_CHEAT);
  EconomyLog::SendEconomyLog(LOG_FROM::ACHIEVEMENT_REWARD, LOG_TYPE::SUPPLY, "jewelcoin", 30);
  EXPECT_TRUE(Economy().empty());
  EXPECT_EQ(t.log().Count(std::string(49, '-')), 2);
  EXPECT_TRUE(t.log().Contains("==== Economy : ACHIEVEMENT_REWARD / jewelcoin / Gain / 0.84 / -1"));
}

// The shipped catalogue holds every id the game's code names, and values its items as
// the economy event does.
TEST_F(EconomyLogTest, TheShippedCatalogueHoldsEveryIdTheGameNamesAtItsEconomyValue) {
  store::CoffertonInstance catalogue;
  catalogue.LoadCatalogue();
  const std::vector<std::string> items = {"jewelcoin",      "item_drill",   "item_shuffle", "item_col",
                                          "item_row",       "item_pop",     "booster_colrow", "booster_bomb",
                                          "booster_pop",    "adfree",       "levelcontrol", "weekendbundle"};
  for (const auto& id : items) {
    SCOPED_TRACE(id);
    const store::InventoryItem* item = catalogue.GetInventoryItemByID(id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->consumable, id != "adfree") << "only the ad remover makes a payer";
    const auto value = EconomyLog::UnitValue(EconomyLog::ItemOf(id));
    EXPECT_FLOAT_EQ(item->unitPrice, value.value_or(0.0f));
  }
  EXPECT_EQ(catalogue.inventoryItems.size(), items.size());

  const std::vector<std::string> bundles = {"beginnersbundle", "weekendbundle", "amethystbundle", "crystalbundle",
                                            "rubybundle",      "emeraldbundle", "sapphirebundle", "diamondbundle",
                                            "eventpack"};
  const std::vector<std::pair<std::string, int>> coinsOnly = {
      {"coin35", 35},   {"coin200", 200},   {"coin420", 420},          {"coin870", 870},
      {"coin1800", 1800}, {"coin3800", 3800}, {"dontgiveupbundle1", 75}, {"dontgiveupbundle2", 470}};
  std::set<std::string> named(bundles.begin(), bundles.end());
  for (const auto& [id, coins] : coinsOnly) {
    SCOPED_TRACE(id);
    named.insert(id);
    const store::ShopItem* item = catalogue.GetShopItemByID(id);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->rewards.size(), 1u);
    EXPECT_EQ(item->rewards[0].itemId, "jewelcoin");
    EXPECT_EQ(item->rewards[0].count, coins);
  }
  const store::ShopItem* starter = catalogue.GetShopItemByID("starterpack");
  ASSERT_NE(starter, nullptr);
  named.insert("starterpack");
  int boosters = 0;
  for (const auto& r : starter->rewards) {
    if (r.itemId == "jewelcoin") EXPECT_EQ(r.count, 80);
    else if (r.itemId.rfind("booster_", 0) == 0) boosters += r.count;
    else ADD_FAILURE() << "the starter pack gives coins and boosters only: " << r.itemId;
  }
  EXPECT_EQ(boosters, 4);
  for (const auto& item : catalogue.shopItems) {
    SCOPED_TRACE(item.id);
    EXPECT_TRUE(named.count(item.id)) << "a shop item no code sells";
    EXPECT_EQ(item.productId, item.id);
    EXPECT_EQ(item.productType, 0);
    EXPECT_FALSE(item.rewards.empty());
    EXPECT_EQ(item.rewards[0].itemId, "jewelcoin") << "a tile's count shows its first reward's coins";
    float price = 0;
    EXPECT_EQ(std::sscanf(item.price.c_str(), "%f", &price), 1);
    EXPECT_GT(price, 0);
    for (const auto& r : item.rewards) EXPECT_NE(catalogue.GetInventoryItemByID(r.itemId), nullptr) << r.itemId;
  }
  for (const auto& id : bundles) EXPECT_NE(catalogue.GetShopItemByID(id), nullptr) << id;
  EXPECT_EQ(catalogue.shopItems.size(), named.size());
}

// What the game hands the analytics' common loggers, seen through recording ones.
struct ItemFlow final : ItemFlowLogger {
  std::vector<std::string> lines;
  void InventoryLog(CoffertonStatus s, const std::string& where, const std::string& id, int n) override {
    lines.push_back("line " + std::to_string(static_cast<int>(s)) + " " + where + " " + id + " " + std::to_string(n));
  }
  void ExchangeLog(const std::string& where, const std::string& use, int useCount, const std::string& earn, int earnCount,
                   CoffertonStatus status) override {
    lines.push_back("exchange " + where + " " + use + " " + std::to_string(useCount) + " " + earn + " " +
                    std::to_string(earnCount) + " " + std::to_string(static_cast<int>(status)));
  }
  void SendIapLog(const std::string& where, const std::string& id) override { lines.push_back("iap " + where + " " + id); }
  void SetValue(const std::string& id, float v) override { lines.push_back("value " + id + " " + std::to_string(v)); }
  void SetStageName(const std::string& name) override { lines.push_back("stage " + name); }
};

struct LevelResult final : LevelResultLogger {
  std::vector<std::string>* out;
  explicit LevelResult(std::vector<std::string>* o) : out(o) {}
  void SetAssetBundleVersion(const std::string& v) override { out->push_back("version " + v); }
  void SetNarrowness(float v) override {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    out->push_back(std::string("narrowness ") + text);
  }
  void StartProcessWith(int previous, bool first, int given) override {
    out->push_back("start " + std::to_string(previous) + " " + (first ? "first" : "again") + " " + std::to_string(given));
  }
  void OnEarnMoveCount(int n) override { out->push_back("earn " + std::to_string(n)); }
  void OnContinue() override { out->push_back("continue"); }
  void FinishProcessWith(int win, int stars, int left, int score) override {
    out->push_back("finish " + std::to_string(win) + " " + std::to_string(stars) + " " + std::to_string(left) + " " +
                   std::to_string(score));
  }
};

TEST_F(EconomyLogTest, PurchaseRecordsGoToTheItemFlowLoggerWhileEnabled) {
  CoffertonCustomLogger::InventoryLog(CoffertonStatus::USE, "ready", "booster_bomb", 1);  // nothing bound: nothing
  auto flow = std::make_shared<ItemFlow>();
  CommonLogs::BindItemFlow(flow);
  CoffertonCustomLogger::InventoryLog(CoffertonStatus::USE, "ready", "booster_bomb", 1);
  CoffertonCustomLogger::SendIapLog("shop", "coin200");
  CoffertonCustomLogger::ExchangeLog("shop", "jewelcoin", 90, "item_drill", 3);
  CoffertonCustomLogger::AdExchangeLog("clear", "jewelcoin", 0, "jewelcoin", 2);
  CoffertonCustomLogger::SetFirstStage("level_1");
  CoffertonCustomLogger::SetIsLogEnable(false);
  CoffertonCustomLogger::SendIapLog("IAP_WEEKEND", "weekendbundle");
  CoffertonCustomLogger::SetIsLogEnable(true);
  EXPECT_EQ(flow->lines, (std::vector<std::string>{"line 1 ready booster_bomb 1", "iap shop coin200",
                                                   "exchange shop jewelcoin 90 item_drill 3 2",
                                                   "exchange clear jewelcoin 0 jewelcoin 2 3", "stage level_1"}));
  flow->lines.clear();
  CoffertonCustomLogger::InitLogItemValues();
  CoffertonCustomLogger::InitLogItemValues();
  EXPECT_EQ(flow->lines.size(), 12u) << "every catalogue item once";
  EXPECT_EQ(flow->lines.front(), "value jewelcoin 0.028000");
}

TEST_F(EconomyLogTest, APlaysLevelResultCarriesItsMovesAndNarrowness) {
  std::vector<std::string> got;
  ClearInfoLogHelper::OnContinueGame(5);
  ClearInfoLogHelper::OnEndGame(true, 3, 10, 20, 900);
  EXPECT_TRUE(got.empty()) << "no play running";
  auto flow = std::make_shared<ItemFlow>();
  CommonLogs::BindItemFlow(flow);
  CommonLogs::BindLevelResult([&] { return std::make_unique<LevelResult>(&got); });

  // The worked example: a clear without continues that used 12 of 20 moves.
  ClearInfoLogHelper::OnStartGame("level_7", 2, 20, true);
  EXPECT_TRUE(ClearInfoLogHelper::IsRunning());
  ClearInfoLogHelper::OnEndGame(true, 3, 12, 20, 4200);
  EXPECT_EQ(got, (std::vector<std::string>{"version MASTER", "start -1 first 20", "narrowness 0.60", "finish 1 3 8 4200"}));
  EXPECT_EQ(flow->lines, std::vector<std::string>{"stage level_7"});
  EXPECT_FALSE(ClearInfoLogHelper::IsRunning());

  got.clear();
  ClearInfoLogHelper::OnStartGame("level_7", 2, 20, false);
  ClearInfoLogHelper::OnContinueGame(5);
  ClearInfoLogHelper::OnEndGame(false, 0, 0, 25, 300);
  EXPECT_EQ(got, (std::vector<std::string>{"version MASTER", "start 2 again 20", "earn 5", "continue", "finish 0 0 25 0"}))
      << "no move used: no narrowness; a failure scores 0";
  EXPECT_EQ(ClearInfoLogHelper::level(), "level_7");
}

}  // namespace
}  // namespace game
