// The item-flow log: the lines of a purchase, of single movements and of exchanges, with
// their values, counts and stage names.
#include "src/analytics/commonlog/ClearInfoLogger.h"
#include "src/analytics/commonlog/CoffertonLogger.h"
#include "src/analytics/commonlog/CoffertonWhere.h"
#include "src/analytics/tests/CommonLogFixture.h"

namespace analyticstest {
namespace {

namespace cl = SvcModule::CommonLog;
using cl::CoffertonLogger;
using cl::CoffertonStatus;

enum { kTransaction, kStatus, kWhere, kStage, kItem, kCount, kTotal, kWallet, kPurchases };

class CoffertonLoggerTest : public CommonLogTest {
 protected:
  CoffertonLoggerTest() {
    cl::CoffertonStage::SetStageName("7");
    CoffertonLogger::SetValue("coin", 0.002f);
    CoffertonLogger::SetValue("item_booster", 0.1f);
    store->counts = {{"coin", 1500}, {"item_booster", 3}};
    store->shopItems.push_back({"pack_1", "0.99", {{"coin", 500}, {"item_booster", 3}}});
    store->shopItems.push_back({"pack_bad_price", "$0.99", {{"coin", 100}}});
  }
  static std::vector<std::vector<std::string>> Lines() { return Logged("Cofferton"); }
};

TEST_F(CoffertonLoggerTest, APurchaseSendsItsBuyLineAndOneLinePerRewardUnderOneTransaction) {
  CoffertonLogger::SetPurchasingCount(4);
  CoffertonLogger::SendIapLog(cl::CoffertonWhere::SHOP, "pack_1");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  const std::string tx = lines[0][kTransaction];
  EXPECT_EQ(lines[0], (std::vector<std::string>{tx, "Buy", "shop", "7", "pack_1", "1", "0.99", "0", "5"}));
  EXPECT_EQ(lines[1], (std::vector<std::string>{tx, "Earn_iap", "shop", "7", "coin", "500", "1.00", "1500", "5"}));
  EXPECT_EQ(lines[2], (std::vector<std::string>{tx, "Earn_iap", "shop", "7", "item_booster", "3", "0.30", "3", "5"}));
  EXPECT_EQ(CoffertonLogger::PurchasingCount(), 5);

  CoffertonLogger::SendIapLog("shop", "no_such_pack");
  EXPECT_EQ(Lines().size(), 3u);
  EXPECT_EQ(CoffertonLogger::PurchasingCount(), 5) << "an unknown item is no purchase";

  CoffertonLogger::SendIapLog("shop", "pack_bad_price");
  const auto after = Lines();
  ASSERT_EQ(after.size(), 4u) << "the rewards without the Buy line";
  EXPECT_EQ(after[3][kStatus], "Earn_iap");
  EXPECT_TRUE(t.log().Contains("Cannot Parse shopItemPriceString: shop, pack_bad_price, $0.99"));
}

TEST_F(CoffertonLoggerTest, ASingleMovementCarriesItsValueCountAndPlace) {
  store->counts["debt"] = -4;
  CoffertonLogger::SetAlias("item_hammer", "hammer");
  struct Case {
    const CoffertonStatus* status;
    const char* where;
    const char* item;
    int count;
    std::vector<std::string> expected;  // status .. purchase count
  } cases[] = {
      {&CoffertonStatus::USE, "playscene", "item_booster", 3, {"Use", "playscene", "7", "item_booster", "3", "0.30", "3", "0"}},
      {&CoffertonStatus::EARN, cl::CoffertonWhere::EVENT_UNLOCK, "coin", 10,
       {"Earn", "event_unlock", "7", "coin", "10", "0.02", "1500", "0"}},
      {&CoffertonStatus::EARN, "daily", "debt", 1, {"Earn", "daily", "7", "debt", "1", "0.00", "0", "0"}},
      {&CoffertonStatus::EARN_AD, "clear", "item_hammer", 1, {"Earn_ad", "clear", "7", "hammer", "1", "0.00", "0", "0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    CoffertonLogger::InventoryLog(*c.status, c.where, c.item, c.count);
    std::vector<std::string> line = Lines().back();
    line.erase(line.begin());
    EXPECT_EQ(line, c.expected);
  }
}

TEST_F(CoffertonLoggerTest, ExchangesShareTheirTransactionAndTheStageCarriesTheLevelsSession) {
  CoffertonLogger::ExchangeLog("shop", "coin", 900, "item_booster", 3);
  CoffertonLogger::ExchangeLogByAd("clear", "coin", 50);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0][kTransaction], lines[1][kTransaction]);
  EXPECT_EQ(lines[2][kTransaction], lines[3][kTransaction]);
  EXPECT_NE(lines[0][kTransaction], lines[2][kTransaction]);
  EXPECT_EQ((std::vector<std::string>{lines[0][kStatus], lines[1][kStatus], lines[2][kStatus], lines[3][kStatus]}),
            (std::vector<std::string>{"Use", "Earn", "Earn_ad", "Use"}));

  {
    cl::ClearInfoLogger level;
    level.StartProcessWith(-1, true, 20, std::nullopt);
    CoffertonLogger::InventoryLog(CoffertonStatus::USE, "playscene", "item_booster", 1);
    const std::string stage = Lines().back()[kStage];
    EXPECT_EQ(stage, "7&" + cl::CoffertonStage::Session().value_or("?"));
    EXPECT_EQ(stage.size(), 2u + 36u);
    level.FinishProcessWith(cl::WinInfo::WIN, 1, 1, std::nullopt, 1);
  }
  CoffertonLogger::InventoryLog(CoffertonStatus::USE, "mainscene", "item_booster", 1);
  EXPECT_EQ(Lines().back()[kStage], "7");
}

}  // namespace
}  // namespace analyticstest
