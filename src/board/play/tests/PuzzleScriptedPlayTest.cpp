// Whole levels played by taps alone, the way a player would: each turn taps one group
// the board offers, and the result the controller hands the play scene is checked
// against what the taps earned.
#include <algorithm>
#include <string>

#include "src/board/play/tests/PuzzleFixture.h"

namespace board::test {
namespace {

class PuzzleScriptedPlayTest : public PuzzleFixture {
 protected:
  struct Played {
    int taps = 0;
    int score = 0;
    int potions = 0;  // potions cleared in the tapped groups
  };

  static int Potions(const BlockList& group) {
    return static_cast<int>(std::count_if(group.begin(), group.end(), [](const BlockHandler* b) {
      return b->info.blockType == static_cast<int32_t>(BlockType::WATER);
    }));
  }

  // Taps the group with the most potions, then the largest below item size, until the
  // level ends; groups that would make an item are taken only when nothing else is left.
  Played PlayOut(int maxTaps) {
    Played played;
    while (clears.empty() && fails.empty() && played.taps < maxTaps) {
      BlockList best;
      for (const BlockList& hint : ctrl->grid->GetHintLists()) {
        if (hint.empty() || hint[0]->info.blockType == static_cast<int32_t>(BlockType::ITEM)) continue;
        const BlockList group = ctrl->grid->GetNormalMatchBlock(hint[0]);
        if (group.size() < 2) continue;
        const auto rank = [](const BlockList& g) {
          return std::make_tuple(Potions(g), g.size() < 5, g.size());
        };
        if (best.empty() || rank(group) > rank(best)) best = group;
      }
      if (best.empty()) break;
      const int n = static_cast<int>(best.size());
      played.potions += Potions(best);
      played.score += 15 * n * (n + 1) - 30;
      const Point at = best[0]->point;
      EXPECT_TRUE(Tap(at.x, at.y));
      ++played.taps;
      EXPECT_TRUE(app->RunUntil([this] { return !ctrl->touchBlocker || !clears.empty() || !fails.empty(); }, 30));
      app->RunFor(2);
    }
    return played;
  }

  static int StarsFor(int score, const std::vector<int32_t>& thresholds) {
    int stars = 0;
    for (int32_t t : thresholds)
      if (score >= t) ++stars;
    return stars;
  }
};

TEST_F(PuzzleScriptedPlayTest, AWaterLevelWithACollectionMissionAndASpawnRuleIsWonByTaps) {
  // Potions are collected for the mission; the spawn rule keeps dropping them, and each
  // one cleared raises the water.
  LevelPicture p;
  p.rows = {"BYRBYRBYR", "YRBYRBYRB", "RBYRBYRBY", "BYRBYRBYR", "YRBYRBYRB",
            "RBYRBYRBY", "BYRrYRBYR", "YRBYRBYRB", "RBYRBYRBY"};
  p.rate = {1, 1, 0, 1, 0, 0};
  p.touchLimit = 40;
  p.stars = {600, 3000, 6000};
  p.missions = {BlockMission(BlockType::WATER, 0, BlockColor::RANDOM, 4)};
  Data::SpawnInfo rule;
  rule.blockType = static_cast<int32_t>(BlockType::WATER);
  rule.blockColor = static_cast<int32_t>(BlockColor::RED);
  rule.max = 2;
  rule.spawnCount = 1;
  rule.interval = 2;
  p.spawns = {rule};
  p.waterRows = 1;
  Play(p);
  ASSERT_TRUE(ctrl->water->activeSelf());
  // The water as the last tap left it, before the won level's bonus items (which may pop
  // more potions) fire.
  int32_t waterAtClear = -1;
  ctrl->onPuzzlePrevClear.Subscribe([&] { waterAtClear = ctrl->WaterLine(); });

  const Played played = PlayOut(40);
  ASSERT_EQ(clears.size(), 1u) << "taps: " << played.taps;
  EXPECT_TRUE(fails.empty());
  const ScoreInfo& won = clears[0];
  // Every move left became an item worth 500 before it fired with its own points.
  EXPECT_GE(won.score, played.score + 500 * (40 - played.taps));
  EXPECT_EQ(won.star, StarsFor(won.score, p.stars));
  EXPECT_EQ(won.touchCount, played.taps);
  EXPECT_EQ(ctrl->touchLimit, 0);
  ASSERT_FALSE(won.missions.empty());
  EXPECT_TRUE(won.missions[0]->IsSuccess());
  EXPECT_GE(played.potions, 4);
  EXPECT_EQ(waterAtClear, std::min(9, 1 + played.potions));
  EXPECT_GE(ctrl->WaterLine(), waterAtClear);
  // The events the play scene counts: one move per tap, then the clear.
  EXPECT_EQ(std::count(events.begin(), events.end(), "prevClear"), 1);
  EXPECT_EQ(events.back(), "clear");
}

TEST_F(PuzzleScriptedPlayTest, ALevelThatRunsOutOfMovesFailsWithTouchLimit) {
  LevelPicture p;
  p.rows = {"BYRBYRBYR", "YRBYRBYRB", "RBYRBYRBY", "BYRBYRBYR", "YRBYRBYRB",
            "RBYRBYRBY", "BYRBYRBYR", "YRBYRBYRB", "RRYRBYRBY"};
  p.rate = {1, 1, 0, 1, 0, 0};
  p.touchLimit = 3;
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::PINK, 1)};  // no pink ever comes
  Play(p);
  const Played played = PlayOut(10);
  EXPECT_EQ(played.taps, 3);
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_EQ(fails[0].gameOver, GameOver::TOUCHLIMIT);
  EXPECT_EQ(fails[0].isMissionClears, std::vector<bool>({false}));
  EXPECT_TRUE(clears.empty());
  EXPECT_EQ(ctrl->touchLimit, 0);
}

TEST_F(PuzzleScriptedPlayTest, TheShippedWaterLevelPlaysToItsEnd) {
  PlayShipped("MASTER/5.txt");  // the water level
  const Played played = PlayOut(level->touchLimit + 5);
  ASSERT_EQ(clears.size() + fails.size(), 1u) << "taps: " << played.taps;
  if (!clears.empty()) {
    EXPECT_EQ(clears[0].touchCount, played.taps);
    EXPECT_GE(clears[0].score, std::max(played.score + 500 * (level->touchLimit - played.taps),
                                        (*level->starCondition)[0]));
  } else {
    EXPECT_EQ(fails[0].gameOver, GameOver::TOUCHLIMIT);
    EXPECT_EQ(played.taps, level->touchLimit);
  }
}

}  // namespace
}  // namespace board::test
