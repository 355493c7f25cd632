// How a level ends: cleared by its missions, failed by its moves, and what the board
// takes after each.
#include <functional>
#include <string>
#include <vector>

#include "src/board/play/tests/PuzzleFixture.h"

namespace board::test {
namespace {

Data::BlockInfo Timebomb(int32_t life) {
  return Data::BlockInfo(static_cast<int32_t>(BlockType::BLOCKER), static_cast<int32_t>(BlockBlocker::TIMEBOMB), life,
                         static_cast<int32_t>(BlockColor::RED));
}

// Stone slabs everywhere but a red pair at the bottom left and a red and a blue potion side
// by side: once the pair is gone nothing refills its cells, and the potions keep a
// possible pair that no reshuffle can give one colour.
LevelPicture Walled(int touchLimit) {
  LevelPicture p;
  p.rows.assign(9, "#########");
  p.rows[4] = "####rb###";
  p.rows[8] = "RR#######";
  p.touchLimit = touchLimit;
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::PINK, 5)};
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

// What a continue opens: only a board whose failure it has made good, and a board that
// then has no move ends as one without.
TEST_F(PuzzleEndTest, AContinueOpensOnlyWhatItMadeGoodAndABoardWithoutAMoveThenEnds) {
  using Op = std::function<void(PuzzleCtrl&)>;
  const Op moves = [](PuzzleCtrl& c) { c.AddMove(); };
  const Op lives = [](PuzzleCtrl& c) { c.AddTimebomb(); };
  struct Step {
    Op op;
    bool shutAfter;
  };
  struct Case {
    const char* name;
    LevelPicture picture;
    std::vector<Step> continues;
    std::vector<GameOver> ends;
    int32_t movesLeft;
  };
  LevelPicture bombed = Walled(5);
  bombed.blocks = {{8, 8, Timebomb(1)}};
  LevelPicture bombedOpen = RedRow(3, 5, {BlockMission(BlockType::NORMAL, 0, BlockColor::PINK, 5)});
  bombedOpen.blocks = {{6, 6, Timebomb(1)}};
  const std::vector<Case> cases = {
      {"the last move leaves no move a reshuffle could give",
       Walled(1),
       {{moves, false}},
       {GameOver::TOUCHLIMIT, GameOver::NOTOUCHBLOCK},
       5},
      {"a time bomb goes off on a board no reshuffle helps",
       bombed,
       {{lives, false}},
       {GameOver::TIMEBOMB, GameOver::NOTOUCHBLOCK},
       4},
      {"time-bomb lives do not give moves",
       RedRow(3, 1, {BlockMission(BlockType::NORMAL, 0, BlockColor::PINK, 5)}),
       {{lives, true}, {moves, false}},
       {GameOver::TOUCHLIMIT},
       5},
      {"moves do not defuse a time bomb", bombedOpen, {{moves, true}, {lives, false}}, {GameOver::TIMEBOMB}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Play(c.picture);
    ASSERT_TRUE(Tap(0, 0));
    ASSERT_TRUE(app->RunUntil([this] { return !fails.empty(); }, 10));
    app->RunFor(3);
    EXPECT_TRUE(ctrl->touchBlocker) << "shut until the continue";
    for (const Step& step : c.continues) {
      step.op(*ctrl);
      app->RunFor(3);
      EXPECT_EQ(ctrl->touchBlocker, step.shutAfter);
      if (!step.shutAfter) continue;
      // A shut board takes no tap, so no move is spent.
      const int32_t left = ctrl->touchLimit;
      for (const BlockList& group : ctrl->grid->GetHintLists()) Tap(group[0]->point.x, group[0]->point.y);
      app->RunFor(2);
      EXPECT_EQ(ctrl->touchLimit, left);
    }
    std::vector<GameOver> ends;
    for (const ScoreInfo& f : fails) ends.push_back(f.gameOver);
    EXPECT_EQ(ends, c.ends);
    EXPECT_EQ(ctrl->touchLimit, c.movesLeft);
    EXPECT_FALSE(ctrl->touchBlocker);
    if (c.ends.back() != GameOver::NOTOUCHBLOCK) {
      EXPECT_TRUE(ctrl->grid->CheckVaild()) << "opened with a move";
    }
  }
}

TEST_F(PuzzleEndTest, MovesNeverGoBelowZero) {
  Play(RedRow(3, 1, {BlockMission(BlockType::NORMAL, 0, BlockColor::PINK, 5)}));
  ctrl->MinusPlayerMove();
  ctrl->MinusPlayerMove();
  EXPECT_EQ(ctrl->touchLimit, 0);
}

}  // namespace
}  // namespace board::test
