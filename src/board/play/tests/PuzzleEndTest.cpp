// How a level ends: cleared by its missions, failed by its moves, and what the board
// takes after each.
#include <string>

#include "src/board/play/tests/PuzzleFixture.h"

namespace board::test {
namespace {

// Reds along the bottom row (x < n), blue and yellow alternating elsewhere.
LevelPicture RedRow(int n, int touchLimit, std::vector<Data::MissionInfo> missions) {
  LevelPicture p;
  for (int r = 8; r >= 0; --r) {
    std::string row;
    for (int x = 0; x < 9; ++x) row += (r == 0 && x < n) ? 'R' : ((x + r) % 2 ? 'B' : 'Y');
    p.rows.push_back(row);
  }
  p.touchLimit = touchLimit;
  p.missions = std::move(missions);
  // Refills alternate too, so the board keeps exactly the moves the test gives it.
  p.rate = {0, 0, 0, 0, 1, 0};
  return p;
}

class PuzzleEndTest : public PuzzleFixture {};

TEST_F(PuzzleEndTest, RunningOutOfMovesFailsAndTakesNoTapUntilTheContinue) {
  Play(RedRow(3, 1, {BlockMission(BlockType::NORMAL, 0, BlockColor::PINK, 5)}));
  ASSERT_TRUE(Tap(0, 0));
  ASSERT_TRUE(app->RunUntil([this] { return !fails.empty(); }, 10));
  app->RunFor(3);
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_EQ(fails[0].gameOver, GameOver::TOUCHLIMIT);
  EXPECT_EQ(fails[0].isMissionClears, std::vector<bool>({false}));
  EXPECT_EQ(fails[0].score, 0) << "a failure record carries only how it ended and the mission flags";
  EXPECT_EQ(ctrl->touchLimit, 0);

  // The greens the refill brought form groups, but nothing is taken at 0 moves.
  for (int x = 0; x < 3; ++x) Tap(x, 8);
  Tap(0, 0);
  app->RunFor(3);
  EXPECT_EQ(ctrl->touchLimit, 0) << "moves never go below zero";
  EXPECT_EQ(ctrl->totalTouchCount, 1);
  EXPECT_EQ(fails.size(), 1u);

  ctrl->AddMove();
  EXPECT_EQ(ctrl->touchLimit, 5);
  EXPECT_FALSE(ctrl->touchBlocker);
  ASSERT_NE(ctrl->grid->GetHintLists().size(), 0u) << "a continued level starts with a move";
  const BlockHandler* first = ctrl->grid->GetHintLists()[0][0];
  ASSERT_TRUE(TapAndSettle(first->point.x, first->point.y));
  EXPECT_EQ(ctrl->touchLimit, 4);
}

TEST_F(PuzzleEndTest, TheMoveThatMeetsTheLastMissionWinsEvenAsTheLastMove) {
  Play(RedRow(3, 1, {BlockMission(BlockType::NORMAL, 0, BlockColor::RED, 3)}));
  ASSERT_TRUE(Tap(1, 0));
  ASSERT_TRUE(app->RunUntil([this] { return !clears.empty(); }, 10));
  EXPECT_TRUE(fails.empty());
  EXPECT_EQ(Events(), "remain:0 touch:1 prevClear clear");
  const ScoreInfo& won = clears[0];
  // 150 points for three, raised to the first star's threshold.
  EXPECT_EQ(won.score, 1000);
  EXPECT_EQ(won.star, 1);
  EXPECT_EQ(won.touchCount, 1);
  ASSERT_GE(won.missions.size(), 1u);
  ASSERT_TRUE(won.missions[0]);
  EXPECT_TRUE(won.missions[0]->IsSuccess());
  // Won: the board stays locked for good.
  EXPECT_TRUE(ctrl->touchBlocker);
  app->RunFor(2);
  Tap(0, 8);
  app->RunFor(2);
  EXPECT_EQ(ctrl->totalTouchCount, 1);
}

TEST_F(PuzzleEndTest, ALevelWithoutMissionsIsWonByItsFirstMove) {
  // One move and no move left: no bonus comes between the win and its record.
  Play(RedRow(2, 1, {}));
  ASSERT_TRUE(Tap(0, 0));
  ASSERT_TRUE(app->RunUntil([this] { return !clears.empty(); }, 10));
  EXPECT_EQ(clears[0].score, 1000);
  EXPECT_EQ(clears[0].star, 1);
  EXPECT_TRUE(fails.empty());
}

TEST_F(PuzzleEndTest, ABoardLeftWithoutAnyMoveFailsWithoutReshuffleAndUnlocks) {
  // Stone slabs never fall and wall the two reds in from above: once they go, nothing
  // can refill their cells and no tap is left.
  LevelPicture p;
  p.rows = {"#########", "#########", "#########", "#########", "#########",
            "#########", "#########", "#########", "RR#######"};
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::PINK, 5)};
  Play(p);
  ASSERT_TRUE(Tap(0, 0));
  ASSERT_TRUE(app->RunUntil([this] { return !fails.empty(); }, 10));
  EXPECT_EQ(fails[0].gameOver, GameOver::NOTOUCHBLOCK);
  EXPECT_TRUE(Settle(1));
  EXPECT_FALSE(ctrl->touchBlocker);
}

TEST_F(PuzzleEndTest, ATimeBombAtZeroFailsUnlessTheMovesRanOutFirst) {
  struct Case {
    int touchLimit;
    GameOver expected;
  };
  const Case cases[] = {{1, GameOver::TOUCHLIMIT}, {5, GameOver::TIMEBOMB}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.touchLimit);
    TearDown();
    SetUp();
    LevelPicture p = RedRow(3, c.touchLimit, {BlockMission(BlockType::NORMAL, 0, BlockColor::PINK, 5)});
    p.blocks = {{6, 6, Data::BlockInfo(static_cast<int32_t>(BlockType::BLOCKER),
                                       static_cast<int32_t>(BlockBlocker::TIMEBOMB), 1,
                                       static_cast<int32_t>(BlockColor::RED))}};
    Play(p);
    ASSERT_TRUE(Tap(0, 0));
    ASSERT_TRUE(app->RunUntil([this] { return !fails.empty(); }, 10));
    app->RunFor(3);
    EXPECT_EQ(fails[0].gameOver, c.expected);
    EXPECT_TRUE(ctrl->touchBlocker) << "locked until the play scene continues";
  }
  // The continue after a time bomb gives every bomb five more lives and opens the board.
  ctrl->AddTimebomb();
  EXPECT_FALSE(ctrl->touchBlocker);
  ASSERT_NE(At(6, 6), nullptr);
  EXPECT_EQ(At(6, 6)->info.blockLife, 5);
  EXPECT_EQ(ctrl->touchLimit, 4) << "the moves left do not change";
}

}  // namespace
}  // namespace board::test
