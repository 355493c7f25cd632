// The game's purchase-record and level-result logs, bound to the analytics' common
// loggers as the composition root binds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/commonlog/StoreAccess.h"
#include "src/game/popups/ClearInfoLogHelper.h"
#include "src/game/popups/CoffertonCustomLogger.h"
#include "src/game/popups/CommonLogs.h"
#include "src/game/popups/CommonLogsBinding.h"

namespace game {
namespace {

std::vector<std::vector<std::string>> Logged(const std::string& name) {
  std::vector<std::vector<std::string>> out;
  for (const auto& e : analytics::AnalyticsHelper::Recorded())
    if (e.name == name) out.push_back(e.values);
  return out;
}

class CommonLogsBindingTest : public ::testing::Test {
 protected:
  CommonLogsBindingTest() {
    t.app().Service<engine::TaskService>();
    CommonLogsBinding::Bind();
  }
  ~CommonLogsBindingTest() override { CommonLogs::Unbind(); }
  engine::test::TestApp t;
};

TEST_F(CommonLogsBindingTest, APlayOfTheGameSendsItsLevelResult) {
  ClearInfoLogHelper::OnStartGame("12", 2, 20, true);
  ClearInfoLogHelper::OnContinueGame(5);
  ClearInfoLogHelper::OnEndGame(true, 3, 17, 20, 900);
  const auto sent = Logged("Clearinfo");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][0], "1");
  EXPECT_EQ(sent[0][2].substr(0, 3), "12&");
  EXPECT_EQ(sent[0][3], "-1_3");
  EXPECT_EQ(sent[0][4], "0.85");
  EXPECT_EQ(sent[0][5], "20_5_22_3");
  EXPECT_EQ(sent[0][10], "MASTER");
}

TEST_F(CommonLogsBindingTest, AnAdvertisementExchangeIsAUseAndAnEarningOfOneTransaction) {
  CoffertonCustomLogger::SetFirstStage("3");
  CoffertonCustomLogger::AdExchangeLog("clear", "jewelcoin", 0, "booster_colrow", 1);
  const auto lines = Logged("Cofferton");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0][0], lines[1][0]);
  EXPECT_EQ(lines[0][1], "Use");
  EXPECT_EQ(lines[1][1], "Earn_ad");
  EXPECT_EQ(lines[1][3], "3");
  EXPECT_EQ(lines[1][7], "0") << "no wallet loaded";
  EXPECT_FALSE(SvcModule::CommonLog::StoreAccess::GetShopItemByID("anything").has_value()) << "no catalogue yet";
}

}  // namespace
}  // namespace game
