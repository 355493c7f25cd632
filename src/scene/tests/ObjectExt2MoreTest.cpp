// The turning, sliding, popping and colour helpers of ObjectExt2.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tween.h"
#include "src/scene/ObjectExt2.h"

namespace scene {
namespace {

namespace tw = engine::tween;
using engine::Color;
using engine::Object;
using engine::Vec3;

struct ExtFixture {
  engine::test::TestApp t;
  Object* go = Object::Create("piece");
  float z() const { return go->transform().localEulerAngles().z; }
};

TEST(ObjectExt2TurnTest, RoundTurnsWholeCirclesAtConstantSpeed) {
  struct Case {
    int count;
    bool clockwise;
    float end;
  };
  for (Case c : {Case{2, true, -720}, Case{2, false, 720}, Case{1, true, -360}}) {
    SCOPED_TRACE(c.end);
    ExtFixture f;
    ObjectExt2::Round(f.go, c.count, 1, c.clockwise);
    f.t.RunFor(0.5);
    EXPECT_NEAR(f.z(), c.end / 2, 1e-2);
    f.t.RunFor(0.25);
    EXPECT_NEAR(f.z(), c.end * 0.75f, 1e-2);
    f.t.RunFor(0.3);
    EXPECT_FLOAT_EQ(f.z(), c.end);
  }
}

TEST(ObjectExt2TurnTest, ANegativeDurationTurnsAtOnceWithoutHanging) {
  // Repeats of a turn that takes no time are one turn.
  ExtFixture f;
  tw::Tween t = ObjectExt2::Round(f.go, 1, -1, false);
  ASSERT_TRUE(t);
  f.t.RunFrames(2);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FLOAT_EQ(f.z(), 360);
}

TEST(ObjectExt2TurnTest, RelativeTurnsAddToTheCurrentAngles) {
  ExtFixture f;
  f.go->transform().SetLocalEulerAngles({10, 20, 30});
  ObjectExt2::RoundX(f.go, 400, 0.2f, false);
  f.t.RunFor(0.3);
  EXPECT_FLOAT_EQ(f.go->transform().localEulerAngles().x, 410);
  ObjectExt2::RoundY(f.go, -30, 0.2f, true);
  f.t.RunFor(0.3);
  EXPECT_FLOAT_EQ(f.go->transform().localEulerAngles().y, -10);
  ObjectExt2::Rotate(f.go, 45, 0.2f);
  f.t.RunFor(0.3);
  EXPECT_FLOAT_EQ(f.z(), 75);
  ObjectExt2::RotateY(f.go, 15, 0.2f);
  f.t.RunFor(0.3);
  EXPECT_FLOAT_EQ(f.go->transform().localEulerAngles().y, 5);
}

TEST(ObjectExt2TurnTest, ShakeSpringsBackFromTheTurnedAngles) {
  ExtFixture f;
  f.go->transform().SetLocalEulerAngles({0, 0, 5});
  ObjectExt2::Shake(f.go, 0.5f, {20, 10});
  Vec3 e = f.go->transform().localEulerAngles();
  EXPECT_FLOAT_EQ(e.x, 20);
  EXPECT_FLOAT_EQ(e.y, 10);
  EXPECT_FLOAT_EQ(e.z, 5);
  f.t.RunFor(0.6);
  EXPECT_NEAR(f.go->transform().localEulerAngles().x, 0, 1e-3);
  EXPECT_NEAR(f.go->transform().localEulerAngles().y, 0, 1e-3);
}

TEST(ObjectExt2TurnTest, PopRotateGrowsTurnsOnceAndSettles) {
  ExtFixture f;
  f.go->transform().SetLocalScale({2, 2, 2});
  tw::Tween pop = ObjectExt2::PopRotate(f.go);
  EXPECT_TRUE(tw::IsTweening("piece"));
  f.t.RunFor(0.25);
  EXPECT_FLOAT_EQ(f.go->transform().localScale().x, 2.4f);
  f.t.RunFor(1.0);
  EXPECT_NEAR(f.z(), -360, 1e-2);
  EXPECT_FLOAT_EQ(f.go->transform().localScale().x, 2.4f);
  f.t.RunFor(0.3);
  EXPECT_FLOAT_EQ(f.go->transform().localScale().x, 2);
  EXPECT_FALSE(pop.IsActive());
}

TEST(ObjectExt2MoveTest, SlidesMoveByOrToTheirValues) {
  struct Case {
    const char* name;
    tw::Tween (*start)(Object*);
    Vec3 end;
  };
  // From a local (1, 2, 3) under a parent at (10, 0, 0).
  const Case cases[] = {
      {"Slide", [](Object* g) { return ObjectExt2::Slide(g, {1, 1, 1}, 0.2f); }, {2, 3, 4}},
      {"Slide2", [](Object* g) { return ObjectExt2::Slide2(g, {1, 1}, 0.2f); }, {2, 3, 3}},
      {"SlideLocal", [](Object* g) { return ObjectExt2::SlideLocal(g, {0, -2, 1}, 0.2f); }, {1, 0, 4}},
      {"SlideLocal2", [](Object* g) { return ObjectExt2::SlideLocal2(g, {0, -2}, 0.2f); }, {1, 0, 3}},
      {"SlideLocalAbs", [](Object* g) { return ObjectExt2::SlideLocalAbs(g, {5, 5, 5}, 0.2f); }, {5, 5, 5}},
      {"SlideXAbs", [](Object* g) { return ObjectExt2::SlideXAbs(g, 7, 0.2f); }, {7, 2, 3}},
      {"SlideYAbs", [](Object* g) { return ObjectExt2::SlideYAbs(g, 7, 0.2f); }, {1, 7, 3}},
      {"SlideX", [](Object* g) { return ObjectExt2::SlideX(g, 7, 0.2f, tw::Ease::OutBack, 2); }, {8, 2, 3}},
      {"SlideY", [](Object* g) { return ObjectExt2::SlideY(g, 7, 0.2f); }, {1, 9, 3}},
      {"SlideXYElastic", [](Object* g) { return ObjectExt2::SlideXYElastic(g, 1, -1, 0.2f, 1, 0.1f); }, {2, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExtFixture f;
    Object* parent = Object::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    f.go->SetParent(parent, false);
    f.go->transform().SetLocalPosition({1, 2, 3});
    ASSERT_TRUE(c.start(f.go));
    f.t.RunFor(0.3);
    Vec3 p = f.go->transform().localPosition();
    EXPECT_NEAR(p.x, c.end.x, 1e-4);
    EXPECT_NEAR(p.y, c.end.y, 1e-4);
    EXPECT_NEAR(p.z, c.end.z, 1e-4);
  }
}

TEST(ObjectExt2MoveTest, EachMoveFirstFinishesWhatMovesTheObject) {
  ExtFixture f;
  tw::DOLocalMove(f.go, {0, 5, 0}, 10);
  f.t.RunFrames(2);
  ObjectExt2::SlideX(f.go, 1, 0.2f);
  EXPECT_FLOAT_EQ(f.go->transform().localPosition().y, 5);
  f.t.RunFor(0.3);
  EXPECT_EQ(f.go->transform().localPosition(), Vec3(1, 5, 0));
}

TEST(ObjectExt2MoveTest, PopupAndPopoutSwitchTheObjectOnAndOff) {
  ExtFixture f;
  f.go->AddComponent<engine::SpriteRenderer>();
  f.go->transform().SetLocalScale(Vec3::zero());
  f.go->SetActive(false);
  ObjectExt2::Popup(f.go, 0.2f);
  f.t.RunFor(0.3);
  EXPECT_TRUE(f.go->activeSelf());
  EXPECT_EQ(f.go->transform().localScale(), Vec3::one());
  ObjectExt2::Popout(f.go, 0.2f, true);
  f.t.RunFor(0.3);
  EXPECT_FALSE(f.go->activeSelf());
  EXPECT_EQ(f.go->transform().localScale(), Vec3::zero());
}

TEST(ObjectExt2MoveTest, PositionFromBottomCountsPixelsUpFromTheViewsEdge) {
  ExtFixture f;
  Object::Create("main")->AddComponent<engine::Camera>()->orthographicSize = 5;
  auto* sprite = f.go->AddComponent<engine::SpriteRenderer>();
  sprite->size = {1, 2};
  f.go->transform().SetLocalPosition({3, 0, 4});
  ObjectExt2::PositionFromBottom(f.go, 128);  // a tenth of the 1280-pixel screen
  EXPECT_EQ(f.go->transform().localPosition(), Vec3(3, 1 - 5 + 1, 4));
}

TEST(ObjectExt2ColorTest, FadesKeepTheChannelsAndFadeOutCanSwitchOff) {
  ExtFixture f;
  auto* sprite = f.go->AddComponent<engine::SpriteRenderer>();
  sprite->SetColor(Color(1, 0.5f, 0.25f, 1));
  int done = 0;
  ObjectExt2::FadeIn(f.go, 0.2f, 0.8f, [&] { ++done; });
  EXPECT_EQ(sprite->color(), Color(1, 0.5f, 0.25f, 0));
  f.t.RunFor(0.3);
  EXPECT_EQ(sprite->color(), Color(1, 0.5f, 0.25f, 0.8f));
  EXPECT_EQ(done, 1);
  ObjectExt2::FadeOut(f.go, 0.2f, true, [&] { ++done; });
  f.t.RunFor(0.3);
  EXPECT_EQ(sprite->color().a, 0);
  EXPECT_FALSE(f.go->activeSelf());
  EXPECT_EQ(done, 2);
}

TEST(ObjectExt2ColorTest, TheColouredElementIsTheSpriteThenTheTextThenAnyRenderer) {
  engine::test::TestApp t;
  Object* both = Object::Create("both");
  auto* text = both->AddComponent<engine::TextMesh>();
  auto* sprite = both->AddComponent<engine::SpriteRenderer>();
  EXPECT_EQ(ObjectExt2::FindColoredObject(both), sprite);
  Object* label = Object::Create("label");
  EXPECT_EQ(ObjectExt2::FindColoredObject(label), nullptr);
  auto* onlyText = label->AddComponent<engine::TextMesh>();
  EXPECT_EQ(ObjectExt2::FindColoredObject(label), onlyText);
  (void)text;
  // Nothing to colour: no tween and no complaint.
  Object* empty = Object::Create("empty");
  EXPECT_FALSE(ObjectExt2::FadeIn(empty, 0.2f));
  EXPECT_FALSE(ObjectExt2::ChangeColor(empty, 0.2f, Color::black()));
  EXPECT_FALSE(ObjectExt2::StopBlink(empty));
  EXPECT_EQ(t.log().CountOfType(engine::LogType::Error), 0);
}

TEST(ObjectExt2ColorTest, BlinkSwingsBetweenClearAndOpaqueUntilStopped) {
  ExtFixture f;
  auto* sprite = f.go->AddComponent<engine::SpriteRenderer>();
  sprite->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
  ASSERT_TRUE(ObjectExt2::Blink(f.go, 2));
  EXPECT_EQ(sprite->color().a, 0);
  f.t.RunFor(0.25);
  EXPECT_NEAR(sprite->color().a, 1, 0.02);
  f.t.RunFor(0.25);
  EXPECT_NEAR(sprite->color().a, 0, 0.02);
  f.t.RunFor(10);
  EXPECT_TRUE(tw::IsTweening(static_cast<const void*>(sprite)));
  EXPECT_TRUE(ObjectExt2::StopBlink(f.go));
  EXPECT_EQ(sprite->color(), Color::white());
  f.t.RunFor(0.3);
  EXPECT_EQ(sprite->color(), Color::white());
  EXPECT_FALSE(ObjectExt2::Blink(f.go, -1));
  EXPECT_FALSE(ObjectExt2::Blink(f.go, 0));
}

TEST(ObjectExt2ColorTest, Blink2SwingsCountTimesUpToItsAlpha) {
  ExtFixture f;
  auto* sprite = f.go->AddComponent<engine::SpriteRenderer>();
  ObjectExt2::Blink2(f.go, 2, 0.4f, 0.6f);
  f.t.RunFor(0.2);
  EXPECT_NEAR(sprite->color().a, 0.6f, 0.02);
  f.t.RunFor(0.7);
  EXPECT_FALSE(tw::IsTweening(static_cast<const void*>(sprite)));
  EXPECT_NEAR(sprite->color().a, 0, 1e-4);
}

TEST(ObjectExt2ColorTest, DeactivateWithoutARendererWarnsAndStillCallsBack) {
  ExtFixture f;
  int called = 0;
  ObjectExt2::Deactivate(f.go, false, [&] { ++called; });
  EXPECT_TRUE(f.t.log().Contains("Deactivate On Empty gameObejct"));
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(f.go->activeSelf());
  ObjectExt2::Deactivate(nullptr, false, [&] { ++called; });
  EXPECT_EQ(called, 1);
  auto* sprite = f.go->AddComponent<engine::SpriteRenderer>();
  ObjectExt2::Deactivate(f.go, false, {});
  EXPECT_FALSE(sprite->enabled());
  ObjectExt2::Activate(f.go);
  EXPECT_TRUE(sprite->enabled());
}

TEST(ObjectExt2ColorTest, RecursiveFadesReachEveryRendererInTheTree) {
  ExtFixture f;
  auto* top = f.go->AddComponent<engine::SpriteRenderer>();
  Object* holder = Object::Create("holder", f.go);
  auto* deep = Object::Create("deep", holder)->AddComponent<engine::TextMesh>();
  int done = 0;
  ObjectExt2::FadeInRecursively(f.go, 0.2f, 0.5f, [&] { ++done; });
  EXPECT_EQ(top->color().a, 0);
  EXPECT_EQ(deep->color().a, 0);
  f.t.RunFor(0.3);
  EXPECT_EQ(top->color().a, 0.5f);
  EXPECT_EQ(deep->color().a, 0.5f);
  EXPECT_EQ(done, 1);
  ObjectExt2::FadeOutRecursively(f.go, 0.2f, true, [&] { ++done; });
  f.t.RunFor(0.3);
  EXPECT_EQ(deep->color().a, 0);
  EXPECT_FALSE(f.go->activeSelf());
  EXPECT_EQ(done, 2);
}

TEST(ObjectExt2Test2, NoObjectGivesNoTween) {
  engine::test::TestApp t;
  EXPECT_FALSE(ObjectExt2::Round(nullptr, 1, 1, true));
  EXPECT_FALSE(ObjectExt2::Popup(nullptr, 1));
  EXPECT_FALSE(ObjectExt2::SlideX(nullptr, 1, 1));
  EXPECT_FALSE(ObjectExt2::FadeOut(nullptr, 1));
  EXPECT_FALSE(ObjectExt2::PopRotate(nullptr));
  ObjectExt2::PositionFromBottom(nullptr, 3);
}

}  // namespace
}  // namespace scene
