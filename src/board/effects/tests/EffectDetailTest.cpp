/*
 * Checks the finer points of the board's effects: where they are placed, how they are turned and
 * scaled, which emitters play and how tints change with time. A test spawns an effect, looks it up
 * by object name and steps the clock to just before and just after the moment of interest.
 * Variants of one spawner are rows of a parameterised suite. InUse counts pooled objects and
 * WidgetEffectsLeft the widget-made ones, which is how a test sees that an effect has ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "src/board/effects/BlockAnimation.h"
#include "src/board/effects/BombCrashPoolHandler.h"
#include "src/board/effects/CubeBallCrashHandler.h"
#include "src/board/effects/CubeCrashPoolHandler.h"
#include "src/board/effects/DrillCrashHandler.h"
#include "src/board/effects/JamCreateHandler.h"
#include "src/board/effects/MatchAnimationHandler.h"
#include "src/board/effects/MevilFingerHandler.h"
#include "src/board/effects/NormalCrashHandler.h"
#include "src/board/effects/RocketCrashHandler.h"
#include "src/board/effects/TrapPoolHandler.h"
#include "src/board/effects/tests/EffectTestKit.h"
#include "src/scene/Widget.h"

namespace board::test {
namespace {

using engine::Vec3;

// ---- placing ----

struct DrillCase {
  float x;
  // Expected turn in degrees; the whole vector is compared, so x and z have to stay 0.
  float turnY;
};

class DrillTurnTest : public EffectTest, public ::testing::WithParamInterface<DrillCase> {};

TEST_P(DrillTurnTest, LeftHalfTurnsTheHammerAboutY) {
  BlockAnimation::DrillCrash({GetParam().x, 0.5f, -3});
  engine::Object* drill = engine::Object::Find("drillCrash");
  ASSERT_NE(drill, nullptr);
  EXPECT_EQ(drill->transform().localEulerAngles(), (Vec3{0, GetParam().turnY, 0}));
}

// The border is x = 0 itself: -0.01 still turns the hammer by 180 degrees, while 0 already belongs
// to the right half.
INSTANTIATE_TEST_SUITE_P(Sides, DrillTurnTest, ::testing::Values(DrillCase{-1, 180}, DrillCase{-0.01f, 180},
                                                                DrillCase{0, 0}, DrillCase{2, 0}));

TEST_F(EffectTest, ComposesFlashSitsTenUnitsBeforeTheWholeUnitBelow) {
  BlockAnimation::ComposesCrash({1, 2, -0.5f});
  engine::Object* flash = engine::Object::Find("composesCrash");
  ASSERT_NE(flash, nullptr);
  // z is rounded down before the offset is taken: -0.5 becomes -1, and -1 - 10 = -11. Rounding
  // toward zero would give -10.
  EXPECT_FLOAT_EQ(flash->transform().position().z, -11);
  EXPECT_FLOAT_EQ(flash->transform().position().x, 1);
}

// ---- cube beam ----

TEST_F(EffectTest, CubeBeamPointsAtItsTargetGrowsToItsLengthAndEndsWithItsBall) {
  // The offset (3, 4) makes a 3-4-5 triangle, so the beam's full length is exactly 5. The last
  // argument is the delay, here 0.3 s, in which the beam grows.
  BlockAnimation::CubeCrash({0, 0, -3.5f}, {3, 4, -3.5f}, 0.3f);
  auto* beam = Named<CubeCrashPoolHandler>("cubeCrash");
  auto* ball = Named<CubeBallCrashHandler>("cubeBallAnimation");
  ASSERT_NE(beam, nullptr);
  ASSERT_NE(ball, nullptr);
  // atan2(-4, -3) is about -126.87 degrees, and adding 90 gives -36.87. That turn takes local +y
  // to (0.6, 0.8), the direction from the cube to (3, 4).
  const double expected = std::atan2(-4.0, -3.0) * 180.0 / 3.14159265358979323846 + 90;
  EXPECT_NEAR(beam->transform().localEulerAngles().z, expected, 1e-3);
  // The beam lies 9 units below the cube's own z: -3.5 - 9 = -12.5.
  EXPECT_FLOAT_EQ(beam->transform().position().z, -12.5f);
  EXPECT_EQ(beam->transform().localScale(), Vec3::zero());
  EXPECT_EQ(ball->transform().position(), (Vec3{3, 4, -9}));
  EXPECT_EQ(Played("electric"), 1);

  // The beam's far end reaches the target: local y runs from the cube toward it.
  t().RunFor(0.3 + 2 * kFrame);
  const Vec3 k = beam->transform().localScale();
  // Only y stretches to the distance; x stays 1, so a long beam is no wider than a short one.
  EXPECT_NEAR(k.y, 5, 1e-4);
  EXPECT_NEAR(k.x, 1, 1e-4);
  // (0, 1, 0) is the tip in local space. It lands on the target only if position, turn and length
  // are all right together.
  const Vec3 tip = beam->transform().TransformPoint({0, 1, 0});
  EXPECT_NEAR(tip.x, 3, 1e-3);
  EXPECT_NEAR(tip.y, 4, 1e-3);

  // The ball bursts 0.3 s in; beam and ball are gone at delay + 0.84 = 1.14 s.
  EXPECT_GT(ball->particle->particleCount(), 0);
  // The clock stands at 0.3 s plus two frames, so this run ends three frames before 1.14 s, with
  // beam and ball still there. The six frames below carry it three frames past the end.
  t().RunFor(1.14 - 0.3 - 5 * kFrame);
  EXPECT_EQ(InUse("CubeCrashPool"), 1);
  // The one widget effect is the ball; the beam is counted by its pool instead.
  EXPECT_EQ(WidgetEffectsLeft(), 1);
  t().RunFor(6 * kFrame);
  EXPECT_EQ(InUse("CubeCrashPool"), 0);
  EXPECT_EQ(WidgetEffectsLeft(), 0);
  EXPECT_EQ(Problems(), 0);
}

TEST_F(EffectTest, CubeBallWaitsBeforeItBursts) {
  // With a delay of 0 the ball still holds back for 0.3 s, so its wait does not come from the
  // delay argument.
  BlockAnimation::CubeCrash({0, 0, -3.5f}, {1, 0, -3.5f}, 0);
  auto* ball = Named<CubeBallCrashHandler>("cubeBallAnimation");
  ASSERT_NE(ball, nullptr);
  t().RunFor(0.3 - 2 * kFrame);
  EXPECT_EQ(ball->particle->particleCount(), 0);
  // Ends one frame after the 0.3 s mark, leaving a frame of slack for the step in which the
  // routine wakes.
  t().RunFor(3 * kFrame);
  EXPECT_GT(ball->particle->particleCount(), 0);
}

// ---- bomb blast ----

struct BombCase {
  BlockItem type;
  float scale;  // <= 0: as placed (0.85 of a cell)
};

// A row with a positive scale expects just that value. EXTENDBOMB has 0 and so expects the size
// given at placing, 0.85 * kSizeX.
class BombScaleTest : public EffectTest, public ::testing::WithParamInterface<BombCase> {};

TEST_P(BombScaleTest, BigBombIsTwiceABombOthersKeepTheirPlacedSize) {
  BlockAnimation::BombCrash({0, 0, -3}, GetParam().type);
  auto* blast = Named<BombCrashPoolHandler>("bombCrashCrush");
  ASSERT_NE(blast, nullptr);
  const float want = GetParam().scale > 0 ? GetParam().scale : 0.85f * kSizeX;
  EXPECT_EQ(blast->transform().localScale(), (Vec3{want, want, want}));
  EXPECT_EQ(blast->animator->CurrentAnimation(0), "tntbomb");
}

INSTANTIATE_TEST_SUITE_P(Kinds, BombScaleTest,
                         ::testing::Values(BombCase{BlockItem::BIGBOMB, 2}, BombCase{BlockItem::BOMB, 1},
                                           BombCase{BlockItem::EXTENDBOMB, 0}));

// The first blast is big and has run its course, so a scale of 2 or a half-played track left on
// the pooled object would show in the second one.
TEST_F(EffectTest, ReusedBlastStartsFromAClearedAnimation) {
  BlockAnimation::BombCrash({0, 0, -3}, BlockItem::BIGBOMB);
  engine::Ref<BombCrashPoolHandler> first = Named<BombCrashPoolHandler>("bombCrashCrush");
  ASSERT_TRUE(first);
  // A blast lasts 0.84 s, so after 1.0 s it is back in the pool and free to be handed out again.
  t().RunFor(1.0);
  ASSERT_EQ(InUse("BombCrashPool"), 0);
  BlockAnimation::BombCrash({1, 1, -3}, BlockItem::BOMB);
  auto* second = Named<BombCrashPoolHandler>("bombCrashCrush");
  // The same component proves the reuse; with a new object the checks below would say nothing
  // about clearing.
  ASSERT_EQ(second, first.get());
  EXPECT_EQ(second->transform().localScale(), Vec3::one());
  EXPECT_NEAR(second->animator->TrackTime(0), 0, 1e-6);
  EXPECT_EQ(second->transform().position(), (Vec3{1, 1, -3}));
}

// ---- rocket sweeps ----

TEST_F(EffectTest, RowSweepStartsTwoCellsLeftOfTheBoardFromAnyColumnAndEndsFifteenRight) {
  std::vector<float> starts;
  for (foundation::Point cell : {foundation::Point{8, 0}, foundation::Point{0, 0}, foundation::Point{3, 6}}) {
    const Vec3 at = Coordinate::PuzzleToWorld(cell);
    BlockAnimation::RocketCrash(cell, at, BlockItem::ROW, false);
    auto* rocket = Named<RocketCrashHandler>("rocketCrash");
    ASSERT_NE(rocket, nullptr);
    // Renamed so that the lookup in the next pass can only find its own rocket.
    rocket->gameObject()->SetName("fired");
    const Vec3 start = rocket->particle_row->transform().position();
    EXPECT_NEAR(start.y, at.y, 1e-4);
    // The row sweep starts at column -2 for the rockets in columns 8, 0 and 3 alike; only its
    // height follows the rocket.
    EXPECT_NEAR(start.x, Coordinate::PuzzleToWorld(-2.0f, 0).x, 1e-4);
    // The column sweep starts two cells below row 0, whatever the rocket's row.
    EXPECT_NEAR(rocket->particle_col->transform().position().y, Coordinate::PuzzleToWorld(0, -2.0f).y, 1e-4);
    EXPECT_NEAR(rocket->particle_col->transform().position().x, at.x, 1e-4);
    starts.push_back(start.x);
    t().RunFor(1.0 + 2 * kFrame);
    // The sweep takes 1.0 s and covers 15 cells: from column -2 it ends at column 13, well past
    // the ninth column.
    EXPECT_NEAR(rocket->particle_row->transform().position().x, start.x + 15 * kSizeX, 1e-3);
    // Brings the pass to just over 2 s, beyond the rocket's life of 1.5 s, so no sweep is left
    // when the next one is fired.
    t().RunFor(1.0);
  }
  EXPECT_EQ(WidgetEffectsLeft(), 0);
}

// One rocket kind and the emitters it should set going. `useItem` adds the item emitter for a
// plain COL or ROW only; COLROW fired from an item plays the same two sweeps as one from the
// board.
struct SweepCase {
  const char* label;
  BlockItem type;
  bool useItem;
  bool col, row, itemCol, itemRow;
  // Start size expected of the board sweeps; the item emitters are held to 1.6 in the test itself.
  float size;
};

class RocketSweepTest : public EffectTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(RocketSweepTest, PlaysTheSweepsOfItsKind) {
  const SweepCase& c = GetParam();
  BlockAnimation::RocketCrash({4, 4}, {0, 0, -3}, c.type, c.useItem);
  auto* r = Named<RocketCrashHandler>("rocketCrash");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->particle_col->isPlaying(), c.col);
  EXPECT_EQ(r->particle_row->isPlaying(), c.row);
  EXPECT_EQ(r->particle_item_col->isPlaying(), c.itemCol);
  EXPECT_EQ(r->particle_item_row->isPlaying(), c.itemRow);
  // A size is compared only for an emitter that should play, so the 0 in the Bomb row is never
  // used.
  if (c.col) {
    EXPECT_FLOAT_EQ(r->particle_col->startSize, c.size);
  }
  if (c.row) {
    EXPECT_FLOAT_EQ(r->particle_row->startSize, c.size);
  }
  if (c.itemCol) {
    EXPECT_FLOAT_EQ(r->particle_item_col->startSize, 1.6f);
  }
  if (c.itemRow) {
    EXPECT_FLOAT_EQ(r->particle_item_row->startSize, 1.6f);
  }
  // The sound does not depend on the kind: even BOMB, which starts no sweep, is heard once.
  EXPECT_EQ(Played("firerocket"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RocketSweepTest,
    ::testing::Values(SweepCase{"ItemCol", BlockItem::COL, true, true, false, true, false, 1.6f},
                      SweepCase{"BoardCol", BlockItem::COL, false, true, false, false, false, 1.6f},
                      SweepCase{"ItemRow", BlockItem::ROW, true, false, true, false, true, 1.6f},
                      SweepCase{"BoardRow", BlockItem::ROW, false, false, true, false, false, 1.6f},
                      SweepCase{"ColRow", BlockItem::COLROW, false, true, true, false, false, 1.6f},
                      SweepCase{"ColRowFromItem", BlockItem::COLROW, true, true, true, false, false, 1.6f},
                      SweepCase{"BigColRow", BlockItem::BIGCOLROW, false, true, true, false, false, 4},
                      SweepCase{"Bomb", BlockItem::BOMB, false, false, false, false, false, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- which part of an effect plays ----

struct PartCase {
  const char* label;
  std::function<void()> spawn;
  const char* objectName;
  std::vector<std::string> playing;  // names of the emitters that play, all others stay still
};

// Each row spawns one effect and names the emitters that should be running right after the spawn,
// before any time has passed.
class EffectPartTest : public EffectTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(EffectPartTest, OnlyTheChosenEmittersPlay) {
  const PartCase& c = GetParam();
  c.spawn();
  engine::Object* o = engine::Object::Find(c.objectName);
  ASSERT_NE(o, nullptr);
  std::vector<std::string> playing;
  for (auto* e : o->GetComponentsInChildren<engine::ParticleEmitter>(true))
    if (e->isPlaying()) playing.push_back(e->gameObject()->name());
  // Vectors compare in order, so a row must list its names in the order in which the children are
  // visited: "particle" before "particleSub".
  EXPECT_EQ(playing, c.playing);
}

// The slab's life picks the emitter of the same number, with 0 as a valid last life. WoodCrush
// takes no flag and has to choose the final splintering by itself.
INSTANTIATE_TEST_SUITE_P(
    Players, EffectPartTest,
    ::testing::Values(
        PartCase{"TimeBombByColour", [] { BlockAnimation::TimeBombCrash({0, 0, -3}, BlockColor::YELLOW); },
                 "timeBombCrush", {"particle4"}},
        PartCase{"StoneSlabByLife", [] { BlockAnimation::StoneSlabCrash({0, 0, -3}, 2); }, "stoneSlabCrash",
                 {"life2"}},
        PartCase{"StoneSlabLastLife", [] { BlockAnimation::StoneSlabCrash({0, 0, -3}, 0); }, "stoneSlabCrash",
                 {"life0"}},
        PartCase{"WoodSplinters", [] { BlockAnimation::WoodCrush({0, 0, -3}); }, "woodCrush", {"death"}},
        PartCase{"JewelBurstAndShards", [] { BlockAnimation::NormalCrash({0, 0, -3}, BlockColor::PINK); },
                 "normalCrush", {"particle", "particleSub"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(EffectTest, MatchFlashShowsItsAnimationAndGoesWithoutACheck) {
  // Made straight from the widget factory, with no spawner to start it, so the test calls
  // StartAnimation itself.
  auto* match = scene::Widget::Create<MatchAnimationHandler>();
  ASSERT_NE(match, nullptr);
  match->StartAnimation();
  EXPECT_TRUE(match->matchAnimator->gameObject()->activeSelf());
  EXPECT_EQ(match->matchAnimator->CurrentAnimation(0), MatchAnimationHandler::kFlash);
  EXPECT_TRUE(match->matchParticle->isPlaying());
  // Stops two frames short of the 0.25 s life, then runs three more to end one frame past it.
  t().RunFor(0.25 - 2 * kFrame);
  EXPECT_EQ(WidgetEffectsLeft(), 1);
  t().RunFor(3 * kFrame);
  EXPECT_EQ(WidgetEffectsLeft(), 0);
}

TEST_F(EffectTest, DrillHammerSwingsOnceItsObjectIsShown) {
  BlockAnimation::DrillCrash({1, 0, -3});
  auto* drill = Named<DrillCrashHandler>("drillCrash");
  ASSERT_NE(drill, nullptr);
  // The swing is checked together with the active state, since an animation set on a hidden object
  // would not be seen.
  EXPECT_TRUE(drill->animator->gameObject()->activeSelf());
  EXPECT_EQ(drill->animator->CurrentAnimation(0), DrillCrashHandler::kSwing);
}

// ---- nothing to show ----

struct EmptyCase {
  const char* label;
  std::function<void()> spawn;
  const char* sound;  // must stay silent
  bool reported;      // broken input is logged; a neutral one is not
};

// Covers both kinds of empty input: values that rightly mean nothing to show, and broken ones that
// must also leave a log entry.
class NothingToShowTest : public EffectTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(NothingToShowTest, GoesAtOnceWithoutPlaying) {
  const EmptyCase& c = GetParam();
  c.spawn();
  // A single frame is enough only if the effect goes at once; one that played would be around for
  // over a second.
  t().RunFrames(1);
  EXPECT_EQ(WidgetEffectsLeft(), 0);
  if (c.sound) {
    EXPECT_EQ(Played(c.sound), 0);
  }
  // Checked both ways: a neutral input must log nothing at all, a broken one at least one problem.
  EXPECT_EQ(Problems() > 0, c.reported);
}

// A slab life outside the list, such as -1 or 6, counts as neutral, while a colour outside the
// range, such as 7 or -3, is reported. RANDOM is a valid colour and stays quiet.
INSTANTIATE_TEST_SUITE_P(
    Inputs, NothingToShowTest,
    ::testing::Values(
        EmptyCase{"RandomJewel", [] { BlockAnimation::NormalCrash({0, 0, -3}, BlockColor::RANDOM); }, nullptr, false},
        EmptyCase{"RandomTimeBomb", [] { BlockAnimation::TimeBombCrash({0, 0, -3}, BlockColor::RANDOM); }, nullptr,
                  false},
        EmptyCase{"RandomColourSlab", [] { BlockAnimation::ColorStoneSlabCrash({0, 0, -3}, BlockColor::RANDOM); },
                  "stoneslab", false},
        EmptyCase{"NegativeSlabLife", [] { BlockAnimation::StoneSlabCrash({0, 0, -3}, -1); }, "stoneslab", false},
        EmptyCase{"SlabLifeBeyondList", [] { BlockAnimation::StoneSlabCrash({0, 0, -3}, 6); }, "stoneslab", false},
        EmptyCase{"ColourOutOfRange", [] { BlockAnimation::NormalCrash({0, 0, -3}, static_cast<BlockColor>(7)); },
                  nullptr, true},
        EmptyCase{"TimeBombColourOutOfRange",
                  [] { BlockAnimation::TimeBombCrash({0, 0, -3}, static_cast<BlockColor>(-3)); }, nullptr, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(EffectTest, JewelBurstTakesItsColoursTint) {
  for (BlockColor color : {BlockColor::BLUE, BlockColor::RED, BlockColor::ORANGE}) {
    BlockAnimation::NormalCrash({0, 0, -3}, color);
    auto* burst = Named<NormalCrashHandler>("normalCrush");
    ASSERT_NE(burst, nullptr);
    // No time passes between the passes, so the earlier bursts are still alive; without a new name
    // the next lookup could return one of them.
    burst->gameObject()->SetName("seen");
    // Tints are stored from index 0 and colours count from 1. at() throws on a bad index, so a
    // short list fails the test instead of reading past its end.
    EXPECT_EQ(burst->particleSub->startColor, burst->materials.at(static_cast<size_t>(color) - 1));
    EXPECT_TRUE(burst->particle->isPlaying());
  }
}

// ---- board pieces hidden while a change plays ----

TEST_F(EffectTest, TrapHidesItsPieceWhileItChanges) {
  // Opening and closing differ in the clip but hide the piece for the same 0.167 s.
  for (bool isOpen : {true, false}) {
    engine::Object* piece = engine::Object::Create("trap");
    BlockAnimation::TrapChange({0, 0, -3}, piece, isOpen);
    auto* trap = Named<TrapPoolHandler>("trapChange");
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->trapAni->CurrentAnimation(0), isOpen ? "ani_trap_open" : "ani_trap_close");
    EXPECT_FALSE(piece->activeSelf());
    // The piece is looked at two frames before the change ends and again one frame after.
    t().RunFor(0.167 - 2 * kFrame);
    EXPECT_FALSE(piece->activeSelf());
    t().RunFor(3 * kFrame);
    EXPECT_TRUE(piece->activeSelf());
    // Leaves two frames for the object to get back to its pool, so the next pass starts with none
    // in use.
    t().RunFrames(2);
    EXPECT_EQ(InUse("TrapPool"), 0);
  }
}

TEST_F(EffectTest, TrapWhosePieceIsGoneStillEnds) {
  engine::Object* piece = engine::Object::Create("trap");
  BlockAnimation::TrapChange({0, 0, -3}, piece, true);
  // Destroyed while the trap's routine waits. The routine must skip the lost piece, yet still
  // return its own object without logging anything.
  engine::Object::Destroy(piece);
  t().RunFor(0.3);
  EXPECT_EQ(InUse("TrapPool"), 0);
  EXPECT_EQ(Problems(), 0);
}

// ---- duel sprites ----

TEST_F(EffectTest, JamTintFadesInToSeventyPercentThenOut) {
  BlockAnimation::JamCreate({0, 0, -3});
  // Kept as a Ref, not a raw pointer, because the effect destroys itself while the test runs its
  // clock.
  engine::Ref<JamCreateHandler> jam = Named<JamCreateHandler>("jamCreate");
  ASSERT_TRUE(jam);
  EXPECT_FLOAT_EQ(jam->sprite->color().a, 0);
  t().RunFor(0.2 - kFrame);
  EXPECT_NEAR(jam->sprite->color().a, 0.7f, 0.03);
  t().RunFor(kFrame);
  // One step into the fade-out, which starts from the full tint (0.7 less a frame's worth).
  EXPECT_GT(jam->sprite->color().a, 0.6f);
  // Brings the clock to 0.45 s, shortly before the effect goes at 0.5 s, while the sprite can
  // still be read.
  t().RunFor(0.25);
  ASSERT_TRUE(jam);
  EXPECT_LT(jam->sprite->color().a, 0.1f);
}

TEST_F(EffectTest, OpponentFingerAppearsPressesAndFades) {
  BlockAnimation::MevilTouch({0, 0, -3});
  engine::Ref<MevilFingerHandler> finger = Named<MevilFingerHandler>("mevilFinger");
  ASSERT_TRUE(finger);
  EXPECT_FLOAT_EQ(finger->sprite->color().a, 0);
  // Ends one frame past the 0.15 s in which the finger fades in, so it should be all but opaque.
  t().RunFor(0.15 + kFrame);
  EXPECT_NEAR(finger->sprite->color().a, 1, 0.05);
  // By now 0.55 s and two frames have gone and the press has shrunk the marker to 0.7 of its size.
  t().RunFor(0.4 + kFrame);
  EXPECT_NEAR(finger->sprite->transform().localScale().x, 0.7f, 0.02);
  // The press scales the marker, not the placed effect.
  EXPECT_FLOAT_EQ(finger->transform().localScale().x, 1);
  t().RunFrames(6);
  // The finger must still exist at 0.55 s plus eight frames; otherwise its alpha could not be
  // read.
  ASSERT_TRUE(finger);
  EXPECT_LT(finger->sprite->color().a, 0.2f);
}

}  // namespace
}  // namespace board::test
