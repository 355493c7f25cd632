// Achievements that follow the game record's play counters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestApp.h"
#include "src/board/play/IPuzzleAchievement.h"
#include "src/game/scenes/LumoraAchievement.h"
#include "src/game/scenes/Root.h"

namespace game {
namespace {

std::shared_ptr<Data::Achievement> Make(const std::string& key, const std::string& target, int count) {
  auto a = std::make_shared<Data::Achievement>();
  a->key = "achievements." + key;
  a->name = key;
  a->successtarget = target;
  a->successcount = count;
  return a;
}

class LumoraAchievementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = std::make_shared<Data::Root>();
    data->gamedata->key = "gamedata";
    data->achievements = std::vector<std::shared_ptr<Data::Achievement>>{
        Make("rocket10", "firerocket", 10), Make("rocket20", "firerocket", 20), Make("bomb5", "bomb", 5),
        Make("treasure3", "treasure", 3)};
    Root::SetStaticInstance(data);
  }
  void TearDown() override {
    LumoraAchievement::SetReporter({});
    board::IPuzzleAchievement::Set(nullptr);
    Root::ResetForTesting();
  }
  bool Success(size_t i) { return (*data->achievements)[i]->record().isSuccess; }

  engine::test::TestApp app;
  std::shared_ptr<Data::Root> data;
};

TEST_F(LumoraAchievementTest, ACounterReachingItsCountMakesOnlyItsOwnAchievementsSuccessful) {
  auto& counters = data->gamedata->record();
  counters.firerocketCount = 9;
  counters.bombCount = 50;
  LumoraAchievement::FireRocketCount();
  EXPECT_FALSE(Success(0));
  counters.firerocketCount = 10;
  LumoraAchievement::FireRocketCount();
  EXPECT_TRUE(Success(0));
  EXPECT_FALSE(Success(1));
  EXPECT_FALSE(Success(2)) << "the bomb counter was not checked";
  LumoraAchievement::BombCount();
  EXPECT_TRUE(Success(2));
}

TEST_F(LumoraAchievementTest, SuccessfulAchievementsAreReportedOnceWhenAReporterIsThere) {
  std::vector<std::string> reported;
  data->gamedata->record().treasureCount = 3;
  LumoraAchievement::TreasureCount();
  EXPECT_TRUE(Success(3));
  LumoraAchievement::SetReporter([&](const Data::Achievement& a) {
    reported.push_back(*a.name);
    return true;
  });
  // Any check reports every success still waiting, whatever its counter.
  LumoraAchievement::BombCount();
  LumoraAchievement::TreasureCount();
  EXPECT_EQ(reported, std::vector<std::string>({"treasure3"}));
  EXPECT_TRUE((*data->achievements)[3]->record().isRegist);
}

TEST_F(LumoraAchievementTest, ThePuzzleReachesTheChecksOnceInstalled) {
  data->gamedata->record().bombCount = 5;
  ASSERT_EQ(board::IPuzzleAchievement::Current(), nullptr);
  LumoraAchievement::InstallForPuzzle();
  ASSERT_NE(board::IPuzzleAchievement::Current(), nullptr);
  board::IPuzzleAchievement::Current()->BombCount();
  EXPECT_TRUE(Success(2));
}

}  // namespace
}  // namespace game
