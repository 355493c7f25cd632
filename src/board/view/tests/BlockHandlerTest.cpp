/*
 * Drives block views through their public calls and checks what shows: the widgets SetData
 * attaches and drops, the colours it draws from the weights, and the sprite changes of previews,
 * hints and presses. MakeBlock builds a view reporting to ctrl, whose recorder keeps the taps that
 * the touch tests read back. Many tests bind the same view a second time, because a view is reused
 * for new data and must leave nothing of its old kind behind. Checks on tweens, on removed objects
 * and on other effects that take time step the test clock first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/InputScript.h"
#include "engine/resources/Templates.h"
#include "engine/tween/Tween.h"
#include "src/board/core/BlockSpriteName.h"
#include "src/board/view/BroochHandler.h"
#include "src/board/view/ChameleonHandler.h"
#include "src/board/view/MirrorPoolHandler.h"
#include "src/board/view/PotionHandler.h"
#include "src/board/view/PouchPoolHandler.h"
#include "src/board/view/SilvercupHandler.h"
#include "src/board/view/SpecialGlowHandler.h"
#include "src/board/view/TimebombTextHandler.h"
#include "src/board/view/tests/ViewTestKit.h"
#include "src/foundation/pool/TLPool.h"

namespace board::test {
namespace {

namespace tw = engine::tween;
using engine::Color;

// Compares channel by channel with a tolerance, since a tween read between two frames seldom sits
// on its exact end value: with the default, 0.66 passes for 0.65 but 0.68 does not.
bool Near(Color a, Color b, float eps = 0.02f) {
  return std::fabs(a.r - b.r) < eps && std::fabs(a.g - b.g) < eps && std::fabs(a.b - b.b) < eps &&
         std::fabs(a.a - b.a) < eps;
}

// True only while the widget is alive and hangs directly under the block. A pooled animation that
// was handed back is still alive, so the parent has to be checked as well.
template <class W>
bool ChildOf(const engine::Ref<W>& widget, BlockHandler* b) {
  return widget && widget->transform().parent() == &b->transform();
}

const Data::BlockInfo kRedJewel = Block(BlockType::NORMAL, BlockColor::RED);

// ---- rebuild ----

struct LookCase {
  const char* name;
  Data::BlockInfo info;
  const char* sprite;  // nullptr: the pooled animation is the picture
  // Which widgets must hang under the view; the rows below fill these flags by position, in this
  // order.
  bool timer, brooch, chameleon, potion, cups, pouch, mirror;
  // Kept apart because they differ: pooled pictures turn the renderer off on an active object,
  // while a crystal's neighbour cell keeps its renderer on and is inactive itself.
  bool rendererOn, active;
};

class BlockLookTest : public ViewTest, public ::testing::WithParamInterface<LookCase> {};

// Runs a row in two halves: the first bind must attach just the widgets flagged, and a second bind
// of the same view to a blue jewel must remove them again.
TEST_P(BlockLookTest, RebuildAttachesTheKindsWidgetsAndDropsThemOnRebind) {
  const LookCase& c = GetParam();
  BlockHandler* b = MakeBlock(c.info);
  ASSERT_NE(b, nullptr);
  if (c.sprite) {
    EXPECT_EQ(b->sprite->spriteName, c.sprite);
  }
  EXPECT_EQ(ChildOf(b->timebombText, b), c.timer);
  EXPECT_EQ(ChildOf(b->brooch, b), c.brooch);
  EXPECT_EQ(ChildOf(b->chameleon, b), c.chameleon);
  EXPECT_EQ(ChildOf(b->potion, b), c.potion);
  EXPECT_EQ(ChildOf(b->silvercup, b), c.cups);
  EXPECT_EQ(ChildOf(b->pouchSkeleton, b), c.pouch);
  EXPECT_EQ(ChildOf(b->mirrorSkeleton, b), c.mirror);
  EXPECT_EQ(b->blockRenderer->enabled(), c.rendererOn);
  EXPECT_EQ(b->gameObject()->activeSelf(), c.active);
  if (c.timer) {
    // Smaller z is nearer to the viewer, so the counter is drawn in front of the bomb's own
    // sprite.
    EXPECT_FLOAT_EQ(b->timebombText->transform().localPosition().z, -0.1f);
  }
  if (c.pouch) {
    EXPECT_FLOAT_EQ(b->pouchSkeleton->transform().localScale().x, b->blockSize);
  }

  // Turned into a plain jewel, the view keeps no widget and hands pooled animations back.
  engine::Ref<PouchPoolHandler> pouch = b->pouchSkeleton;
  // Copied before the rebind, which empties the view's own refs. The copies stay set for a pooled
  // animation, as it outlives its time on the view, and so decide which pool is checked below.
  engine::Ref<MirrorPoolHandler> mirror = b->mirrorSkeleton;
  b->SetData(ctrl, b->point, Block(BlockType::NORMAL, BlockColor::BLUE), b->rate, false);
  // Lets removals that wait for the end of a frame happen before the children are counted.
  t().RunFrames(2);
  EXPECT_EQ(b->transform().childCount(), 0);
  EXPECT_FALSE(b->timebombText || b->brooch || b->chameleon || b->potion || b->silvercup);
  EXPECT_FALSE(b->pouchSkeleton || b->mirrorSkeleton);
  if (pouch) {
    // The animation must be back with the pool, not merely detached: an item still listed as in
    // use would never be handed out again.
    EXPECT_TRUE(TLPool::GetUsingItems("PouchPool").empty());
  }
  if (mirror) {
    EXPECT_TRUE(TLPool::GetUsingItems("MirrorPool").empty());
  }
  EXPECT_EQ(b->sprite->spriteName, "block_blue");
  EXPECT_TRUE(b->blockRenderer->enabled());
  EXPECT_TRUE(b->gameObject()->activeSelf());
  EXPECT_FALSE(tw::IsTweening(b->gameObject()));
}

// The digits after the sprite are timer, brooch, chameleon, potion, cups, pouch and mirror. The
// Crystal row, for instance, sets only the fifth, so cups alone may hang under the tray.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BlockLookTest,
    ::testing::Values(
        LookCase{"Jewel", Block(BlockType::NORMAL, BlockColor::RED), "block_red", 0, 0, 0, 0, 0, 0, 0, true, true},
        LookCase{"TimeBomb", Blocker(BlockBlocker::TIMEBOMB, 3, BlockColor::BLUE), "timebomb_b", 1, 0, 0, 0, 0, 0, 0,
                 true, true},
        LookCase{"Brooch", Blocker(BlockBlocker::BROOCH, 3), "brooch_3", 0, 1, 0, 0, 0, 0, 0, true, true},
        LookCase{"Chameleon", Blocker(BlockBlocker::CHAMELEON, 0, BlockColor::GREEN), "block_green", 0, 0, 1, 0, 0, 0,
                 0, true, true},
        LookCase{"Potion", Block(BlockType::WATER, BlockColor::YELLOW), "potion_y", 0, 0, 0, 1, 0, 0, 0, true, true},
        LookCase{"Crystal", Blocker(BlockBlocker::CRYSTAL, 3), "silvercup_tray", 0, 0, 0, 0, 1, 0, 0, true, true},
        LookCase{"Pouch", Blocker(BlockBlocker::POUCH), nullptr, 0, 0, 0, 0, 0, 1, 0, false, true},
        LookCase{"MirrorOn", Blocker(BlockBlocker::MIRRORON), nullptr, 0, 0, 0, 0, 0, 0, 1, false, true},
        LookCase{"MirrorOff", Blocker(BlockBlocker::MIRROROFF), nullptr, 0, 0, 0, 0, 0, 0, 1, false, true},
        LookCase{"CrystalNeighbour", Blocker(BlockBlocker::CRYSTALNEIGHBOR), nullptr, 0, 0, 0, 0, 0, 0, 0, true,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// Going from 9 to 8 moves left must change the text of the existing counter. Comparing the
// pointers shows that the widget was not thrown away and built anew.
TEST_F(ViewTest, ARebuildOfTheSameKindKeepsItsWidget) {
  BlockHandler* b = MakeBlock(Blocker(BlockBlocker::TIMEBOMB, 9));
  TimebombTextHandler* counter = b->timebombText.get();
  Data::BlockInfo less = b->info;
  less.blockLife = 8;
  b->SetData(ctrl, b->point, less, b->rate, false);
  EXPECT_EQ(b->timebombText.get(), counter);
  EXPECT_EQ(counter->text->text, "8");
}

// The tray picture is two cells wide and two high. An anchor at a quarter of it lies 0.25 * 2 =
// 0.5 cells in from the left and bottom edges, which is the middle of the lower left cell, where
// the view stands. The second bind must put the anchor back to the centre, or the jewel would be
// drawn off its cell.
TEST_F(ViewTest, ACrystalTrayCoversItsCellAndTheThreeBesideAndAbove) {
  BlockHandler* b = MakeBlock(Blocker(BlockBlocker::CRYSTAL, 3));
  EXPECT_EQ(b->sprite->anchor, (engine::Vec2{0.25f, 0.25f}));
  b->SetData(ctrl, b->point, kRedJewel, b->rate, false);
  EXPECT_EQ(b->sprite->anchor, (engine::Vec2{0.5f, 0.5f}));
}

// The last argument of MakeBlock makes an editor view. Its collider is off, so touches never
// start, and its brooch sits at -0.5.
TEST_F(ViewTest, EditorViewsHaveNoTouchAndSitTheirWidgetsFurtherOut) {
  BlockHandler* b = MakeBlock(Blocker(BlockBlocker::BROOCH, 3), {4, 4}, {1, 1, 1, 1, 1, 1}, true);
  EXPECT_FALSE(b->touchCollider->enabled());
  EXPECT_FLOAT_EQ(b->brooch->transform().localPosition().z, -0.5f);
}

// Without its template the counter cannot be made. The ref stays empty, the log names the
// template, and the steps of the rebuild that do not need the widget still run, as the sprite
// shows.
TEST_F(ViewTest, AMissingWidgetTemplateIsLoggedAndTheRebuildGoesOn) {
  engine::Templates::Unregister("widgets/TimebombText");
  BlockHandler* b = MakeBlock(Blocker(BlockBlocker::TIMEBOMB, 3));
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->timebombText);
  EXPECT_TRUE(t().log().Contains("widgets/TimebombText"));
  EXPECT_EQ(b->sprite->spriteName, "timebomb_r");
}

// ---- colours ----

struct ColorCase {
  const char* name;
  Data::BlockInfo info;
  // The weight at index i belongs to the colour with value i + 1: {0, 0, 5, 0, 0, 0} can only give
  // PINK, which is 3.
  std::vector<int32_t> rate;
  bool isEdit;
  BlockColor expected;
  const char* sprite;
};

class BlockColorTest : public ViewTest, public ::testing::WithParamInterface<ColorCase> {};

// With a single non-zero weight the draw has one possible result. Building the view twenty times
// keeps a draw that ignores the weights from passing by luck.
TEST_P(BlockColorTest, RandomColoursComeFromTheWeights) {
  const ColorCase& c = GetParam();
  for (int i = 0; i < 20; ++i) {
    BlockHandler* b = MakeBlock(c.info, {4, 4}, c.rate, c.isEdit);
    EXPECT_EQ(static_cast<BlockColor>(b->info.blockColor), c.expected);
    EXPECT_EQ(b->sprite->spriteName, c.sprite);
  }
}

// A draw needs a RANDOM colour, a kind that takes part, play mode and some weight above zero.
// Where one of these fails the colour stays as given, and a jewel left at RANDOM shows the gray
// sprite. The stone slab has weights for all six colours and still keeps RANDOM, as its kind does
// not draw.
INSTANTIATE_TEST_SUITE_P(
    Weights, BlockColorTest,
    ::testing::Values(
        ColorCase{"OnlyPink", Block(BlockType::NORMAL, BlockColor::RANDOM), {0, 0, 5, 0, 0, 0}, false,
                  BlockColor::PINK, "block_purple"},
        ColorCase{"NoWeights", Block(BlockType::NORMAL, BlockColor::RANDOM), {0, 0, 0, 0, 0, 0}, false,
                  BlockColor::RANDOM, "block_gray"},
        ColorCase{"NoWeightList", Block(BlockType::NORMAL, BlockColor::RANDOM), {}, false, BlockColor::RANDOM,
                  "block_gray"},
        ColorCase{"EditorKeepsRandom", Block(BlockType::NORMAL, BlockColor::RANDOM), {0, 0, 5, 0, 0, 0}, true,
                  BlockColor::RANDOM, "block_gray"},
        ColorCase{"ChosenColourStays", Block(BlockType::NORMAL, BlockColor::BLUE), {0, 0, 5, 0, 0, 0}, false,
                  BlockColor::BLUE, "block_blue"},
        ColorCase{"TimeBombDraws", Blocker(BlockBlocker::TIMEBOMB, 9, BlockColor::RANDOM), {0, 0, 0, 0, 0, 7}, false,
                  BlockColor::ORANGE, "timebomb_o"},
        ColorCase{"PotionDraws", Block(BlockType::WATER, BlockColor::RANDOM), {0, 4, 0, 0, 0, 0}, false,
                  BlockColor::RED, "potion_r"},
        ColorCase{"StoneSlabDoesNotDraw", Blocker(BlockBlocker::STONESLAB, 1, BlockColor::RANDOM), {1, 1, 1, 1, 1, 1},
                  false, BlockColor::RANDOM, "stone_1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Colours 1, 3 and 6 share the weight equally, so one of them is missed by 200 draws with a chance
// of about 3 * (2/3)^200, which is as good as never. The set must also hold no colour of weight
// zero.
TEST_F(ViewTest, WeightsDrawEveryColourWithAWeight) {
  std::set<int32_t> seen;
  for (int i = 0; i < 200; ++i)
    seen.insert(MakeBlock(Block(BlockType::NORMAL, BlockColor::RANDOM), {4, 4}, {1, 0, 1, 0, 0, 1})->info.blockColor);
  EXPECT_EQ(seen, (std::set<int32_t>{1, 3, 6}));
}

// Only colours 1 and 2 have a weight, so the view has to swap between them on each rebuild. A
// plain redraw would repeat the old colour about half the time, which thirty rounds would show.
TEST_F(ViewTest, AChameleonRebuiltInPlayAlwaysChangesColour) {
  BlockHandler* b = MakeBlock(Blocker(BlockBlocker::CHAMELEON, 0, BlockColor::RANDOM), {4, 4}, {3, 3, 0, 0, 0, 0});
  for (int i = 0; i < 30; ++i) {
    const int32_t before = b->info.blockColor;
    b->SetData(ctrl, b->point, b->info, b->rate, false);
    EXPECT_NE(b->info.blockColor, before);
    EXPECT_EQ(b->sprite->spriteName, BlockSpriteName::GetBlockName(b->info));
  }
}

// The editor must save what the designer chose, so here the same rebuild leaves the colour alone
// although all the weights would allow a change.
TEST_F(ViewTest, AChameleonRebuiltInTheEditorKeepsItsColour) {
  BlockHandler* b = MakeBlock(Blocker(BlockBlocker::CHAMELEON, 0, BlockColor::GREEN), {4, 4}, {3, 3, 3, 3, 3, 3}, true);
  for (int i = 0; i < 5; ++i) b->SetData(ctrl, b->point, b->info, b->rate, true);
  EXPECT_EQ(static_cast<BlockColor>(b->info.blockColor), BlockColor::GREEN);
}

// With no weight there is no other colour to change to. The rebuilds must still return, and RANDOM
// must stay, even though a chameleon in play otherwise has to differ from its last colour.
TEST_F(ViewTest, AChameleonWithoutAColourSurvivesRebuilds) {
  BlockHandler* b = MakeBlock(Blocker(BlockBlocker::CHAMELEON, 0, BlockColor::RANDOM), {4, 4}, {0, 0, 0, 0, 0, 0});
  b->SetData(ctrl, b->point, b->info, b->rate, false);
  b->SetData(ctrl, b->point, b->info, b->rate, false);
  EXPECT_EQ(static_cast<BlockColor>(b->info.blockColor), BlockColor::RANDOM);
}

// ---- time bomb shake ----

struct ShakeCase {
  int32_t life;
  bool isEdit;
  bool shakes;
};

class ShakeTest : public ViewTest, public ::testing::WithParamInterface<ShakeCase> {};

// Checks twice. After 0.05 s the bomb must already be tilted, and three seconds later the tween
// must still run, which shows that the shake repeats until something stops it.
TEST_P(ShakeTest, ABombShakesFromFiveMovesLeftOutsideTheEditor) {
  const ShakeCase& c = GetParam();
  BlockHandler* b = MakeBlock(Blocker(BlockBlocker::TIMEBOMB, c.life), {4, 4}, {1, 1, 1, 1, 1, 1}, c.isEdit);
  t().RunFor(0.05);
  EXPECT_EQ(tw::IsTweening(b->gameObject()), c.shakes);
  EXPECT_EQ(std::fabs(b->transform().localEulerAngles().z) > 0.01f, c.shakes);
  t().RunFor(3);
  EXPECT_EQ(tw::IsTweening(b->gameObject()), c.shakes);
}

// 6 and 5 lie on the two sides of the limit and 1 is its far end. The last row has a life that
// would shake in play, so only the editor flag can hold it still.
INSTANTIATE_TEST_SUITE_P(Lives, ShakeTest,
                         ::testing::Values(ShakeCase{6, false, false}, ShakeCase{5, false, true},
                                           ShakeCase{1, false, true}, ShakeCase{5, true, false}));

// A rebuild from 4 to 9 moves crosses the limit upwards. The tween must end and the angle return
// to zero, or the bomb would stay tilted at whatever angle the shake had reached.
TEST_F(ViewTest, ABombGainingMovesStopsShaking) {
  BlockHandler* b = MakeBlock(Blocker(BlockBlocker::TIMEBOMB, 4));
  t().RunFor(0.2);
  Data::BlockInfo more = b->info;
  more.blockLife = 9;
  b->SetData(ctrl, b->point, more, b->rate, false);
  EXPECT_FALSE(tw::IsTweening(b->gameObject()));
  EXPECT_FLOAT_EQ(b->transform().localEulerAngles().z, 0);
}

// ---- preview state ----

struct StateCase {
  Data::BlockInfo info;
  BlockItem state;
  const char* sprite;  // nullptr: unchanged
  bool glow;
};

class StateTest : public ViewTest, public ::testing::WithParamInterface<StateCase> {};

// SetState marks the view as changed even for NONE, where a jewel's picture stays the same, and
// InitState takes the mark away.
TEST_P(StateTest, ThePreviewShowsWhatTheGroupWouldMake) {
  const StateCase& c = GetParam();
  BlockHandler* b = MakeBlock(c.info);
  // Noted before the call, because a row without a sprite name demands that the picture stays what
  // it was.
  const std::string before = b->sprite->spriteName;
  b->SetState(c.state);
  EXPECT_EQ(b->statusChange, BlockStatusChange::CHANGE);
  EXPECT_EQ(b->sprite->spriteName, c.sprite ? c.sprite : before);
  EXPECT_EQ(static_cast<bool>(b->specialGlow), c.glow);
  if (c.glow) {
    // A larger z is farther away, so the glow shines from behind the block.
    EXPECT_FLOAT_EQ(b->specialGlow->transform().localPosition().z, 1);
  }
  b->InitState();
  EXPECT_EQ(b->statusChange, BlockStatusChange::NONE);
}

const Data::BlockInfo kRed = Block(BlockType::NORMAL, BlockColor::RED);
const Data::BlockInfo kRocket = Block(BlockType::ITEM, BlockColor::RED, static_cast<int32_t>(BlockItem::COL));

// Jewels and the chameleon swap their sprite for one that names the coming item. A block that is
// already an item keeps its picture and gets the glow for a merge, here COLROW, while a potion
// shows neither.
INSTANTIATE_TEST_SUITE_P(
    States, StateTest,
    ::testing::Values(StateCase{kRed, BlockItem::NONE, "block_red", false},
                      StateCase{kRed, BlockItem::COL, "block_red_line", false},
                      StateCase{kRed, BlockItem::BOMB, "block_red_bomb", false},
                      StateCase{kRed, BlockItem::POP, "block_red_cube", false},
                      StateCase{Blocker(BlockBlocker::CHAMELEON, 0, BlockColor::GREEN), BlockItem::BOMB,
                                "block_green_bomb", false},
                      StateCase{kRocket, BlockItem::COLROW, nullptr, true},
                      StateCase{kRocket, BlockItem::NONE, nullptr, false},
                      StateCase{Block(BlockType::WATER, BlockColor::RED), BlockItem::COL, nullptr, false}));

// Asking for the same preview again must keep the same glow object, so that its animation does not
// start over. NONE drops it at once, with no frame in between.
TEST_F(ViewTest, TheMergeGlowStaysUntilThePreviewChanges) {
  BlockHandler* b = MakeBlock(kRocket);
  b->SetState(BlockItem::COLROW);
  SpecialGlowHandler* glow = b->specialGlow.get();
  b->SetState(BlockItem::COLROW);
  EXPECT_EQ(b->specialGlow.get(), glow);
  b->SetState(BlockItem::NONE);
  EXPECT_FALSE(b->specialGlow);
}

// ---- hint and press colours ----

TEST_F(ViewTest, TheHintBlinksThreeTimesAndEndsWhite) {
  BlockHandler* b = MakeBlock(kRed);
  b->StartHintAnimation();
  // The darkest point of the first blink. A blink is there and back, about 0.6 s, so three take
  // 1.8 s and the check at 0.3 + 1.6 = 1.9 s finds the hint finished.
  t().RunFor(0.3);
  EXPECT_TRUE(Near(b->sprite->color(), {0.5f, 0.5f, 0.5f, 1}, 0.05f));
  t().RunFor(1.6);
  EXPECT_TRUE(Near(b->sprite->color(), Color::white()));
  EXPECT_FALSE(tw::IsTweening(b->TweenId()));
}

// Stopped in the middle of a blink, the sprite must be exactly white without another frame, so the
// colour is set and not faded. Ending the tween matters as much, as it would darken the sprite
// again.
TEST_F(ViewTest, StoppingTheHintRestoresWhiteAtOnce) {
  BlockHandler* b = MakeBlock(kRed);
  b->StartHintAnimation();
  t().RunFor(0.2);
  b->StopHintAnimation();
  EXPECT_EQ(b->sprite->color(), Color::white());
  EXPECT_FALSE(tw::IsTweening(b->TweenId()));
}

TEST_F(ViewTest, PressDarkensAndReleaseRestores) {
  BlockHandler* b = MakeBlock(kRed);
  b->SetDownColor();
  // Long enough for the darkening to reach its end value; the release needs no such wait.
  t().RunFor(0.4);
  EXPECT_TRUE(Near(b->sprite->color(), {0.65f, 0.65f, 0.65f, 1}));
  b->SetUpColor();
  EXPECT_EQ(b->sprite->color(), Color::white());
  // The release ends a running hint too: both share the sprite's id.
  b->StartHintAnimation();
  t().RunFor(0.1);
  b->SetUpColor();
  EXPECT_FALSE(tw::IsTweening(b->TweenId()));
  EXPECT_EQ(b->sprite->color(), Color::white());
}

// The colour tweens run under an id that belongs to the sprite. With no sprite there is nothing to
// colour and no id, so the four calls must do nothing and log no error.
TEST_F(ViewTest, AViewWithoutASpriteIgnoresColourCalls) {
  BlockHandler* b = MakeBlock(kRed);
  b->sprite.reset();
  b->StartHintAnimation();
  b->SetDownColor();
  b->SetUpColor();
  b->StopHintAnimation();
  t().RunFrames(2);
  EXPECT_EQ(b->TweenId(), "");
  EXPECT_EQ(t().log().CountOfType(engine::LogType::Error), 0);
}

// ---- taps ----

TEST_F(ViewTest, ATapReachesTheControllerByNameWithTheView) {
  BlockHandler* b = MakeBlock(kRed, {2, 3});
  ASSERT_TRUE(engine::test::TapWorld(t(), b->transform().position()));
  // One tap gives three messages in a fixed order, down, up and then the tap itself, and the view
  // comes along with each so that the controller knows which block was meant.
  ASSERT_EQ(taps->got.size(), 3u);
  EXPECT_EQ(taps->got[0], std::make_pair(std::string("TouchDownBlock"), b));
  EXPECT_EQ(taps->got[1], std::make_pair(std::string("TouchUpBlock"), b));
  EXPECT_EQ(taps->got[2], std::make_pair(std::string("TouchBlock"), b));
}

// The three views are silent for different reasons: the first is marked for destruction, the
// second has its collider off as an editor view, and the third is inactive.
TEST_F(ViewTest, NoTapArrivesFromADoomedEditedOrHiddenView) {
  BlockHandler* doomed = MakeBlock(kRed, {1, 1});
  doomed->status = BlockStatus::DESTROY;
  BlockHandler* edited = MakeBlock(kRed, {3, 3}, {1, 1, 1, 1, 1, 1}, true);
  BlockHandler* hidden = MakeBlock(Blocker(BlockBlocker::CRYSTALNEIGHBOR), {5, 5});
  for (BlockHandler* b : {doomed, edited, hidden}) engine::test::TapWorld(t(), b->transform().position());
  // Called directly, a doomed view still refuses, the release included.
  doomed->TouchDownBlock(nullptr);
  doomed->TouchUpBlock(nullptr);
  doomed->TouchBlock(nullptr);
  EXPECT_TRUE(taps->got.empty());
}

// Covers two ways to have no receiver: a parent that lives but has nothing that takes taps, and a
// parent that is gone. Both must end in the log.
TEST_F(ViewTest, ATapWithNoReceiverIsLoggedAndGoesNowhere) {
  BlockHandler* orphan = MakeBlock(kRed, {1, 1});
  orphan->parent = grid;  // nothing on the grid takes taps
  orphan->TouchBlock(nullptr);
  EXPECT_GE(t().log().CountOfType(engine::LogType::Error), 1);

  BlockHandler* b = MakeBlock(kRed, {2, 2});
  engine::Object::DestroyImmediate(ctrl);
  // Cleared so that the entry found below comes from this tap and not from the orphan's.
  t().log().Clear();
  b->TouchBlock(nullptr);
  EXPECT_TRUE(t().log().Contains("BlockHandler.TouchBlock"));
}

// ---- brooch, booster, give-back ----

TEST_F(ViewTest, BroochCallsOnlyAnswerForABrooch) {
  // A jewel has no brooch widget to ask, so both calls must answer false.
  BlockHandler* jewel = MakeBlock(kRed);
  EXPECT_FALSE(jewel->SetBroochColor(BlockColor::RED));
  EXPECT_FALSE(jewel->IsDestroyBrooch());
  BlockHandler* b = MakeBlock(Blocker(BlockBlocker::BROOCH, 3));
  // A brooch of life 3 needs red, yellow, green and blue. After three of them it must not yet
  // count as done; the fourth completes it.
  for (BlockColor c : {BlockColor::RED, BlockColor::YELLOW, BlockColor::GREEN}) EXPECT_TRUE(b->SetBroochColor(c));
  EXPECT_FALSE(b->IsDestroyBrooch());
  EXPECT_TRUE(b->SetBroochColor(BlockColor::BLUE));
  EXPECT_TRUE(b->IsDestroyBrooch());
}

TEST_F(ViewTest, TheBoosterPopsInFromDoubleSize) {
  BlockHandler* b = MakeBlock(kRocket);
  b->BoosterAnimation();
  // Read before any frame has run: the call itself sets double size and half alpha, and the tween
  // then leads back to normal. Without that first step the block would flash at full size for a
  // frame.
  EXPECT_FLOAT_EQ(b->transform().localScale().x, 2);
  EXPECT_FLOAT_EQ(b->sprite->color().a, 0.5f);
  EXPECT_EQ(Played("specialshow"), 1);
  t().RunFor(0.4);
  EXPECT_FLOAT_EQ(b->transform().localScale().x, 1);
  EXPECT_EQ(b->sprite->color(), Color::white());
}

TEST_F(ViewTest, DestroyGivesThePooledAnimationBack) {
  BlockHandler* b = MakeBlock(Blocker(BlockBlocker::POUCH));
  engine::Ref<PouchPoolHandler> pouch = b->pouchSkeleton;
  ASSERT_TRUE(pouch);
  // Has to come before the object is destroyed. Destroying an object takes its children along, so
  // an animation still parented here would be lost to the pool.
  b->Destroy();
  EXPECT_FALSE(b->pouchSkeleton);
  EXPECT_EQ(pouch->transform().parent() == &b->transform(), false);
  engine::Object::Destroy(b->gameObject());
  t().RunFrames(2);
  ASSERT_TRUE(pouch);  // survives its view
  // The next pouch reuses it.
  BlockHandler* next = MakeBlock(Blocker(BlockBlocker::POUCH));
  EXPECT_EQ(next->pouchSkeleton.get(), pouch.get());
}

}  // namespace
}  // namespace board::test
