#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/input/UIItem.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tween.h"
#include "src/scene/ButtonTween.h"
#include "src/scene/PuddingAnimation.h"

namespace scene {
namespace {

using engine::Object;
using engine::Vec3;

struct ButtonFixture {
  engine::test::TestApp t;
  Object* button = Object::Create("okButton");
  engine::UIItem* item = button->AddComponent<engine::UIItem>();
  ButtonTween* tween = nullptr;
  ButtonFixture() {
    button->transform().SetLocalScale({2, 2, 2});
    tween = button->AddComponent<ButtonTween>();
  }
  Vec3 scale() const { return button->transform().localScale(); }
};

TEST(ButtonTweenTest, WithoutADurationItSnapsBetweenTheTwoScales) {
  ButtonFixture f;
  f.tween->tweenDuration = 0;
  f.item->Press();
  EXPECT_EQ(f.scale(), Vec3(0.9f, 0.9f, 0.9f));
  EXPECT_FALSE(engine::tween::IsTweening("okButton"));
  f.item->Up(true);
  EXPECT_EQ(f.scale(), Vec3(2, 2, 2));
  EXPECT_FALSE(f.tween->internalTweenInProgress());
}

TEST(ButtonTweenTest, APressSqueezesAndTheUpSpringsBackToTheScaleItWasMadeWith) {
  ButtonFixture f;
  f.item->Press();
  EXPECT_TRUE(f.tween->internalTweenInProgress());
  f.t.RunFor(0.3);
  EXPECT_LT(f.scale().x, 2.0f);
  f.t.RunFor(1.2);
  EXPECT_EQ(f.scale(), Vec3(0.9f, 0.9f, 0.9f));
  EXPECT_FALSE(f.tween->internalTweenInProgress());
  f.item->Up(true);
  f.t.RunFor(1.5);
  EXPECT_EQ(f.scale(), Vec3(2, 2, 2));
}

TEST(ButtonTweenTest, APressDuringTheReleaseTweenCompletesItFirst) {
  ButtonFixture f;
  f.item->Press();
  f.t.RunFor(1.5);
  f.item->Up(true);
  f.t.RunFor(0.05);
  ASSERT_NE(f.scale(), Vec3(2, 2, 2));
  // The running release tween is finished off, so only the press's own tween remains.
  f.item->Press();
  EXPECT_EQ(engine::tween::TweensById("okButton").size(), 1u);
  EXPECT_EQ(f.scale(), Vec3(2, 2, 2));
  EXPECT_TRUE(f.tween->internalTweenInProgress());
  f.t.RunFor(1.5);
  EXPECT_EQ(f.scale(), Vec3(0.9f, 0.9f, 0.9f));
}

TEST(ButtonTweenTest, ListensToReleaseWhenAskedAndStopsListeningWhenDisabled) {
  ButtonFixture f;
  f.tween->tweenDuration = 0;
  f.tween->SetEnabled(false);
  f.tween->InternalSetUseOnReleaseInsteadOfOnUp(true);
  f.tween->SetEnabled(true);
  f.item->Press();
  f.item->Exit();  // slid off: an up, not a release
  EXPECT_EQ(f.scale(), Vec3(0.9f, 0.9f, 0.9f));
  f.item->Release();
  EXPECT_EQ(f.scale(), Vec3(2, 2, 2));
  f.tween->SetEnabled(false);
  f.item->Press();
  EXPECT_EQ(f.scale(), Vec3(2, 2, 2));
}

TEST(PuddingAnimationTest, PlayedOnceTheWidthHoldsUntilTheHeightSwingEndsThenAllSettle) {
  engine::test::TestApp t;
  Object* jelly = Object::Create("jelly");
  auto* p = jelly->AddComponent<PuddingAnimation>();
  p->SetEnabled(false);
  p->playOnce = true;
  p->SetEnabled(true);
  t.RunFor(0.62);  // the width swing (0.6 s) is over, the height one (0.1 to 0.7 s) is not
  Vec3 s = jelly->transform().localScale();
  EXPECT_FLOAT_EQ(s.x, 1.02f);
  EXPECT_GT(s.y, 0.97f);
  t.RunFor(0.1);
  s = jelly->transform().localScale();
  EXPECT_FLOAT_EQ(s.x, 1.02f);
  EXPECT_LT(s.y, 1.0f);
  t.RunFor(0.7);
  EXPECT_EQ(jelly->transform().localScale(), Vec3(1, 1, 1));
}

TEST(PuddingAnimationTest, WobblesUntilDisabledAndThenStandsAtItsOwnScale) {
  engine::test::TestApp t;
  Object* jelly = Object::Create("jelly");
  jelly->transform().SetLocalScale({3, 3, 3});
  PuddingAnimation* p = PuddingAnimation::Do(jelly);
  EXPECT_EQ(PuddingAnimation::Do(jelly), p);  // a second call reuses it
  t.RunFor(5);
  EXPECT_TRUE(engine::tween::IsTweening(jelly));
  p->SetEnabled(false);
  EXPECT_FALSE(engine::tween::IsTweening(jelly));
  EXPECT_EQ(jelly->transform().localScale(), Vec3(3, 3, 3));
}

}  // namespace
}  // namespace scene
