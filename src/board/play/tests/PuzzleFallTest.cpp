// After the clear: falls and refills, spawn rules, sinkers leaving at their exit, and the
// water line.
#include <string>
#include <vector>

#include "src/board/core/Coordinate.h"

#include "src/board/play/tests/PuzzleFixture.h"

namespace board::test {
namespace {

// Blue and yellow alternate, except where `marks` (x, y, char) says otherwise.
struct Mark {
  int x, y;
  char c;
};
LevelPicture Board(std::initializer_list<Mark> marks) {
  LevelPicture p;
  p.rows.assign(9, std::string(9, ' '));
  for (int r = 0; r < 9; ++r)
    for (int x = 0; x < 9; ++x) p.rows[static_cast<size_t>(8 - r)][static_cast<size_t>(x)] = (x + r) % 2 ? 'B' : 'Y';
  for (const Mark& m : marks) p.rows[static_cast<size_t>(8 - m.y)][static_cast<size_t>(m.x)] = m.c;
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::PINK, 99)};
  return p;
}


class PuzzleFallTest : public PuzzleFixture {
 protected:
  int Count(BlockType type, int detail = -1) const {
    int n = 0;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (const BlockHandler* b = At(x, y);
            b && b->info.blockType == static_cast<int32_t>(type) && (detail < 0 || b->info.detailType == detail))
          ++n;
    return n;
  }
};

TEST_F(PuzzleFallTest, EachPotionClearedRaisesTheWaterByOneRow) {
  struct Case {
    const char* name;
    std::initializer_list<Mark> marks;
    int waterRows;
    int expectedLine;
  };
  const Case cases[] = {
      {"one potion in the group", {{0, 4, 'R'}, {1, 4, 'r'}}, 0, 1},
      {"two potions in the group", {{0, 4, 'r'}, {1, 4, 'R'}, {2, 4, 'r'}}, 2, 4},
      {"the board is already under water", {{0, 4, 'r'}, {1, 4, 'R'}}, 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    LevelPicture p = Board(c.marks);
    p.waterRows = c.waterRows;
    Play(p);
    ASSERT_EQ(ctrl->WaterLine(), c.waterRows);
    ASSERT_TRUE(TapAndSettle(1, 4));
    EXPECT_EQ(ctrl->WaterLine(), c.expectedLine);
    EXPECT_EQ(ctrl->isChangeWater, c.expectedLine != c.waterRows);
    EXPECT_TRUE(BoardFull()) << "cells under the water are refilled from below";
    // Every column follows the line read from column 0.
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        EXPECT_EQ(ctrl->grid->directions(x, y), y < c.expectedLine ? DirectionType::UP : DirectionType::DOWN);
    EXPECT_TRUE(ctrl->water->activeSelf());
  }
}

TEST_F(PuzzleFallTest, TheWaterLineStopsAtTheBoardsEnds) {
  struct Case {
    int startRows;
    DirectionType direction;
    int count;
    int expected;
  };
  const Case cases[] = {
      {0, DirectionType::UP, 1, 1},   {8, DirectionType::UP, 1, 9},   {9, DirectionType::UP, 1, 9},
      {7, DirectionType::UP, 5, 9},   {0, DirectionType::DOWN, 1, 0}, {3, DirectionType::DOWN, 1, 2},
      {2, DirectionType::DOWN, 5, 0}, {9, DirectionType::DOWN, 1, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.startRows));
    LevelPicture p = Board({});
    p.waterRows = c.startRows;
    level = MakeLevel(p);
    ctrl->LoadLevel(level, 0, {false, false, false});
    ctrl->SetDirection(c.direction, c.count);
    EXPECT_EQ(ctrl->WaterLine(), c.expected);
  }
}

TEST_F(PuzzleFallTest, TheWaterSurfaceStandsOnTheHighestRisingRow) {
  struct Case {
    const char* name;
    std::vector<int> risingRows;
    int surfaceRow;  // -1: one row below the board
  };
  const Case cases[] = {
      {"row 0", {0}, 0},
      {"rows 0 to 2", {0, 1, 2}, 2},
      {"rows 0, 5 and 6", {0, 5, 6}, 6},
      {"none", {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // A potion on the board makes it a water level even with no rising row.
    level = MakeLevel(Board({{4, 4, 'r'}}));
    for (int row : c.risingRows)
      for (int x = 0; x < 9; ++x)
        (*level->directionInfo)[static_cast<size_t>(row + 9 * x)].directionType = static_cast<int32_t>(DirectionType::UP);
    ctrl->LoadLevel(level, 0, {false, false, false});
    ctrl->SetCloseReadyRibbon();
    app->RunFor(1);
    ASSERT_TRUE(ctrl->water->activeSelf());
    engine::Vec3 expected = Coordinate::PuzzleToWorld(Point(4, c.surfaceRow));
    expected.y += 0.4f;
    expected.z -= 20;
    const engine::Vec3 at = ctrl->water->transform().localPosition();
    EXPECT_NEAR(at.x, expected.x, 1e-4f);
    EXPECT_NEAR(at.y, expected.y, 1e-4f);
    EXPECT_NEAR(at.z, expected.z, 1e-4f);
  }
}

TEST_F(PuzzleFallTest, AnEmptyPotionLowersTheWater) {
  LevelPicture p = Board({{0, 5, 'R'}, {1, 5, 'R'}, {1, 4, 'e'}});
  p.waterRows = 3;
  Play(p);
  // An empty potion joins no group; a rocket's blast is what reaches it, so hit it here
  // the way the blast does.
  BlockHandler* empty = At(1, 4);
  ASSERT_NE(empty, nullptr);
  ctrl->DestoryBlock(empty, true);
  EXPECT_EQ(ctrl->WaterLine(), 2);
}

TEST_F(PuzzleFallTest, CrownsAtTheBottomAreCollectedCountedAndTheBoardRefills) {
  LevelPicture p = Board({{0, 0, 'R'}, {1, 0, 'R'}, {0, 1, 'c'}, {1, 1, 'c'}});
  p.missions = {BlockMission(BlockType::SINKER, static_cast<int32_t>(BlockSinker::CROWN_DOWN), BlockColor::RANDOM, 3)};
  Play(p);
  ASSERT_TRUE(TapAndSettle(0, 0));
  EXPECT_EQ(Count(BlockType::SINKER), 0);
  EXPECT_EQ(GameRecord().treasureCount, 2);
  EXPECT_EQ(ctrl->missions[0]->count, 1);
  EXPECT_TRUE(BoardFull());
  EXPECT_TRUE(fails.empty());
  EXPECT_TRUE(clears.empty());
}

TEST_F(PuzzleFallTest, ASinkerRuleWithoutItsMissionDropsNothingAndSaysSoOnce) {
  LevelPicture p = Board({{0, 0, 'R'}, {1, 0, 'R'}, {4, 0, 'R'}, {5, 0, 'R'}});
  Data::SpawnInfo rule;
  rule.blockType = static_cast<int32_t>(BlockType::SINKER);
  rule.detailType = static_cast<int32_t>(BlockSinker::KEY_DOWN);
  rule.max = 3;
  rule.min = 1;
  rule.spawnCount = 1;
  rule.interval = 1;
  p.spawns = {rule};
  Play(p);
  ASSERT_TRUE(TapAndSettle(0, 0));
  ASSERT_TRUE(TapAndSettle(4, 0));
  EXPECT_EQ(Count(BlockType::SINKER), 0);
  EXPECT_EQ(app->log().Count("no mission asks for it"), 1);
  EXPECT_TRUE(BoardFull());
}

TEST_F(PuzzleFallTest, SpawnRulesDropTheirBlocksByCountAndLimit) {
  struct Case {
    const char* name;
    int max, min, spawnCount, interval;
    std::vector<int> expectedAfterEachTap;  // potions on the board
  };
  const Case cases[] = {
      {"every third refill", 9, 0, 1, 3, {0, 0, 1, 1}},
      {"below its minimum, every refill", 9, 1, 1, 3, {1, 1, 1, 2}},
      {"two at a time up to its maximum", 3, 0, 2, 1, {2, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    LevelPicture p = Board({{0, 0, 'R'}, {1, 0, 'R'}, {3, 0, 'R'}, {4, 0, 'R'}, {6, 0, 'R'}, {7, 0, 'R'},
                            {8, 0, 'O'}, {8, 1, 'O'}});
    Data::SpawnInfo rule;
    rule.blockType = static_cast<int32_t>(BlockType::WATER);
    rule.blockColor = static_cast<int32_t>(BlockColor::PINK);
    rule.max = c.max;
    rule.min = c.min;
    rule.spawnCount = c.spawnCount;
    rule.interval = c.interval;
    rule.cols = std::vector<int32_t>{0, 1, 3, 4, 6, 7, 8};
    p.spawns = {rule};
    Play(p);
    // Four pairs that no refill disturbs: four refills.
    const Point taps[] = {{0, 0}, {3, 0}, {6, 0}, {8, 0}};
    std::vector<int> seen;
    for (const Point& t : taps) {
      ASSERT_TRUE(TapAndSettle(t.x, t.y));
      seen.push_back(Count(BlockType::WATER));
    }
    EXPECT_EQ(ctrl->totalTouchCount, 4);
    EXPECT_EQ(seen, c.expectedAfterEachTap);
  }
}

TEST_F(PuzzleFallTest, ACrystalAtTheBoardsCornerIsRemovedWithoutReachingPastTheEdge) {
  LevelPicture p = Board({{8, 8, 'k'}, {7, 8, 'R'}, {6, 8, 'R'}});
  p.missions = {BlockMission(BlockType::BLOCKER, static_cast<int32_t>(BlockBlocker::CRYSTAL), BlockColor::RANDOM, 5)};
  Play(p);
  ASSERT_TRUE(TapAndSettle(7, 8));
  EXPECT_EQ(Count(BlockType::BLOCKER, static_cast<int32_t>(BlockBlocker::CRYSTAL)), 0);
  EXPECT_EQ(ctrl->missions[0]->count, 4);
  EXPECT_FALSE(app->log().Contains("outside the"));
  EXPECT_TRUE(BoardFull());
}

}  // namespace
}  // namespace board::test
