/*
 * Runs CoStartMove on block views and checks when they land, where they come to rest, how they
 * bounce and when the completion callback runs. Move starts a routine, steps the clock until
 * moveType is back to NONE and returns the measurements as a Landing. The expected landing comes
 * from two independent sources, a frame by frame count for 60 frames a second and a solved
 * equation for other rates. With the board units used here a cell is one unit high and row 4 lies
 * at y 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "src/board/view/tests/ViewTestKit.h"

namespace board::test {
namespace {

namespace tw = engine::tween;

struct Landing {
  // -1 here and in the next two fields means that it has not happened.
  int frame = -1;          // frame in which the view came to rest
  int completedFrame = -1;  // frame in which onComplete ran
  double elapsed = -1;     // seconds from the start of the move to the landing frame
  // Starts far below the board so that the first height measured replaces it.
  float peak = -1e9f;      // highest y seen after the landing (the bounce)
};

class BlockMoveTest : public ViewTest {
 protected:
  // Starts a move of `b` toward `to` and steps until it has landed and its bounce is over.
  Landing Move(BlockHandler* b, MoveDirectionType type, Point to) {
    Landing out;
    b->movePoint = to;
    const double start = engine::Time::time();
    engine::StartRoutine(b, b->CoStartMove(type, [&out] { out.completedFrame = engine::Time::frameCount(); }));
    // Looks before it steps, so a move that lands inside StartRoutine is credited to its starting
    // frame. The limit keeps a move that never lands from hanging the test; frame then stays -1.
    for (int i = 0; i < 600 && out.frame < 0; ++i) {
      if (b->moveType == MoveDirectionType::NONE) {
        out.frame = engine::Time::frameCount();
        out.elapsed = engine::Time::time() - start;
        break;
      }
      t().Step();
    }
    // Goes on for 60 frames after the landing, a full second at 60 a second, while the bounce of a
    // fall lasts 0.4 s.
    for (int i = 0; i < 60; ++i) {
      out.peak = std::max(out.peak, b->transform().localPosition().y);
      t().Step();
    }
    return out;
  }
};

// The motion as first tuned: each frame of 1/60 s adds g times the time since the start.
int FramesToLandAt60(float startY, float targetY, float g) {
  // The sum after n frames is g * n * (n + 1) / 120. A fall of 4 at g = -1.5 needs n * (n + 1)
  // above 320: 17 * 18 = 306 falls short and 18 * 19 = 342 passes, so the answer is 18.
  float y = startY, time = 0;
  for (int n = 1; n < 1000; ++n) {
    time += 1.0f / 60.0f;
    y += g * time;
    // Counts as landed only once strictly past the target, on the side the sign of g points to.
    if (g < 0 ? targetY > y : targetY < y) return n;
  }
  return -1;
}

TEST_F(BlockMoveTest, AFallOfFourCellsLandsWithTheBounceAndTheStackSound) {
  BlockHandler* b = MakeBlock(Block(BlockType::NORMAL), {4, 6});
  const int startFrame = engine::Time::frameCount();
  Landing l = Move(b, MoveDirectionType::DOWN, {4, 2});
  EXPECT_FLOAT_EQ(b->bounceOffset, 0.12f);
  EXPECT_EQ(l.frame - startFrame, FramesToLandAt60(2, -2, -1.5f));
  EXPECT_EQ(l.completedFrame, l.frame);
  EXPECT_EQ(Played("stack"), 1);
  EXPECT_NEAR(l.peak, -2 + 0.12f, 0.01f);
  const engine::Vec3 at = b->transform().localPosition();
  EXPECT_FLOAT_EQ(at.x, 0);
  EXPECT_FLOAT_EQ(at.y, -2);
  // The depth follows the row reached: -0.5 less 0.01 for each row, so row 2 gives -0.52.
  EXPECT_FLOAT_EQ(at.z, -0.52f);
  EXPECT_EQ(b->point, (Point{4, 6}));  // the board commits the move, not the view
}

TEST_F(BlockMoveTest, TheFallBounceLastsFourTenthsAndTheRiseBounceSixTenths) {
  for (auto [type, from, to, offset, period] :
       {std::tuple{MoveDirectionType::DOWN, Point{4, 6}, Point{4, 2}, 0.12f, 0.4},
        std::tuple{MoveDirectionType::UP, Point{4, 2}, Point{4, 4}, 0.06f, 0.6}}) {
    BlockHandler* b = MakeBlock(Block(BlockType::NORMAL), from);
    b->movePoint = to;
    bool done = false;
    engine::StartRoutine(b, b->CoStartMove(type, [&done] { done = true; }));
    EXPECT_FLOAT_EQ(b->bounceOffset, offset);
    ASSERT_TRUE(t().RunUntil([&] { return done; }, 5));
    // Checks 0.05 s on either side of the end: for the fall the bounce still runs at 0.35 s and is
    // over at 0.45 s.
    t().RunFor(period - 0.05);
    EXPECT_TRUE(tw::IsTweening(b->gameObject()));
    t().RunFor(0.1);
    EXPECT_FALSE(tw::IsTweening(b->gameObject()));
    EXPECT_FLOAT_EQ(b->transform().localPosition().y, Coordinate::PuzzleToWorld(to).y);
  }
}

class FrameRateTest : public BlockMoveTest, public ::testing::WithParamInterface<double> {};

TEST_P(FrameRateTest, TheFallTakesTheSameTimeAtAnyFrameRate) {
  Start(1.0 / GetParam());
  BlockHandler* b = MakeBlock(Block(BlockType::NORMAL), {4, 6});
  Landing l = Move(b, MoveDirectionType::DOWN, {4, 2});
  // Solving -1.5 (60 t^2 + t) / 2 = -4 for the moment the block passes its target.
  const double crossing = (-1 + std::sqrt(1 + 4 * 60 * (8 / 1.5))) / 120;
  // The crossing comes out at about 0.29 s. A landing is noticed on the first frame past it, so up
  // to one frame of delay is allowed: at 60 a second that is frame 18, or 0.3 s.
  EXPECT_GE(l.elapsed, crossing - 1e-6);
  EXPECT_LE(l.elapsed, crossing + 1.0 / GetParam() + 1e-6);
  EXPECT_EQ(l.completedFrame, l.frame);
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRateTest, ::testing::Values(30.0, 60.0, 144.0));

// The view is already past its target, as in a fall from row 2 to row 5, so the first check ends
// the move before any frame is waited for. It still snaps to the target, plays the sound and calls
// back.
TEST_F(BlockMoveTest, AMoveAwayFromItsTargetLandsAtOnce) {
  for (auto [type, from, to] : {std::tuple{MoveDirectionType::DOWN, Point{4, 2}, Point{4, 5}},
                                std::tuple{MoveDirectionType::UP, Point{4, 5}, Point{4, 2}}}) {
    audio().ClearPlays();
    BlockHandler* b = MakeBlock(Block(BlockType::NORMAL), from);
    b->movePoint = to;
    bool done = false;
    engine::StartRoutine(b, b->CoStartMove(type, [&done] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_EQ(b->moveType, MoveDirectionType::NONE);
    EXPECT_FLOAT_EQ(b->transform().localPosition().y, Coordinate::PuzzleToWorld(to).y);
    EXPECT_EQ(Played("stack"), 1);
  }
}

// Unlike a move that lands at once, NONE neither snaps to movePoint nor plays the sound; it only
// calls back. Row 6 is y 2, where the view must stay.
TEST_F(BlockMoveTest, NoMoveCompletesAtOnceAndStaysPut) {
  BlockHandler* b = MakeBlock(Block(BlockType::NORMAL), {4, 6});
  b->movePoint = {4, 2};
  bool done = false;
  engine::StartRoutine(b, b->CoStartMove(MoveDirectionType::NONE, [&done] { done = true; }));
  EXPECT_TRUE(done);
  t().RunFrames(10);
  EXPECT_FLOAT_EQ(b->transform().localPosition().y, 2);
  EXPECT_FLOAT_EQ(b->g, -0.1f);
  EXPECT_EQ(Played("stack"), 0);
}

TEST_F(BlockMoveTest, AnItemFallsInFrontOfTheJewelsOfItsRow) {
  BlockHandler* item = MakeBlock(Block(BlockType::ITEM, BlockColor::RED, static_cast<int32_t>(BlockItem::BOMB)), {2, 8});
  item->movePoint = {2, 1};
  // A move without a callback must be accepted too.
  engine::StartRoutine(item, item->CoStartMove(MoveDirectionType::DOWN, nullptr));
  t().RunFrames(5);
  ASSERT_NE(item->moveType, MoveDirectionType::NONE);
  // In mid fall the depth is already that of target row 1, -3.5 - 0.01. Row 8, where it started,
  // would give -3.58.
  EXPECT_FLOAT_EQ(item->transform().localPosition().z, -3.5f - 0.01f);
  t().RunFor(2);
  EXPECT_FLOAT_EQ(item->transform().localPosition().z, -3.51f);
}

TEST_F(BlockMoveTest, AViewDestroyedInMidFallEndsItsMoveQuietly) {
  BlockHandler* b = MakeBlock(Block(BlockType::NORMAL), {4, 8});
  b->movePoint = {4, 0};
  bool done = false;
  // Started on the controller's component, so the routine does not end merely because its owner
  // went with the view. It has to notice by itself that the view is gone, and must then finish
  // without calling back.
  engine::RoutineHandle h = engine::StartRoutine(ctrl->GetComponent<TapRecorder>(),
                                                 b->CoStartMove(MoveDirectionType::DOWN, [&done] { done = true; }));
  t().RunFrames(3);
  engine::Object::Destroy(b->gameObject());
  t().RunFrames(3);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_FALSE(done);
}

}  // namespace
}  // namespace board::test
