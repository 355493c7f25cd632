// The end of a level and what surrounds the turns: the won level's bonus that turns the
// moves left into items, boards that no reshuffle can give a move, the shuffle item, the
// move counter and the mascot.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteLibrary.h"
#include "src/board/play/tests/PuzzleFixture.h"

namespace board::test {
namespace {

// Plays hand-drawn boards frame by frame and checks how a level ends, by a win or for want of a
// move, and what the shuffle, the move counter and the mascot do. The bonus is watched from
// outside: a change of touchLimit marks a conversion, and a drop in the number of items marks a
// firing. Wins, failures and events are read from the lists clears, fails and events. The waits
// have a time limit, so a level that does not end fails a check instead of stalling the run. Tests
// with a table rebuild the fixture by hand for each case.
Data::BlockInfo Of(BlockType type, int32_t detail, int32_t life, BlockColor colour) {
  return Data::BlockInfo(static_cast<int32_t>(type), detail, life, static_cast<int32_t>(colour));
}
Data::BlockInfo Blocker(BlockBlocker kind, int32_t life, BlockColor colour) {
  return Of(BlockType::BLOCKER, static_cast<int32_t>(kind), life, colour);
}
// The life is what matters for a pair: touching chests of equal life can be opened, while 0 beside
// 1 is no move. The colour is left open.
Data::BlockInfo Chest(int32_t life) {
  return Of(BlockType::COMBINATION, static_cast<int32_t>(BlockCombination::TREASURECHEST), life, BlockColor::RANDOM);
}

// Two reds at the bottom left in a blue and yellow checker: tapping them is the only move.
LevelPicture RedPair(int32_t touchLimit, std::vector<Data::MissionInfo> missions) {
  return RedRow(2, touchLimit, std::move(missions));
}

// Fills the whole board with '#' cells, which offer no move and nothing to convert. A test then
// lays its own few blocks over them, and these alone decide the outcome. The orange target stays
// out of reach, so no win interferes.
LevelPicture Stones() {
  LevelPicture p;
  p.rows.assign(9, "#########");
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::ORANGE, 99)};
  return p;
}

// Scans from the top row down and from left to right, so topmost receives the highest item and,
// within a row, the leftmost. It is left untouched when there is no item, so the caller gives it a
// starting value.
int ItemsOnBoard(const PuzzleCtrl& ctrl, Point* topmost = nullptr) {
  int n = 0;
  for (int y = 8; y >= 0; --y)
    for (int x = 0; x < 9; ++x) {
      const BlockHandler* b = ctrl.grid->blocks(x, y).get();
      // The extant check has to come first: a slot can be empty, and b may only be read once the
      // check has passed.
      if (!BlockGrid::IsExtantBlock(b) || b->info.blockType != static_cast<int32_t>(BlockType::ITEM)) continue;
      if (n == 0 && topmost) *topmost = {x, y};
      ++n;
    }
  return n;
}

class EndOfLevelTest : public PuzzleFixture {};

// Eight moves less the winning tap leave seven. A frame of 1/240 s is about 4 ms, short enough to
// separate two events 10 ms apart; a frame of 1/60 s, about 17 ms, could hold both.
TEST_F(EndOfLevelTest, SevenMovesLeftBecomeSevenItemsWorth500EachThatFireFromTheTopRow) {
  // Fine frames, so that the last 500 points (1.5 s after the last conversion) and the
  // first firing (1.51 s after it) fall in different frames.
  app->SetFrameDelta(1.0 / 240);
  // The mission asks for two reds, exactly what the pair gives, so the single tap wins the level.
  Play(RedPair(8, {BlockMission(BlockType::NORMAL, 0, BlockColor::RED, 2)}));
  ASSERT_TRUE(Tap(0, 0));

  std::vector<double> conversions;  // when each move left was spent
  int lastLimit = ctrl->touchLimit;
  // Values of the frame before. A firing is only noticed once an item has gone, and by then the
  // count, score and top cell from before it can no longer be read from the board.
  int lastItems = 0, lastScore = 0;
  Point lastTop{-1, -1};
  bool firingSeen = false;
  double t = 0;
  while (clears.empty() && t < 60) {
    app->Step();
    t += app->frameDelta();
    if (ctrl->touchLimit != lastLimit) {
      conversions.push_back(t);
      lastLimit = ctrl->touchLimit;
    }
    Point top{-1, -1};
    const int items = ItemsOnBoard(*ctrl, &top);
    // Conversions only add items, so the first drop in the count is the first firing. A drop also
    // means that there was an item in the last frame, so lastTop is a real cell here.
    if (!firingSeen && items < lastItems) {
      firingSeen = true;
      EXPECT_EQ(lastItems, 7) << "all seven were items when the firing began";
      EXPECT_EQ(lastScore, 60 + 7 * 500) << "the pair's 60 and 500 for each conversion";
      const BlockHandler* first = ctrl->grid->blocks(lastTop.x, lastTop.y).get();
      EXPECT_FALSE(BlockGrid::IsExtantBlock(first)) << "the firing began with the item highest on the board";
    }
    // Stored after the check above, which needs them to hold the last frame's values still.
    lastItems = items;
    lastTop = top;
    lastScore = ctrl->scoreInfo.score;
  }
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_TRUE(firingSeen);
  ASSERT_EQ(conversions.size(), 7u);
  for (size_t i = 1; i < conversions.size(); ++i)
    EXPECT_NEAR(conversions[i] - conversions[i - 1], 0.2, 2 * app->frameDelta()) << "one conversion every 0.2 s";
  EXPECT_EQ(ctrl->touchLimit, 0);
  // The least an item scores is 60, for a blast with one entry, so the floor is 60 + 3500 + 420 =
  // 3980. What the blasts hit beyond that depends on the refill.
  EXPECT_GE(clears[0].score, 60 + 7 * 500 + 7 * 60) << "each item then fired with its own points";
  EXPECT_EQ(clears[0].score, ctrl->scoreInfo.score);
  // Moves spent by the bonus lower touchLimit but do not count as used: only the tap does.
  EXPECT_EQ(clears[0].touchCount, 1);
  EXPECT_NE(Events().find("remain:7 touch:1 prevClear remain:6 remain:5 remain:4 remain:3 remain:2 remain:1 remain:0"),
            std::string::npos)
      << Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "prevClear"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "clear"), 1);
  EXPECT_EQ(events.back(), "clear");
  // Three more seconds give a second clear the time to show up.
  app->RunFor(3);
  EXPECT_EQ(clears.size(), 1u) << "the clear is raised once";
  EXPECT_TRUE(ctrl->touchBlocker) << "a won board takes no more taps";
}

// A pass can convert no more jewels than are standing, here four, so the fifth move has to wait
// until those items have fired and new jewels have dropped in.
TEST_F(EndOfLevelTest, MoreMovesLeftThanJewelsTakeASecondPassAfterTheRefill) {
  // A board of four cells in a row: after the winning pair four jewels stand, and five
  // moves are left.
  LevelPicture p;
  p.rows.assign(8, ".........");
  p.rows.push_back("RRBY.....");
  p.touchLimit = 6;
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::RED, 2)};
  Play(p);
  ASSERT_TRUE(Tap(0, 0));
  std::vector<double> conversions;
  int lastLimit = ctrl->touchLimit;
  double t = 0;
  while (clears.empty() && t < 60) {
    app->Step();
    t += app->frameDelta();
    if (ctrl->touchLimit != lastLimit) {
      conversions.push_back(t);
      lastLimit = ctrl->touchLimit;
    }
  }
  ASSERT_EQ(clears.size(), 1u);
  ASSERT_EQ(conversions.size(), 5u);
  // Only the gaps within the first pass are compared with 0.2 s. The gap before the fifth
  // conversion spans the firing and the refill.
  for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(conversions[i] - conversions[i - 1], 0.2, 2 * app->frameDelta());
  // The first pass's four items fire and the row refills before the fifth conversion.
  EXPECT_GT(conversions[4] - conversions[3], 0.2 + 1.31);
  EXPECT_EQ(ctrl->touchLimit, 0);
  EXPECT_GE(clears[0].score, 60 + 5 * 500);
}

TEST_F(EndOfLevelTest, AWinWithManyMovesLeftOnTrapsAndDustmenOutlastsAnOrdinaryTurnAndStillEnds) {
  // Twenty moves left become twenty rockets that fire one after another, each with its
  // fall: the winning turn runs past the 20 s an ordinary turn is given, and a rocket
  // empties a whole column under an open trap for a while. None of that is a hang.
  LevelPicture p = RedPair(21, {BlockMission(BlockType::NORMAL, 0, BlockColor::RED, 2)});
  p.layers = {{2, 7, LayerType::UNLOCK}, {6, 7, LayerType::UNLOCK}, {4, 6, LayerType::DUSTMAN},
              {4, 2, LayerType::DUSTMAN}, {0, 3, LayerType::LOCK},   {0, 4, LayerType::LOCK},
              {0, 5, LayerType::LOCK},    {8, 3, LayerType::LOCK},   {8, 4, LayerType::LOCK},
              {8, 5, LayerType::LOCK}};
  // The rockets' directions are drawn; this draw sends enough of them down the columns
  // for the long bonus the test is about.
  engine::Random::InitState(12);
  Play(p);
  ASSERT_TRUE(Tap(0, 0));
  int conversions = 0;
  int lastLimit = ctrl->touchLimit;
  double t = 0;
  // The limit is far above the 20 s of an ordinary turn, since this bonus is expected to run past
  // that.
  while (clears.empty() && t < 120) {
    app->Step();
    t += app->frameDelta();
    if (ctrl->touchLimit != lastLimit) {
      ++conversions;
      lastLimit = ctrl->touchLimit;
    }
  }
  ASSERT_EQ(clears.size(), 1u) << "the bonus ended and the win was reported";
  // The time is counted from the tap. It depends on how many rockets go down columns, so another
  // seed, or another number of draws before the bonus, can bring it under 20 s without the bonus
  // being at fault.
  EXPECT_GT(t, 20) << "the bonus outlasts an ordinary turn";
  EXPECT_EQ(conversions, 20);
  EXPECT_EQ(ctrl->touchLimit, 0);
  EXPECT_EQ(ItemsOnBoard(*ctrl), 0) << "every rocket fired";
  EXPECT_TRUE(BoardFull()) << "the emptied columns refilled, the one under the open trap too";
  EXPECT_GE(clears[0].score, 60 + 20 * 500);
  EXPECT_TRUE(ctrl->touchBlocker) << "a won board takes no more taps";
}

// Runs the bonus routine directly on a board of stones, without a win before it. Moves left alone
// must not keep it going, and an item already on the board must fire even when no move is left.
TEST_F(EndOfLevelTest, TheBonusEndsWhenAPassFindsNothingToConvertOrFire) {
  struct Case {
    const char* name;
    bool withItem;
    int32_t movesLeft;
  };
  for (const Case& c : {Case{"moves left, no jewel, no item", false, 5}, Case{"no moves left, one item", true, 0},
                        Case{"no moves left, nothing", false, 0}}) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh controller and empty result lists, and the framework does not
    // rebuild the fixture between turns of a loop.
    TearDown();
    SetUp();
    LevelPicture p = Stones();
    if (c.withItem) p.blocks = {{4, 4, Of(BlockType::ITEM, static_cast<int32_t>(BlockItem::COL), 0, BlockColor::BLUE)}};
    Play(p);
    // Set after Play so that it replaces the limit the level was loaded with.
    ctrl->touchLimit = c.movesLeft;
    const engine::RoutineHandle h = engine::StartRoutine(ctrl, ctrl->CoClearAnimation(BlockItem::COL));
    ASSERT_TRUE(app->RunUntil([&] { return !h.IsRunning(); }, 5)) << "the bonus ended";
    EXPECT_EQ(ctrl->touchLimit, c.movesLeft) << "no move was spent on nothing";
    EXPECT_EQ(ItemsOnBoard(*ctrl), 0);
    // The rocket at 4,4 counts itself and the eight stones of its column, nine entries in all,
    // which is 1320 points.
    EXPECT_EQ(ctrl->scoreInfo.score, c.withItem ? PuzzleCtrl::ItemScore(9) : 0) << "the item fired down its column";
  }
}

// In the failing cases the blocks keep the very thing that stops them from matching, be it cage,
// life or colour, so repeating the reshuffle cannot help. The two jewels are the counterpart:
// their colours are drawn anew and can come out equal.
TEST_F(EndOfLevelTest, AStartingBoardThatNoReshuffleHelpsEndsAsNoMoveWithoutHanging) {
  struct Case {
    const char* name;
    std::vector<LevelPicture::CellBlock> blocks;
    std::vector<LevelPicture::CellLayer> layers;
    bool fails;
  };
  const auto bomb = [](BlockColor c) { return Blocker(BlockBlocker::TIMEBOMB, 5, c); };
  const auto chameleon = [](BlockColor c) { return Blocker(BlockBlocker::CHAMELEON, 0, c); };
  const auto potion = [](BlockColor c) { return Of(BlockType::WATER, 0, 0, c); };
  const auto jewel = [](BlockColor c) { return Of(BlockType::NORMAL, 0, 0, c); };
  const BlockColor red = BlockColor::RED, blue = BlockColor::BLUE;
  const std::vector<Case> cases = {
      {"a lone item under a cage",
       {{4, 4, Of(BlockType::ITEM, static_cast<int32_t>(BlockItem::BOMB), 0, blue)}},
       {{4, 4, LayerType::CAGE}},
       true},
      {"touching chests of unequal life", {{4, 4, Chest(0)}, {5, 4, Chest(1)}}, {}, true},
      {"touching potions of two colours", {{4, 4, potion(red)}, {5, 4, potion(blue)}}, {}, true},
      {"touching time bombs of two colours", {{4, 4, bomb(red)}, {5, 4, bomb(blue)}}, {}, true},
      {"touching chameleons of two colours", {{4, 4, chameleon(red)}, {5, 4, chameleon(blue)}}, {}, true},
      // Two jewels of different colours: the reshuffle draws both from the same weights.
      {"touching jewels of two colours", {{4, 4, jewel(red)}, {5, 4, jewel(blue)}}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    LevelPicture p = Stones();
    p.blocks = c.blocks;
    p.layers = c.layers;
    level = MakeLevel(p);
    // The start is run step by step to put a tight limit on it: 0.5 s, whether a move is found or
    // not. The board is released in the failing cases too, so touchBlocker alone does not tell the
    // two apart.
    ctrl->LoadLevel(level, 0, {false, false, false});
    ctrl->SetCloseReadyRibbon();
    ASSERT_TRUE(app->RunUntil([this] { return !ctrl->touchBlocker; }, 0.5)) << "the start did not hang";
    if (c.fails) {
      ASSERT_EQ(fails.size(), 1u);
      EXPECT_EQ(fails[0].gameOver, GameOver::NOTOUCHBLOCK);
      // The level has one mission and it is unmet, hence a single false.
      EXPECT_EQ(fails[0].isMissionClears, std::vector<bool>({false}));
    } else {
      EXPECT_TRUE(fails.empty());
      EXPECT_TRUE(ctrl->grid->CheckVaild()) << "reshuffled to a move";
    }
    EXPECT_FALSE(ctrl->shuffling->activeSelf()) << "no banner at the start";
  }
}

// Here the move is lost during play and not at the start, so the reshuffles run with their banner
// before the failure is reported.
TEST_F(EndOfLevelTest, ABoardLeftWithoutAMoveThatNoReshuffleHelpsEndsAsNoMoveAfterTheShuffle) {
  // A red potion, a red time bomb and a blue potion in a row; nothing else. The drill
  // takes the bomb, and the green jewel that drops in matches neither potion, whatever
  // colours it is drawn.
  LevelPicture p;
  p.rows.assign(8, ".........");
  p.rows.push_back("rRb......");
  // Replaces the jewel drawn at 1,0. The red potion and the red bomb are then the only neighbours
  // of one colour, and the drill takes that pair apart.
  p.blocks = {{1, 0, Blocker(BlockBlocker::TIMEBOMB, 5, BlockColor::RED)}};
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::ORANGE, 99)};
  Play(p);
  // The drill has to be armed before the tap, which then strikes the one cell instead of playing a
  // group.
  ASSERT_TRUE(ctrl->UseItemDrill());
  ASSERT_TRUE(Tap(1, 0));
  bool bannerShown = false;
  const bool failed = app->RunUntil(
      [&] {
        // Remembered from frame to frame, because the banner may be down again by the time the
        // failure arrives.
        bannerShown = bannerShown || ctrl->shuffling->activeSelf();
        return !fails.empty();
      },
      8);
  ASSERT_TRUE(failed) << "ended within a bounded time";
  EXPECT_EQ(fails[0].gameOver, GameOver::NOTOUCHBLOCK);
  EXPECT_TRUE(bannerShown) << "the reshuffles were shown first";
  // Letting the board come to rest first shows that the failure is not raised a second time.
  EXPECT_TRUE(Settle(1));
  EXPECT_EQ(fails.size(), 1u);
  EXPECT_FALSE(ctrl->grid->CheckVaild());
}

// The board has a move from the beginning, so the shuffle cannot be cut short for having found
// one.
TEST_F(EndOfLevelTest, TheShuffleItemAlwaysReshufflesForItsTimeAndCostsNoMove) {
  Play(RedPair(20, {BlockMission(BlockType::NORMAL, 0, BlockColor::ORANGE, 99)}));
  const int32_t before = GameRecord().shufflerCount;
  ASSERT_TRUE(ctrl->UseItemShuffle());
  EXPECT_TRUE(ctrl->touchBlocker);
  EXPECT_FALSE(ctrl->UseItemShuffle()) << "not over a running shuffle";
  EXPECT_FALSE(ctrl->UseItemDrill()) << "no arming while the board is busy";
  EXPECT_TRUE(ctrl->shuffling->activeSelf());
  // 15 * 0.1 = 1.5 s in all: at 1.4 s the board must still be blocked, and 0.3 s later, at 1.7 s,
  // it must be free.
  app->RunFor(1.4);
  EXPECT_TRUE(ctrl->touchBlocker) << "15 reshuffles 0.1 s apart, even on a board with a move";
  ASSERT_TRUE(Settle(0.3));
  EXPECT_TRUE(ctrl->grid->CheckVaild());
  EXPECT_EQ(ctrl->touchLimit, 20);
  // Compared with the count read at the start, so the record need not begin at zero. The call
  // refused during the shuffle adds nothing.
  EXPECT_EQ(GameRecord().shufflerCount, before + 1);
  EXPECT_EQ(Events(), "item:2");
}

// Lowering the moves left counts the difference as used: from 20 to 7 makes 13. Moves that are
// added raise only the moves left, so 25 goes with 0 used.
TEST_F(EndOfLevelTest, TheMoveCounterOperationsKeepMovesLeftAndUsedInStep) {
  struct Case {
    const char* name;
    // A plain function pointer: the lambdas in the table capture nothing and get the controller of
    // the current case as their argument.
    void (*op)(PuzzleCtrl&);
    int32_t left, used;
    std::string event;
  };
  const std::vector<Case> cases = {
      {"five more", [](PuzzleCtrl& c) { c.AddMove(); }, 25, 0, "remain:25"},
      {"set to seven", [](PuzzleCtrl& c) { c.SetPlayerMove(7); }, 7, 13, "remain:7"},
      {"one less", [](PuzzleCtrl& c) { c.MinusPlayerMove(); }, 19, 1, "remain:19"},
      {"time bombs only", [](PuzzleCtrl& c) { c.AddTimebomb(); }, 20, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    LevelPicture p = RedPair(20, {BlockMission(BlockType::NORMAL, 0, BlockColor::ORANGE, 99)});
    p.blocks = {{8, 8, Blocker(BlockBlocker::TIMEBOMB, 3, BlockColor::GREEN)}};
    Play(p);
    c.op(*ctrl);
    EXPECT_EQ(ctrl->touchLimit, c.left);
    EXPECT_EQ(ctrl->totalTouchCount, c.used);
    EXPECT_EQ(Events(), c.event);
    // The case without an event is the one that extends the time bombs, from 3 to 8. The others
    // must leave the bomb at 3.
    EXPECT_EQ(At(8, 8)->info.blockLife, c.event.empty() ? 8 : 3);
  }
}

// With a limit of 1 the winning tap leaves no moves, so no conversions come between the win and
// the mascot's animation.
TEST_F(EndOfLevelTest, TheMascotGoesBackToIdleAfterItsSecondClearLoop) {
  Play(RedPair(1, {BlockMission(BlockType::NORMAL, 0, BlockColor::RED, 2)}));
  ASSERT_TRUE(Tap(0, 0));
  ASSERT_TRUE(app->RunUntil([this] { return ctrl->joyAnimator->CurrentAnimation() == "ani_joy_clear"; }, 5));
  // What it draws follows the animation, a picture the collection has for every frame.
  std::set<std::string> drawn;
  // Steps whole frames and looks at the mascot after each one, so a picture missing from the
  // collection is caught in the frame that asks for it.
  const auto watch = [&](double seconds) {
    for (double t = 0; t < seconds; t += app->frameDelta()) {
      app->Step();
      const engine::SkeletonAnimation& joy = *ctrl->joyAnimator;
      drawn.insert(joy.spriteName);
      EXPECT_TRUE(engine::SpriteLibrary::Current().Find(joy.collection, joy.spriteName)) << joy.spriteName;
    }
  };
  // The two looks, at 1.6 s and 3.2 s, enclose the end of the second loop: the clear animation
  // must still run at the first and be over at the second.
  watch(1.6);
  EXPECT_EQ(ctrl->joyAnimator->CurrentAnimation(), "ani_joy_clear") << "one loop done";
  watch(1.6);
  EXPECT_EQ(ctrl->joyAnimator->CurrentAnimation(), "ani_joy_default");
  // One more second gives the idle animation time to show all four of its pictures, since the set
  // below must match exactly.
  watch(1);
  EXPECT_EQ(drawn, (std::set<std::string>{"ani_joy_clear_0", "ani_joy_clear_1", "ani_joy_clear_2", "ani_joy_clear_3",
                                          "ani_joy_clear_4", "ani_joy_clear_5", "ani_joy_default_0",
                                          "ani_joy_default_1", "ani_joy_default_2", "ani_joy_default_3"}));
}

}  // namespace
}  // namespace board::test
