// The tutorial lookup: which steps a level and move hand out, each once until the
// level is started again, and a text in every language for every step.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/testing/TestApp.h"
#include "src/game/scenes/TutorialDaily.h"
#include "src/game/scenes/TutorialInfo.h"
#include "src/game/scenes/TutorialMaster.h"
#include "src/scene/localization/CsvStringTable.h"

namespace game {
namespace {

constexpr int kDaily = 100;  // daily steps are written 100 + their place

// The places of the handed-out steps in their table.
std::vector<int> Places(const TutorialInfo::TutorialList& list) {
  std::vector<int> out;
  for (const TutorialInfo::Tutorial* t : list) {
    auto& master = TutorialMaster::tutorials();
    auto& daily = TutorialDaily::tutorials();
    if (t >= master.data() && t < master.data() + master.size()) out.push_back(static_cast<int>(t - master.data()));
    else out.push_back(kDaily + static_cast<int>(t - daily.data()));
  }
  return out;
}

TEST(TutorialInfoTest, StepsAreHandedOutByLevelAndMoveOncePerPlay) {
  struct Call {
    const char* what;
    int num;   // level index; -2 the daily duel
    int turn;  // -1: TutorialInit(num) instead of a lookup
    std::vector<int> expected;
  };
  const std::vector<Call> calls = {
      {"level 1 starts", 0, -1, {}},
      {"level 1, move 0", 0, 0, {0}},
      {"level 1, move 1", 0, 1, {1}},
      {"level 1, move 0 again", 0, 0, {}},
      {"level 1 is started again", 0, -1, {}},
      {"level 1, move 0 after the restart", 0, 0, {0}},
      {"level 1, move 1 after the restart", 0, 1, {1}},
      {"level 6 starts", 5, -1, {}},
      {"level 6: both steps in table order", 5, 0, {11, 12}},
      {"level 501 starts", 500, -1, {}},
      {"level 501: both steps", 500, 0, {42, 43}},
      {"level 181 starts", 180, -1, {}},
      {"level 181, move 1 first", 180, 1, {34}},
      {"level 181, move 0", 180, 0, {33}},
      {"level 10 has no steps", 9, 0, {}},
      {"level 10, move 1", 9, 1, {}},
      {"level 10, move 5", 9, 5, {}},
      {"the duel starts", -2, -1, {}},
      {"the duel's two steps", -2, 0, {kDaily, kDaily + 1}},
      {"the duel, move 1", -2, 1, {}},
      {"the duel again", -2, 0, {}},
      {"the duel starts again", -2, -1, {}},
      {"the duel's steps once more", -2, 0, {kDaily, kDaily + 1}},
      {"level 2 starts", 1, -1, {}},
      {"level 2, move 0", 1, 0, {2}},
      {"level 2, move 1", 1, 1, {3}},
      {"level 2, move 2", 1, 2, {4}},
      {"level 2, move 2 again", 1, 2, {}},
      {"level 2 is started again", 1, -1, {}},
      {"level 2, move 0 after the restart", 1, 0, {2}},
      {"level 2, move 1 after the restart", 1, 1, {3}},
      {"level 2, move 2 after the restart", 1, 2, {4}},
      {"the duel's restart leaves level 1 alone", -2, -1, {}},
      {"level 1, move 1 still handed out", 0, 1, {}},
  };
  for (const Call& c : calls) {
    SCOPED_TRACE(c.what);
    if (c.turn < 0) {
      TutorialInfo::TutorialInit(c.num);
      continue;
    }
    EXPECT_EQ(Places(TutorialInfo::GetTutorials(c.num, c.turn)), c.expected);
  }
  for (int num : {0, 1, 5, 9, 180, 500, -2}) TutorialInfo::TutorialInit(num);
}

TEST(TutorialInfoTest, TheTablesHoldEveryStepWithItsTarget) {
  const auto& master = TutorialMaster::tutorials();
  ASSERT_EQ(master.size(), 46u);
  ASSERT_EQ(TutorialDaily::tutorials().size(), 2u);
  for (const auto& t : TutorialDaily::tutorials()) {
    EXPECT_EQ(t.num, TutorialInfo::DailyNum);
    ASSERT_EQ(t.Layers().size(), 1u);
    EXPECT_EQ(t.Layers()[0].layerType, 7) << "the opponent's bubbles";
  }
  // A target of the wrong kind would leave the overlay with nothing to show.
  for (size_t i = 0; i < master.size(); ++i) {
    const auto& t = master[i];
    SCOPED_TRACE("step " + std::to_string(i));
    switch (t.tutorialType) {
      case TutorialInfo::TutorialType::POINT:
        EXPECT_FALSE(t.Points().empty());
        for (const auto& p : t.Points()) EXPECT_TRUE(p.x >= 0 && p.x < 9 && p.y >= 0 && p.y < 9) << p.ToString();
        break;
      case TutorialInfo::TutorialType::ITEM: EXPECT_TRUE(t.ItemIndex() >= 0 && t.ItemIndex() <= 4); break;
      case TutorialInfo::TutorialType::BLOCKTYPE: EXPECT_FALSE(t.Blocks().empty()); break;
      default: break;
    }
    EXPECT_FALSE(t.isShow);
  }
  EXPECT_EQ(master[4].Points().size(), 24u);
  EXPECT_EQ(master[16].Points().size(), 30u);
  EXPECT_EQ(master[20].Points().size(), 32u);
  EXPECT_EQ(master[45].message, "");
}

// The keys of every step as the overlay forms them, with the captions the level screens use.
TEST(TutorialInfoTest, EveryStepHasATextInEveryLanguage) {
  std::vector<std::string> keys = {"m_level", "m_next", "m_done", "m_outofmoves", "m_add5", "m_tntbomb_message",
                                   "m_bomb_add5_message"};
  std::map<std::pair<int, int>, int> inBatch;
  for (const auto& t : TutorialMaster::tutorials())
    keys.push_back(TutorialInfo::TextKey(t, inBatch[{t.num, t.turn}]++));
  for (int i = 0; i < 2; ++i) keys.push_back(TutorialInfo::TextKey(TutorialDaily::tutorials()[i], i));
  EXPECT_EQ(keys[7], "m_tutorial_1_0_0");
  EXPECT_EQ(keys[7 + 12], "m_tutorial_6_0_1");
  EXPECT_EQ(keys.back(), "m_dailytutorial1");

  engine::test::TestApp app;
  const auto text = engine::Resources::LoadText(std::string(scene::CsvStringTable::Folder) + "/StringTableExt");
  ASSERT_TRUE(text);
  for (const char* language : {"EN", "JP", "KR"}) {
    std::map<std::string, std::string> table;
    scene::CsvStringTable::Read(*text, language, table);
    for (const auto& key : keys) {
      const auto it = table.find(key);
      EXPECT_TRUE(it != table.end() && !it->second.empty()) << language << " " << key;
    }
  }
  EXPECT_FALSE(app.log().Contains("stringTable"));
  EXPECT_FALSE(app.log().Contains("Miss match"));
}

}  // namespace
}  // namespace game
