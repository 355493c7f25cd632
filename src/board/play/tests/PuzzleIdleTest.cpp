// Between turns: the hint, the press darkening and the colour weights of new jewels.
#include <string>

#include "engine/tween/Tween.h"
#include "src/board/play/tests/PuzzleFixture.h"

namespace board::test {
namespace {

// Two reds at the bottom left are the only group; blue and yellow alternate elsewhere.
LevelPicture TwoReds() {
  LevelPicture p;
  for (int r = 8; r >= 0; --r) {
    std::string row;
    for (int x = 0; x < 9; ++x) row += (r == 0 && x < 2) ? 'R' : ((x + r) % 2 ? 'B' : 'Y');
    p.rows.push_back(row);
  }
  p.missions = {BlockMission(BlockType::NORMAL, 0, BlockColor::PINK, 9)};
  return p;
}

class PuzzleIdleTest : public PuzzleFixture {
 protected:
  bool Blinking(int x, int y) const { return engine::tween::IsTweening(At(x, y)->TweenId()); }
};

TEST_F(PuzzleIdleTest, TheHintShowsAfterFiveIdleSecondsUnlessPressedOrCovered) {
  struct Case {
    const char* name;
    bool curtain;
    bool pressed;
    bool shows;
  };
  const Case cases[] = {
      {"idle", false, false, true},
      {"behind the curtain", true, false, false},
      {"while a block is pressed", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Play(TwoReds());
    if (c.curtain) ctrl->curtain->SetActive(true);
    if (c.pressed) At(6, 6)->TouchDownBlock(nullptr);
    app->RunFor(4.5);
    EXPECT_FALSE(Blinking(0, 0)) << "not before five seconds";
    app->RunFor(1.0);
    EXPECT_EQ(Blinking(0, 0), c.shows);
    EXPECT_EQ(Blinking(1, 0), c.shows);
  }
}

TEST_F(PuzzleIdleTest, APressDarkensTheGroupAndTheReleaseRestoresIt) {
  LevelPicture p = TwoReds();
  p.layers = {{1, 0, LayerType::UNLOCK}};
  Play(p);
  At(0, 0)->TouchDownBlock(nullptr);
  app->RunFor(0.5);
  EXPECT_TRUE(ctrl->isTouchPress);
  EXPECT_LT(At(0, 0)->sprite->color().r, 0.9f);
  EXPECT_LT(At(1, 0)->sprite->color().r, 0.9f) << "the whole group darkens";
  At(0, 0)->TouchUpBlock(nullptr);
  EXPECT_FALSE(ctrl->isTouchPress);
  EXPECT_FLOAT_EQ(At(0, 0)->sprite->color().r, 1.0f);
  // A press on the unlocked cell gives no feedback, but its tap is still a move.
  At(1, 0)->TouchDownBlock(nullptr);
  app->RunFor(0.5);
  EXPECT_FLOAT_EQ(At(0, 0)->sprite->color().r, 1.0f);
  At(1, 0)->TouchUpBlock(nullptr);
  ASSERT_TRUE(Tap(1, 0) && Settle());
  EXPECT_EQ(ctrl->touchLimit, 19);
}

TEST_F(PuzzleIdleTest, FiveFailuresOfTheLevelSwitchNewJewelsToTheEasierWeights) {
  struct Case {
    int failures;
    BlockColor refill;
  };
  const Case cases[] = {{4, BlockColor::GREEN}, {5, BlockColor::ORANGE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failures);
    TearDown();
    SetUp();
    LevelPicture p = TwoReds();
    level = MakeLevel(p);
    level->easyRate = std::vector<int32_t>{0, 0, 0, 0, 0, 1};
    level->record().failCount = c.failures;
    ctrl->LoadLevel(level, 0, {false, false, false});
    ctrl->SetCloseReadyRibbon();
    ASSERT_TRUE(Settle(5));
    ASSERT_TRUE(TapAndSettle(0, 0));
    ASSERT_NE(At(0, 8), nullptr);
    EXPECT_EQ(At(0, 8)->info.blockColor, static_cast<int32_t>(c.refill));
  }
}

}  // namespace
}  // namespace board::test
