// The deal before the first move: the opponent's share of the cells, the tutorial's
// middle rows, the colour weights, the water surface, the opening events, layouts that
// could never hold a move, and the idle hint while the player waits.
#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "src/board/core/Coordinate.h"
#include "src/game/duel/MatchLayout.h"
#include "src/game/duel/tests/MatchFixture.h"

namespace game::test {
namespace {

class MatchSetupTest : public MatchFixture {
 protected:
  int32_t CountOwners(board::LayerType type) const {
    int32_t n = 0;
    for (int32_t x = 0; x < 9; ++x)
      for (int32_t y = 0; y < 9; ++y)
        if (OwnerAt(x, y) == type) ++n;
    return n;
  }
};

std::shared_ptr<Data::LevelData> ShippedLevel(const std::string& file) {
  const auto text = engine::Resources::LoadText("levels/" + file);
  if (!text) return nullptr;
  auto level = std::make_shared<Data::LevelData>();
  Data::from_json(foundation::Json::parse(*text), *level);
  return level;
}

TEST(MatchInfoTest, TheOpponentsCellsAreTheWholePartOfItsShare) {
  const struct {
    int32_t rate, cells, jam;
  } cases[] = {{45, 81, 36}, {55, 81, 44}, {80, 80, 64}, {60, 1, 0}, {50, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(MatchInfo::JamCellCount(c.rate, c.cells), c.jam) << c.rate << "% of " << c.cells;
}

TEST(MatchInfoTest, EachDifficultyDealsItsWeightsWithOneColourLeftOut) {
  engine::test::TestApp app;
  const struct {
    MatchLevelInfo info;
    int32_t fifth, jamMin, jamMax;
  } rows[] = {{MatchLevelInfo::EASY, 10, 45, 55}, {MatchLevelInfo::NORMAL, 20, 50, 65}, {MatchLevelInfo::HARD, 30, 60, 80}};
  for (const auto& row : rows) {
    std::array<int, 6> zeroAt{};
    for (int draw = 0; draw < 200; ++draw) {
      std::array<int32_t, 6> rate = MatchInfo::GetBlockRate(row.info);
      std::array<int32_t, 6> sorted = rate;
      std::sort(sorted.begin(), sorted.end());
      ASSERT_EQ(sorted, (std::array<int32_t, 6>{0, row.fifth, 35, 35, 35, 35}));
      ++zeroAt[static_cast<size_t>(std::find(rate.begin(), rate.end(), 0) - rate.begin())];
      const int32_t jam = MatchInfo::GetJamRate(row.info);
      EXPECT_GE(jam, row.jamMin);
      EXPECT_LE(jam, row.jamMax);
      const int32_t turns = MatchInfo::GetTurnCount(row.info);
      EXPECT_GE(turns, 6);
      EXPECT_LE(turns, 9);
    }
    for (int n : zeroAt) EXPECT_GT(n, 0) << "every colour can be the one left out";
  }
}

TEST_F(MatchSetupTest, TheOpponentGetsItsShareOfTheBoardCells) {
  std::vector<std::string> eighty(9, "ooooooooo");
  eighty[0][0] = '.';
  const struct {
    const char* name;
    std::shared_ptr<Data::LevelData> layout;
    MatchLevelInfo info;
    int32_t min, max;
  } cases[] = {
      {"EASY on a full board", FullLayout(), MatchLevelInfo::EASY, 36, 44},
      {"HARD on 80 cells", Layout(eighty), MatchLevelInfo::HARD, 48, 64},
  };
  for (const auto& c : cases)
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      engine::Random::InitState(seed);
      Deal(c.layout, c.info);
      const int32_t jam = CountOwners(board::LayerType::JAM);
      EXPECT_GE(jam, c.min);
      EXPECT_LE(jam, c.max);
      EXPECT_EQ(jam + CountOwners(board::LayerType::NONE), MatchLayout::BoardCellCount(*c.layout));
    }
}

TEST_F(MatchSetupTest, TheTutorialDuelGivesTheOpponentTheMiddleRowsWhateverTheDifficulty) {
  auto first = ShippedLevel("MASTER/0.txt");
  ASSERT_TRUE(first);
  Deal(first, MatchLevelInfo::HARD, true);
  EXPECT_FALSE(ctrl->isTutorialLevel) << "the flag is spent by the deal";
  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y) {
      if (!MatchLayout::IsBoardCell(*first, x, y)) {
        EXPECT_EQ(OwnerAt(x, y), board::LayerType::EMPTY);
        continue;
      }
      EXPECT_EQ(OwnerAt(x, y), y >= 3 && y <= 5 ? board::LayerType::JAM : board::LayerType::NONE)
          << Point(x, y).ToString();
    }
}

TEST_F(MatchSetupTest, TheOpeningRaisesTheShareTheTurnsAndTheCountAndOpensWithAMove) {
  ctrl->LoadLevel(FullLayout(), MatchLevelInfo::NORMAL, false);
  ASSERT_EQ(events.size(), 3u) << Events();
  const int32_t jam = CountOwners(board::LayerType::JAM);
  EXPECT_EQ(events[0], "shareInit:" + std::to_string(81 - jam) + "/" + std::to_string(jam));
  EXPECT_EQ(events[1], "remain:" + std::to_string(ctrl->touchLimit));
  EXPECT_GE(ctrl->touchLimit, 6);
  EXPECT_LE(ctrl->touchLimit, 9);
  EXPECT_EQ(events[2], "touch:0");
  // The opening recolouring runs before the first frame is out.
  app->Step();
  EXPECT_FALSE(ctrl->touchBlocker);
  EXPECT_TRUE(ctrl->grid->CheckVaild());
  EXPECT_FALSE(ctrl->hintBlocksList.empty());
}

TEST_F(MatchSetupTest, TheWaterShowsOnLayoutsWithRisingCellsOrAWaterBlock) {
  std::vector<std::string> waterBlock(9, "ooooooooo");
  waterBlock[4][4] = 'w';
  std::vector<std::string> risingRows(9, "ooooooooo");
  for (size_t r = 6; r < 9; ++r) risingRows[r] = "uuuuuuuuu";
  const struct {
    const char* name;
    std::vector<std::string> layout;
    bool shown;
    int32_t restRow;
  } cases[] = {
      {"no water", std::vector<std::string>(9, "ooooooooo"), false, 0},
      {"a water block without rising cells rests below the board", waterBlock, true, -1},
      {"rising rows 0 to 2 put the surface on row 2", risingRows, true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(Layout(c.layout));
    EXPECT_EQ(ctrl->water->activeSelf(), c.shown);
    if (!c.shown) continue;
    app->RunFor(0.6);
    const engine::Vec3 rest = board::Coordinate::PuzzleToWorld(Point(4, c.restRow)) + engine::Vec3{0, 0.4f, -20};
    const engine::Vec3 at = ctrl->water->transform().localPosition();
    EXPECT_NEAR(at.y, rest.y, 1e-4);
    EXPECT_NEAR(at.z, rest.z, 1e-4);
  }
}

TEST_F(MatchSetupTest, ALayoutThatCanNeverHoldAMoveEndsTheDuelAsLostInsteadOfHanging) {
  std::vector<std::string> apart(9, ".........");
  apart[0] = "o.o.o.o.o";
  apart[2] = "o.o.o.o.o";
  const struct {
    const char* name;
    std::vector<std::string> layout;
  } cases[] = {
      {"board cells that never touch", apart},
      {"no board cell at all", std::vector<std::string>(9, ".........")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ctrl->LoadLevel(Layout(c.layout), MatchLevelInfo::EASY, false);
    ASSERT_TRUE(app->RunUntil([this] { return ctrl->IsEnded(); }, 2));
    EXPECT_EQ(Count("fail"), 1) << Events();
    EXPECT_EQ(Count("clear"), 0);
    EXPECT_TRUE(ctrl->touchBlocker);
    ASSERT_FALSE(events.empty());
    const std::string init = events.front();
    EXPECT_EQ(init.rfind("shareInit:", 0), 0u) << init;
  }
  EXPECT_EQ(MatchPuzzleCtrl::PlayerShare(0, 0), 0.0f);
  EXPECT_EQ(MatchPuzzleCtrl::PlayerShare(40, 40), 0.5f);
  EXPECT_EQ(MatchPuzzleCtrl::PlayerShare(5, 0), 1.0f);
}

TEST_F(MatchSetupTest, TheIdleHintShakesAHintGroupAfterFiveStillSecondsUnlessHeldOrCurtained) {
  struct Case {
    const char* name;
    bool curtain, fingerDown;
  };
  const Case cases[] = {{"a still board", false, false}, {"behind the curtain", true, false},
                        {"a finger on the board", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(FullLayout());
    ASSERT_FALSE(ctrl->touchBlocker);
    board::BlockGrid& grid = *ctrl->grid;
    grid.currentHintBlocks.clear();
    ctrl->hintTime = 0;
    ctrl->curtain->SetActive(c.curtain);
    ctrl->isTouchPress = c.fingerDown;

    app->RunFor(4.5);
    EXPECT_TRUE(grid.currentHintBlocks.empty()) << "not before five seconds";
    app->RunFor(1);
    if (c.curtain) {
      EXPECT_EQ(ctrl->hintTime, 0) << "the clock stands still behind the curtain";
      EXPECT_TRUE(grid.currentHintBlocks.empty());
    } else if (c.fingerDown) {
      EXPECT_LT(ctrl->hintTime, 1) << "the clock starts again although no hint showed";
      EXPECT_TRUE(grid.currentHintBlocks.empty());
    } else {
      board::BlockList shown;
      for (const auto& b : grid.currentHintBlocks) shown.push_back(b.get());
      ASSERT_FALSE(shown.empty());
      EXPECT_NE(std::find(ctrl->hintBlocksList.begin(), ctrl->hintBlocksList.end(), shown), ctrl->hintBlocksList.end())
          << "the group shown is one of the hint groups";
    }
    ctrl->curtain->SetActive(false);
    ctrl->isTouchPress = false;
  }
}

TEST(MatchLayoutTest, OnlyLevelsWithTouchingBoardCellsAreDrawn) {
  engine::test::TestApp app;
  std::vector<std::string> apart(9, ".........");
  apart[4] = "o.o.o.o.o";
  std::vector<std::string> pair(9, ".........");
  pair[4] = "....oo...";
  const auto bad = Layout(apart), good = Layout(pair), full = FullLayout();
  EXPECT_FALSE(MatchLayout::HasNeighbouringCells(*bad));
  EXPECT_TRUE(MatchLayout::HasNeighbouringCells(*good));
  auto shortArray = FullLayout();
  shortArray->layerInfo->resize(10);  // the cells past its end are off the board
  EXPECT_EQ(MatchLayout::BoardCellCount(*shortArray), 10);

  for (int draw = 0; draw < 50; ++draw) {
    const auto chosen = MatchLayout::Choose({bad, good, bad, full}, false);
    EXPECT_TRUE(chosen == good || chosen == full);
  }
  EXPECT_EQ(MatchLayout::Choose({full, good}, true), full) << "the tutorial duel takes the first level";
  const auto instead = MatchLayout::Choose({bad, good}, true);
  EXPECT_EQ(instead, good) << "a first level that cannot hold a move is passed over";
  EXPECT_EQ(MatchLayout::Choose({bad, bad}, false), nullptr);
  EXPECT_EQ(MatchLayout::Choose({}, false), nullptr);
}

}  // namespace
}  // namespace game::test
