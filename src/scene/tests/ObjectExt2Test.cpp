#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/testing/TestApp.h"
#include "engine/tween/Tween.h"
#include "src/scene/ObjectExt2.h"

namespace scene::test {
namespace {

namespace tw = engine::tween;

class ObjectExt2Test : public ::testing::Test {
 protected:
  engine::test::TestApp t;
  engine::Object* go = engine::Object::Create("piece");
};

TEST_F(ObjectExt2Test, ShakeRotSpringsBackFromTheTurn) {
  go->transform().SetLocalEulerAngles({0, 0, 0});
  tw::Tween shake = ObjectExt2::ShakeRot(go, 0.5f, 30);
  EXPECT_FLOAT_EQ(go->transform().localEulerAngles().z, 30);
  t.RunFor(0.1);
  EXPECT_LT(std::fabs(go->transform().localEulerAngles().z), 30);
  t.RunFor(0.45);
  EXPECT_NEAR(go->transform().localEulerAngles().z, 0, 1e-3);
  EXPECT_FALSE(shake.IsActive());
}

TEST_F(ObjectExt2Test, EachHelperFirstCompletesWhatMovesTheObject) {
  tw::DOLocalMove(go, {5, 0, 0}, 10);
  t.RunFrames(2);
  ObjectExt2::ShakeRot(go, 0.5f, 30);
  EXPECT_FLOAT_EQ(go->transform().localPosition().x, 5);
  tw::DOLocalMove(go, {-5, 0, 0}, 10);
  t.RunFrames(2);
  ObjectExt2::Bounce(go, 1, 1, 0.5f);
  EXPECT_FLOAT_EQ(go->transform().localPosition().x, -5);
}

TEST_F(ObjectExt2Test, BounceRisesAndReturnsOncePerPassUnderItsId) {
  go->transform().SetPosition({1, 2, 0});
  tw::Tween bounce = ObjectExt2::Bounce(go, 1, 3, 0.5f, std::string("hop"));
  EXPECT_TRUE(tw::IsTweening("hop"));
  float peak = -1e9f;
  for (int pass = 1; pass <= 3; ++pass) {
    for (int i = 0; i < 30; ++i) {
      t.Step();
      peak = std::max(peak, go->transform().position().y);
    }
    EXPECT_NEAR(go->transform().position().y, 2, 0.05f) << "end of pass " << pass;
    EXPECT_EQ(bounce.IsActive(), pass < 3) << "after pass " << pass;
  }
  EXPECT_NEAR(peak, 3, 0.05f);
  t.RunFrames(2);
  EXPECT_FALSE(tw::IsTweening("hop"));
  EXPECT_NEAR(go->transform().position().x, 1, 1e-3);
}

TEST_F(ObjectExt2Test, NoObjectIsLoggedAndGivesNoTween) {
  EXPECT_FALSE(ObjectExt2::ShakeRot(nullptr, 0.5f, 30));
  EXPECT_FALSE(ObjectExt2::Bounce(nullptr, 1, 1, 0.5f));
  EXPECT_TRUE(t.log().Contains("ObjectExt2.ShakeRot"));
  EXPECT_TRUE(t.log().Contains("ObjectExt2.Bounce"));
}

}  // namespace
}  // namespace scene::test
