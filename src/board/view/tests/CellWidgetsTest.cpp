/*
 * Checks the small widgets that hang on cells, layers and mission icons, and the two effects that
 * fly over the board. The widgets are made directly from their templates with
 * scene::Widget::Create, given data through SetData and read back, and several get data twice to
 * show that old pictures and tweens do not linger. The layer tests also follow one pooled dust
 * animation by a Ref, which stays set as long as the object lives, to tell a return to the pool
 * from a destruction. Timed motions are sampled at chosen moments of the test clock.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "src/board/view/BlockScoreHandler.h"
#include "src/board/view/BonusTimeHandler.h"
#include "src/board/view/BroochHandler.h"
#include "src/board/view/ChameleonHandler.h"
#include "src/board/view/DirectionHandler.h"
#include "src/board/view/DustPoolHandler.h"
#include "src/board/view/LayerHandler.h"
#include "src/board/view/LayerSkeletonHandler.h"
#include "src/board/view/LayerUpperHandler.h"
#include "src/board/view/MissionIconHandler.h"
#include "src/board/view/SilvercupHandler.h"
#include "src/board/view/SinkerArrowIconHandler.h"
#include "src/board/view/TimebombTextHandler.h"
#include "src/board/view/tests/ViewTestKit.h"
#include "src/foundation/pool/TLPool.h"

namespace board::test {
namespace {

namespace tw = engine::tween;

// ---- brooch ----

struct BroochStep {
  BlockColor color;
  // What SetColor must return: true only if this call filled a gem that was still empty.
  bool filled;
};

struct BroochCase {
  const char* name;
  // Picks the gem layout; the rows below know one for 3 and one for 4.
  int32_t life;
  std::vector<BroochStep> steps;
  bool full;
};

class BroochTest : public ViewTest, public ::testing::WithParamInterface<BroochCase> {};

// Order matters within a row, as a colour's answer depends on what was filled before it; fullness
// is asked once, after the last step.
TEST_P(BroochTest, GemsFillOncePerColourUntilTheBroochIsFull) {
  const BroochCase& c = GetParam();
  BroochHandler* brooch = scene::Widget::Create<BroochHandler>();
  ASSERT_NE(brooch, nullptr);
  brooch->SetData(c.life);
  for (size_t i = 0; i < c.steps.size(); ++i)
    EXPECT_EQ(brooch->SetColor(c.steps[i].color), c.steps[i].filled) << "step " << i;
  EXPECT_EQ(brooch->IsFullColor(), c.full);
}

using C = BlockColor;
// The rows fit a need of life + 1 gems: 3 asks for four and 4 for five, while -1 asks for none and
// is full from the start. Lives 2 and 7 have no layout, so nothing can be filled and they never
// become full.
INSTANTIATE_TEST_SUITE_P(
    Lives, BroochTest,
    ::testing::Values(
        BroochCase{"ThreeNeedsFourColours",
                   3,
                   {{C::RED, true}, {C::YELLOW, true}, {C::GREEN, true}, {C::PINK, false}, {C::ORANGE, false},
                    {C::BLUE, true}},
                   true},
        BroochCase{"ThreeMissingOne", 3, {{C::RED, true}, {C::YELLOW, true}, {C::GREEN, true}}, false},
        BroochCase{"ARepeatFillsNothing", 3, {{C::RED, true}, {C::RED, false}}, false},
        BroochCase{"RandomHasNoGem", 3, {{C::RANDOM, false}}, false},
        BroochCase{"FourNeedsPinkToo",
                   4,
                   {{C::RED, true}, {C::YELLOW, true}, {C::GREEN, true}, {C::BLUE, true}},
                   false},
        BroochCase{"FourComplete",
                   4,
                   {{C::RED, true}, {C::YELLOW, true}, {C::GREEN, true}, {C::BLUE, true}, {C::PINK, true}},
                   true},
        BroochCase{"NoLayoutForTwo", 2, {{C::RED, false}, {C::YELLOW, false}, {C::GREEN, false}}, false},
        BroochCase{"PastEveryColour", 7, {{C::RED, false}, {C::ORANGE, false}}, false},
        BroochCase{"NegativeIsFull", -1, {{C::RED, false}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Filling by SetFullColor must light the five gems of the life 4 layout and leave the other layout
// dark, or two sets of gems would overlap.
TEST_F(ViewTest, TheFullBroochIconShowsEveryGemInUse) {
  BroochHandler* brooch = scene::Widget::Create<BroochHandler>();
  brooch->SetData(4);
  brooch->SetFullColor();
  int shown = 0;
  for (auto& gem : brooch->brooch4) shown += gem->activeSelf() ? 1 : 0;
  for (auto& gem : brooch->brooch3) EXPECT_FALSE(gem->activeSelf());
  EXPECT_EQ(shown, 5);
}

// ---- silver cups and the time-bomb counter ----

TEST_F(ViewTest, CupsShowUpToTheLifeAndChimeFromEightDown) {
  // Each row is the life, the index of the last cup shown and the number of chimes. Cups 0 to life
  // are on, so life 3 shows four cups and life 9 all ten; the sound starts at 8.
  for (auto [life, lastShown, chimes] : {std::tuple{9, 9, 0}, std::tuple{8, 8, 1}, std::tuple{3, 3, 1}}) {
    // Makes the count belong to this life alone.
    audio().ClearPlays();
    SilvercupHandler* cups = scene::Widget::Create<SilvercupHandler>();
    cups->SetData(life);
    ASSERT_EQ(cups->cups.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(cups->cups[i]->activeSelf(), i <= lastShown) << life << " cup " << i;
    EXPECT_EQ(Played("silvercups"), chimes) << life;
  }
}

// 6 and 5 are the two sides of the limit, the same one from which the bomb starts to shake. One
// counter is used for both, so the colour must change on a later SetData too.
TEST_F(ViewTest, TheBombCounterTurnsRedFromFive) {
  TimebombTextHandler* counter = scene::Widget::Create<TimebombTextHandler>();
  counter->SetData(6);
  EXPECT_EQ(counter->text->text, "6");
  EXPECT_EQ(counter->text->color(), engine::Color(0, 0, 0, 1));
  counter->SetData(5);
  EXPECT_EQ(counter->text->text, "5");
  EXPECT_EQ(counter->text->color(), engine::Color(1, 0, 0, 1));
}

// ---- layers ----

class LayerTest : public ViewTest {
 protected:
  LayerHandler* MakeLayer(LayerType type, BlockSinkerDirection arrow = BlockSinkerDirection::NONE) {
    LayerHandler* layer = scene::Widget::Create<LayerHandler>();
    layer->transform().SetParent(&grid->transform(), false);
    layer->SetData(Data::LayerInfo(static_cast<int32_t>(type)), arrow);
    return layer;
  }
  // SetData takes the layer and the arrow together, so the current arrow is passed again to change
  // the layer alone.
  static void Set(LayerHandler* layer, LayerType type) {
    layer->SetData(Data::LayerInfo(static_cast<int32_t>(type)), layer->sinkerDirection);
  }
};

TEST_F(LayerTest, EachLayerKindShowsItsPicture) {
  for (auto [type, sprite] : {std::pair{LayerType::BUBBLE, "bubble"}, std::pair{LayerType::CAGE, "cage"},
                              std::pair{LayerType::LOCK, "trap02"}, std::pair{LayerType::UNLOCK, "trap01"},
                              std::pair{LayerType::JAM, "jam"}}) {
    LayerHandler* layer = MakeLayer(type);
    ASSERT_TRUE(layer->upper);
    EXPECT_EQ(layer->upper->sprite->spriteName, sprite);
    // Nearer to the viewer than the items, which lie around -3.5, so a cage or bubble covers what
    // it holds.
    EXPECT_FLOAT_EQ(layer->upper->transform().localPosition().z, -5);
    EXPECT_FALSE(layer->upperSkeleton);
  }
  LayerHandler* plain = MakeLayer(LayerType::NONE);
  EXPECT_FALSE(plain->upper || plain->upperSkeleton || plain->arrowIcon);
}

// Takes one layer view from dust to bubble, back to dust and then to nothing. The dust must go
// back to its pool both times, and the second dustman must get the very same object.
TEST_F(LayerTest, ADustmanMovingOffGivesItsDustBackAndShowsTheNewLayer) {
  LayerHandler* layer = MakeLayer(LayerType::DUSTMAN);
  ASSERT_TRUE(layer->upperSkeleton);
  engine::Ref<DustPoolHandler> dust = layer->upperSkeleton->dustSkeleton;
  ASSERT_TRUE(dust);
  EXPECT_EQ(dust->dust->CurrentAnimation(), "dustball_d");
  EXPECT_FALSE(layer->upper);

  Set(layer, LayerType::BUBBLE);
  t().RunFrames(2);
  EXPECT_FALSE(layer->upperSkeleton);
  ASSERT_TRUE(dust);  // back in the pool, not destroyed
  EXPECT_TRUE(TLPool::GetUsingItems("DustPool").empty());
  ASSERT_TRUE(layer->upper);
  EXPECT_EQ(layer->upper->sprite->spriteName, "bubble");

  Set(layer, LayerType::DUSTMAN);
  // No frame has passed since the change: the view lets go of the old picture at once, even if the
  // object itself leaves later.
  EXPECT_FALSE(layer->upper);
  ASSERT_TRUE(layer->upperSkeleton);
  EXPECT_EQ(layer->upperSkeleton->dustSkeleton.get(), dust.get());  // the pool hands it out again

  Set(layer, LayerType::NONE);
  t().RunFrames(2);
  EXPECT_FALSE(layer->upper || layer->upperSkeleton);
  ASSERT_TRUE(dust);
  EXPECT_TRUE(TLPool::GetUsingItems("DustPool").empty());
  EXPECT_EQ(layer->transform().childCount(), 0);
}

// Destroy has to run before the object is destroyed, since a dust animation still hanging under
// the view would die with it and never be reused.
TEST_F(LayerTest, DestroyGivesTheDustBackBeforeTheViewGoes) {
  LayerHandler* layer = MakeLayer(LayerType::DUSTMAN);
  engine::Ref<DustPoolHandler> dust = layer->upperSkeleton->dustSkeleton;
  layer->Destroy();
  engine::Object::Destroy(layer->gameObject());
  t().RunFrames(2);
  EXPECT_TRUE(dust);
  EXPECT_TRUE(TLPool::GetUsingItems("DustPool").empty());
}

// Hiding switches off the widget's object but keeps the widget itself, so showing it again needs
// no new dust from the pool.
TEST_F(LayerTest, TheDustCanBeHiddenAndShown) {
  LayerHandler* layer = MakeLayer(LayerType::DUSTMAN);
  layer->SetSkeletonActive(false);
  EXPECT_FALSE(layer->upperSkeleton->gameObject()->activeSelf());
  layer->SetSkeletonActive(true);
  EXPECT_TRUE(layer->upperSkeleton->gameObject()->activeSelf());
  MakeLayer(LayerType::NONE)->SetSkeletonActive(true);  // nothing to show: no fault
}

TEST_F(LayerTest, TheExitArrowBobsAwayFromTheBoardAndIsKept) {
  LayerHandler* layer = MakeLayer(LayerType::NONE, BlockSinkerDirection::DOWN);
  ASSERT_TRUE(layer->arrowIcon);
  SinkerArrowIconHandler* arrow = layer->arrowIcon.get();
  EXPECT_FLOAT_EQ(arrow->transform().localPosition().z, -6);
  EXPECT_TRUE(arrow->down->gameObject()->activeSelf());
  EXPECT_FALSE(arrow->up->gameObject()->activeSelf());
  t().RunFor(1.0);
  // The bob goes out by 0.076 in one second and returns in the next: from the rest height -0.693
  // to -0.769 and back. The up arrow mirrors it, from 0.774 to 0.85.
  EXPECT_NEAR(arrow->down->transform().localPosition().y, -0.693f - 0.076f, 0.01f);
  t().RunFor(1.0);
  EXPECT_NEAR(arrow->down->transform().localPosition().y, -0.693f, 0.01f);

  Set(layer, LayerType::CAGE);
  // A new layer with the same direction keeps the arrow object.
  EXPECT_EQ(layer->arrowIcon.get(), arrow);

  arrow->SetData(BlockSinkerDirection::UP);
  EXPECT_TRUE(arrow->up->gameObject()->activeSelf());
  EXPECT_FALSE(arrow->down->gameObject()->activeSelf());
  // The arrow being hidden must go back to its rest height and lose its tween. Left where it was,
  // it would bob around a shifted height when shown the next time.
  EXPECT_FLOAT_EQ(arrow->down->transform().localPosition().y, -0.693f);
  EXPECT_FALSE(tw::IsTweening(SinkerArrowIconHandler::BobId(arrow->down.get())));
  t().RunFor(1.0);
  EXPECT_NEAR(arrow->up->transform().localPosition().y, 0.774f + 0.076f, 0.01f);

  // On the layer, NONE means that the cell is no exit any more, so the whole icon goes. The icon
  // itself treats NONE differently, as the next test shows.
  layer->SetData(layer->info, BlockSinkerDirection::NONE);
  t().RunFrames(1);
  EXPECT_FALSE(layer->arrowIcon);
}

// Given to the icon directly, NONE changes nothing: the arrow stays on, does not jump from the
// height it had reached, and keeps bobbing.
TEST_F(LayerTest, NoExitDirectionLeavesTheArrowsAsTheyAre) {
  SinkerArrowIconHandler* arrow = scene::Widget::Create<SinkerArrowIconHandler>();
  arrow->SetData(BlockSinkerDirection::UP);
  t().RunFor(0.5);
  const float y = arrow->up->transform().localPosition().y;
  arrow->SetData(BlockSinkerDirection::NONE);
  EXPECT_TRUE(arrow->up->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(arrow->up->transform().localPosition().y, y);
  EXPECT_TRUE(tw::IsTweening(SinkerArrowIconHandler::BobId(arrow->up.get())));
}

// Both directions are set on one widget, so each call has to switch the other arrow off as well.
TEST_F(ViewTest, DirectionArrowsFollowTheFallDirection) {
  DirectionHandler* d = scene::Widget::Create<DirectionHandler>();
  d->SetData(Data::DirectionInfo{static_cast<int32_t>(DirectionType::UP)});
  EXPECT_TRUE(d->up->activeSelf());
  EXPECT_FALSE(d->down->activeSelf());
  d->SetData(Data::DirectionInfo{static_cast<int32_t>(DirectionType::DOWN)});
  EXPECT_FALSE(d->up->activeSelf());
  EXPECT_TRUE(d->down->activeSelf());
}

// ---- mission icons ----

Data::MissionInfo BlockerMission(BlockBlocker kind, int32_t life = 0) {
  // Builds a mission to clear one kind of blocker; the life matters to kinds whose picture depends
  // on it, such as the brooch.
  Data::MissionInfo m;
  m.missionType = static_cast<int32_t>(MissionType::BLOCK);
  m.type = static_cast<int32_t>(BlockType::BLOCKER);
  m.detailType = static_cast<int32_t>(kind);
  m.blockLife = life;
  return m;
}

// One icon is given four missions in a row, so each step also checks that the widget of the
// mission before is gone.
TEST_F(ViewTest, MissionIconsCarryTheirBlockersWidgets) {
  MissionIconHandler* icon = scene::Widget::Create<MissionIconHandler>();
  icon->SetData(BlockerMission(BlockBlocker::CRYSTAL), 5);
  EXPECT_EQ(icon->sprite->spriteName, "silvercup");
  EXPECT_FLOAT_EQ(icon->transform().localScale().x, 0.8f);

  icon->SetData(BlockerMission(BlockBlocker::BROOCH, 4), 0);
  EXPECT_EQ(icon->sprite->spriteName, "brooch_4");
  ASSERT_TRUE(icon->brooch);
  EXPECT_FLOAT_EQ(icon->brooch->transform().localPosition().z, -0.1f);
  int shown = 0;
  // An entry of the current layout may be empty, so it is tested before it is asked. A brooch of
  // life 4 appears complete on its icon, with five gems.
  for (auto& gem : icon->brooch->currentBrooch) shown += gem && gem->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 5);

  icon->SetData(BlockerMission(BlockBlocker::CHAMELEON), 0);
  EXPECT_FALSE(icon->brooch);
  EXPECT_TRUE(icon->chameleon);

  Data::MissionInfo bubbles;
  bubbles.missionType = static_cast<int32_t>(MissionType::LAYER);
  bubbles.type = static_cast<int32_t>(LayerType::BUBBLE);
  icon->SetData(bubbles, 0);
  // The refs are empty right after SetData, but the child objects may need the end of the frame to
  // leave.
  t().RunFrames(1);
  EXPECT_EQ(icon->sprite->spriteName, "bubble");
  EXPECT_FALSE(icon->brooch || icon->chameleon);
  EXPECT_EQ(icon->transform().childCount(), 0);
}

// ---- floating score and bonus flight ----

TEST_F(ViewTest, TheScoreLabelPopsRisesFadesAndStays) {
  // The label starts at half size and overshoots to 1.2 by 0.15 s. By 0.65 s it has risen half a
  // unit and faded to nothing.
  BlockScoreHandler* score = scene::Widget::Create<BlockScoreHandler>();
  score->SetData("120");
  EXPECT_EQ(score->text->text, "120");
  EXPECT_FLOAT_EQ(score->transform().localScale().x, 0.5f);
  t().RunFor(0.15);
  EXPECT_NEAR(score->transform().localScale().x, 1.2f, 0.05f);
  t().RunFor(0.5);
  EXPECT_NEAR(score->transform().position().y, 0.5f, 0.01f);
  EXPECT_NEAR(score->text->color().a, 0, 0.01f);
  t().RunFrames(2);
  // The label does not remove itself, unlike the bonus flight below; whoever made it still has to.
  EXPECT_TRUE(engine::Ref<BlockScoreHandler>(score));
  EXPECT_EQ(t().log().CountOfType(engine::LogType::Assert), 0);
}

TEST_F(ViewTest, TheBonusFlightArrivesAndRemovesItself) {
  BonusTimeHandler* bonus = scene::Widget::Create<BonusTimeHandler>();
  // The flight destroys its own object, so the test watches it through a Ref, which turns empty;
  // the plain pointer may only be used while the Ref is set.
  engine::Ref<BonusTimeHandler> ref(bonus);
  bonus->Play({-3, -3, 0}, {2, 4, 0});
  EXPECT_TRUE(bonus->particle->isPlaying());
  // By 1.35 s the flight has reached its target but still exists. By 1.65 s it must be gone, so
  // the removal falls between the two checks.
  t().RunFor(1.35);
  ASSERT_TRUE(ref);
  EXPECT_NEAR(bonus->transform().position().x, 2, 0.01f);
  EXPECT_NEAR(bonus->transform().position().y, 4, 0.01f);
  t().RunFor(0.3);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace board::test
