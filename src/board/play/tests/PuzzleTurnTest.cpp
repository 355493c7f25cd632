// The turn as the play scene sees it: what a tap costs, scores and leaves behind, the
// order of the events, and when the board takes taps.
#include <algorithm>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/testing/InputScript.h"
#include "src/board/play/tests/PuzzleFixture.h"

namespace board::test {
namespace {

// Row 0 starts with `n` reds; everything else alternates blue and yellow, so the reds
// are the only group on the board.
LevelPicture RedRow(int n) {
  LevelPicture p;
  for (int r = 8; r >= 0; --r) {
    std::string row;
    for (int x = 0; x < 9; ++x) row += (r == 0 && x < n) ? 'R' : ((x + r) % 2 ? 'B' : 'Y');
    p.rows.push_back(row);
  }
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::PINK, 99)};
  return p;
}

class PuzzleTurnTest : public PuzzleFixture {};

struct GroupCase {
  int n;
  int score;
  std::vector<BlockItem> items;  // what may stand on the tapped cell; empty: a jewel
};

TEST_F(PuzzleTurnTest, AGroupScoresByItsSizeAndLeavesTheItemOfItsSize) {
  const GroupCase cases[] = {
      {2, 60, {}},
      {3, 150, {}},
      {4, 270, {}},
      {5, 420, {BlockItem::COL, BlockItem::ROW}},
      {6, 600, {BlockItem::COL, BlockItem::ROW}},
      {7, 810, {BlockItem::BOMB}},
      {8, 1050, {BlockItem::BOMB}},
      {9, 1320, {BlockItem::POP}},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE("group of " + std::to_string(c.n));
    TearDown();
    SetUp();
    Play(RedRow(c.n));
    ASSERT_TRUE(TapAndSettle(0, 0));
    EXPECT_EQ(ctrl->scoreInfo.score, c.score);
    EXPECT_EQ(ctrl->touchLimit, 19);
    EXPECT_EQ(ctrl->totalTouchCount, 1);
    const BlockHandler* left = At(0, 0);
    ASSERT_NE(left, nullptr);
    if (c.items.empty()) {
      EXPECT_EQ(left->info.blockType, static_cast<int32_t>(BlockType::NORMAL));
    } else {
      EXPECT_EQ(left->info.blockType, static_cast<int32_t>(BlockType::ITEM));
      EXPECT_NE(std::find(c.items.begin(), c.items.end(), static_cast<BlockItem>(left->info.detailType)), c.items.end());
      EXPECT_EQ(left->info.blockColor, static_cast<int32_t>(BlockColor::RED));
    }
    EXPECT_TRUE(BoardFull());
  }
}

TEST_F(PuzzleTurnTest, AGroupOfFiveIsOneLockedTurnWithItsEventsInOrder) {
  Play(RedRow(5));
  ASSERT_TRUE(Tap(2, 0));
  EXPECT_TRUE(ctrl->touchBlocker);
  int lockedFrames = 0;
  while (ctrl->touchBlocker && lockedFrames < 2000) {
    // Taps during the turn start nothing: the move count stays where the first tap put it.
    if (lockedFrames == 5 || lockedFrames == 30) Tap(0, 3);
    app->Step();
    ++lockedFrames;
  }
  ASSERT_FALSE(ctrl->touchBlocker);
  EXPECT_GT(lockedFrames, 20);  // the gather alone takes 0.4 s
  EXPECT_EQ(Events(), "remain:19 touch:1");
  EXPECT_EQ(ctrl->scoreInfo.score, 420);
  const BlockHandler* rocket = At(2, 0);
  ASSERT_NE(rocket, nullptr);
  EXPECT_EQ(rocket->info.blockType, static_cast<int32_t>(BlockType::ITEM));
  EXPECT_TRUE(rocket->info.detailType == static_cast<int32_t>(BlockItem::COL) ||
              rocket->info.detailType == static_cast<int32_t>(BlockItem::ROW));
  EXPECT_EQ(GameRecord().firerocketCount, 1);
  EXPECT_TRUE(BoardFull());
  // The four other reds were refilled with the level's (green) jewels from above.
  int greens = 0;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (const BlockHandler* b = At(x, y); b && b->info.blockColor == static_cast<int32_t>(BlockColor::GREEN)) ++greens;
  EXPECT_EQ(greens, 4);
}

TEST_F(PuzzleTurnTest, ALoneJewelIsRefusedWithAShakeAndCostsNothing) {
  Play(RedRow(2));
  BlockHandler* lone = At(4, 4);
  ASSERT_NE(lone, nullptr);
  const int wrongBefore = app->app().Service<engine::AudioService>().PlayCount("wrong");
  ASSERT_TRUE(Tap(4, 4));
  app->Step();
  EXPECT_NE(lone->transform().localEulerAngles().z, 0.0f) << "the refused block shakes";
  EXPECT_EQ(app->app().Service<engine::AudioService>().PlayCount("wrong"), wrongBefore + 1);
  EXPECT_FALSE(ctrl->touchBlocker);
  EXPECT_EQ(ctrl->touchLimit, 20);
  EXPECT_EQ(ctrl->totalTouchCount, 0);
  EXPECT_EQ(Events(), "");
  app->RunFor(1);
  EXPECT_EQ(At(4, 4), lone) << "nothing on the board changed";
  // The board still takes the next tap.
  ASSERT_TRUE(TapAndSettle(0, 0));
  EXPECT_EQ(ctrl->touchLimit, 19);
}

TEST_F(PuzzleTurnTest, TapsBeforeTheReadyRibbonClosesStartNothing) {
  level = MakeLevel(RedRow(3));
  ctrl->LoadLevel(level, 0, {false, false, false});
  EXPECT_EQ(Events(), "touch:0");
  app->RunFor(1);
  Tap(0, 0);
  app->RunFor(1);
  EXPECT_EQ(ctrl->touchLimit, 20);
  EXPECT_TRUE(ctrl->touchBlocker);
  ctrl->SetCloseReadyRibbon();
  ASSERT_TRUE(Settle(2));
  ASSERT_TRUE(TapAndSettle(0, 0));
  EXPECT_EQ(ctrl->touchLimit, 19);
}

TEST_F(PuzzleTurnTest, ALevelWithoutALevelRecordDoesNotStart) {
  ctrl->LoadLevel(nullptr, 0, {false, false, false});
  EXPECT_TRUE(app->log().Contains("PuzzleCtrl__level_!=_null"));
  EXPECT_EQ(ctrl->currentLevel, nullptr);
  app->RunFor(1);
  EXPECT_EQ(Events(), "");
}

TEST_F(PuzzleTurnTest, ATapFromAViewThatIsNotOnTheBoardIsIgnored) {
  Play(RedRow(3));
  BlockHandler* b = At(0, 0);
  ASSERT_NE(b, nullptr);
  const Point real = b->point;
  b->point = Point(7, 7);  // a view that claims a cell the board gives to another
  b->TouchBlock(nullptr);
  b->point = real;
  app->RunFor(1);
  EXPECT_EQ(ctrl->touchLimit, 20);
  EXPECT_TRUE(app->log().Contains("PuzzleCtrl.TouchBlock"));
}

TEST_F(PuzzleTurnTest, AnArmedItemCostsNoMoveAndARefusedOneStaysArmed) {
  LevelPicture p = RedRow(3);
  p.rows[4][4] = 'c';  // a crown at (4, 4): the drill refuses sinkers
  Play(p);
  ctrl->useItem = UseItem::DRILL;
  ASSERT_TRUE(TapAndSettle(4, 4));
  EXPECT_EQ(ctrl->useItem, UseItem::DRILL);
  EXPECT_EQ(Events(), "");
  ASSERT_NE(At(4, 4), nullptr);

  ASSERT_TRUE(TapAndSettle(6, 6));
  EXPECT_EQ(ctrl->useItem, UseItem::NONE);
  EXPECT_EQ(ctrl->touchLimit, 20);
  EXPECT_EQ(Events(), "item:" + std::to_string(static_cast<int>(UseItem::DRILL)) + " touch:0");
  EXPECT_TRUE(BoardFull()) << "the drilled cell was refilled";
}

TEST_F(PuzzleTurnTest, AFingerOnTheScreenReachesTheControllerThroughTheBlockView) {
  engine::Object* eye = engine::Object::Create("Main Camera");
  eye->transform().SetPosition({0, 0, -20});
  eye->AddComponent<engine::Camera>()->orthographicSize = 8;
  Play(RedRow(3));
  ASSERT_TRUE(engine::test::TapWorld(*app, At(1, 0)->transform().position()));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ctrl->touchLimit, 19);
  EXPECT_EQ(ctrl->scoreInfo.score, 150);
}

}  // namespace
}  // namespace board::test
