// The settings panel on its own: its reset, and commands that only reach a listener.
#include <gtest/gtest.h>

#include "engine/testing/TestApp.h"
#include "src/devtools/editor/EditLevelConditions.h"

namespace devtools::test {
namespace {

void Edit(EditLevelConditions& c) {
  c.author = "someone";
  c.levelIndex = 7;
  c.levelLength = 9;
  c.touch = 31;
  c.starCount = {1, 2, 3};
  c.rate.pink = 40;
  c.easyRate.blue = 0;
  c.mission[2].missionType = 1;
  c.spawn.emplace_back();
  c.magicpotType = 2;
  c.cobraType = 0;
}

TEST(EditLevelConditionsTest, ResetGivesABlankLevelAndKeepsWhoWhereAndHowHard) {
  EditLevelConditions c;
  Edit(c);
  c.Init();
  EXPECT_EQ(c.touch, 100);
  EXPECT_EQ(c.starCount, EditStarCount());
  EXPECT_EQ(c.rate.ToArray(), std::vector<int32_t>({100, 100, 0, 100, 100, 0}));
  EXPECT_EQ(c.easyRate, EditRate());
  EXPECT_EQ(c.mission[2], MissionConditions());
  EXPECT_TRUE(c.spawn.empty());
  EXPECT_EQ(c.author, "someone");
  EXPECT_EQ(c.levelIndex, 7);
  EXPECT_EQ(c.levelLength, 9);
  EXPECT_EQ(c.magicpotType, 2);
  EXPECT_EQ(c.cobraType, 0);
}

TEST(EditLevelConditionsTest, CommandsReachOnlyAListenerAndNewAndAddResetOnlyThen) {
  engine::test::TestApp app;
  EditLevelConditions c;
  Edit(c);
  c.New(3);
  c.Add(3);
  EXPECT_EQ(c.touch, 31) << "no one listens: nothing happens";
  std::vector<std::string> heard;
  c.OnNew.Subscribe([&](int32_t i) { heard.push_back("new " + std::to_string(i) + " " + std::to_string(c.touch)); });
  c.OnChangeLevel.Subscribe([&](int32_t i, int32_t j) { heard.push_back("change " + std::to_string(i + j)); });
  c.OnMerge.Subscribe([&] { heard.push_back("merge"); });
  EXPECT_TRUE(c.Run("New", 4));
  EXPECT_TRUE(c.Run("ChangeLevel", 1, 2));
  EXPECT_TRUE(c.Run("Merge"));
  EXPECT_TRUE(c.Run("Split"));
  EXPECT_FALSE(c.Run("Explode"));
  EXPECT_EQ(heard, std::vector<std::string>({"new 4 100", "change 3", "merge"}));
  EXPECT_TRUE(app.log().Contains("Explode"));
  EXPECT_EQ(EditLevelConditions::CommandNames().size(), 11u);
}

}  // namespace
}  // namespace devtools::test
