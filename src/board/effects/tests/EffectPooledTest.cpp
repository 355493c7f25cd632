#include <gtest/gtest.h>

#include "src/board/effects/BlockAnimation.h"
#include "src/board/effects/tests/EffectTestKit.h"
#include "src/board/view/DustPoolHandler.h"
#include "src/board/view/MirrorPoolHandler.h"
#include "src/board/view/PouchPoolHandler.h"

namespace board::test {
namespace {

using engine::Vec3;

// ---- the pooled players that also idle on the board ----

struct PooledCase {
  const char* label;
  const char* pool;
  const char* objectName;
  float scaleOfCell;
  double lifetime;
};

class PooledChangeTest : public EffectTest, public ::testing::WithParamInterface<PooledCase> {
 protected:
  void Spawn(const std::string& label, engine::Object* piece) {
    if (label == "Pouch") BlockAnimation::PouchCrash({1, 2, -3}, piece);
    if (label == "Mirror") BlockAnimation::MirrorChange({1, 2, -3}, piece, true);
    if (label == "Dust") BlockAnimation::DustChange({1, 2, -3}, {-2, -1, -3});
  }
};

TEST_P(PooledChangeTest, PlaysOnceAndGoesBackToThePool) {
  const PooledCase& c = GetParam();
  Spawn(c.label, engine::Object::Create("piece"));
  engine::Object* o = engine::Object::Find(c.objectName);
  ASSERT_NE(o, nullptr);
  EXPECT_NEAR(o->transform().localScale().x, c.scaleOfCell * kSizeX, 1e-5f);
  EXPECT_EQ(o->transform().position(), (Vec3{1, 2, -3}));
  t().RunFor(c.lifetime - 3 * kFrame);
  EXPECT_EQ(InUse(c.pool), 1) << "returned early";
  t().RunFor(6 * kFrame);
  EXPECT_EQ(InUse(c.pool), 0);
  EXPECT_EQ(Problems(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PooledChangeTest,
                         ::testing::Values(PooledCase{"Pouch", "PouchPool", "pouchCrash", 0.85f, 0.933},
                                           PooledCase{"Mirror", "MirrorPool", "mirrorChange", 0.85f, 0.333},
                                           PooledCase{"Dust", "DustPool", "dustChange", 1, 0.833}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(EffectTest, PouchHidesItsPieceWhileItOpens) {
  engine::Object* piece = engine::Object::Create("pouch");
  BlockAnimation::PouchCrash({0, 0, -3}, piece);
  auto* pouch = Named<PouchPoolHandler>("pouchCrash");
  ASSERT_NE(pouch, nullptr);
  EXPECT_EQ(pouch->animator->CurrentAnimation(0), "ani_pouch_open");
  EXPECT_FALSE(piece->activeSelf());
  t().RunFor(0.933 - 2 * kFrame);
  EXPECT_FALSE(piece->activeSelf());
  t().RunFor(3 * kFrame);
  EXPECT_TRUE(piece->activeSelf());
}

TEST_F(EffectTest, PouchWhosePieceIsGoneStillEnds) {
  engine::Object* piece = engine::Object::Create("pouch");
  BlockAnimation::PouchCrash({0, 0, -3}, piece);
  engine::Object::Destroy(piece);
  t().RunFor(1.1);
  EXPECT_EQ(InUse("PouchPool"), 0);
  EXPECT_EQ(Problems(), 0);
}

struct MirrorCase {
  BlockBlocker detail;
  const char* idle;
};

class MirrorIdleTest : public EffectTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(MirrorIdleTest, IdlesInTheOtherStatesDefaultPose) {
  auto* mirror = TLPool::GetItem<MirrorPoolHandler>("MirrorPool");
  ASSERT_NE(mirror, nullptr);
  mirror->SetData(GetParam().detail);
  EXPECT_EQ(mirror->mouse->CurrentAnimation(0), GetParam().idle);
}

INSTANTIATE_TEST_SUITE_P(States, MirrorIdleTest,
                         ::testing::Values(MirrorCase{BlockBlocker::MIRROROFF, "mirror_default_on"},
                                           MirrorCase{BlockBlocker::MIRRORON, "mirror_default_off"}));

// The board hides a switching mirror's view; the switch shows it again once it has played.
TEST_F(EffectTest, MirrorChangeShowsTheHiddenMirrorAgainWhenItEnds) {
  engine::Object* piece = engine::Object::Create("mirror");
  piece->SetActive(false);
  BlockAnimation::MirrorChange({0, 0, -3}, piece, false);
  t().RunFor(0.333 - 2 * kFrame);
  EXPECT_FALSE(piece->activeSelf()) << "hidden while the switch plays";
  t().RunFor(3 * kFrame);
  EXPECT_TRUE(piece->activeSelf());
  EXPECT_EQ(InUse("MirrorPool"), 0);
  EXPECT_EQ(Problems(), 0);
}

TEST_F(EffectTest, MirrorChangeShowsOrHidesTheMouse) {
  for (bool show : {true, false}) {
    BlockAnimation::MirrorChange({0, 0, -3}, nullptr, show);
    auto* mirror = Named<MirrorPoolHandler>("mirrorChange");
    ASSERT_NE(mirror, nullptr);
    mirror->gameObject()->SetName("seen");
    EXPECT_EQ(mirror->mouse->CurrentAnimation(0), show ? "mirror_on" : "mirror_off");
    t().RunFor(0.4);
  }
  EXPECT_EQ(InUse("MirrorPool"), 0);
}

TEST_F(EffectTest, DustBallJumpsTowardTheViewerAndLandsOnItsTarget) {
  const Vec3 start{1, 2, -3}, end{-2, -1, -3};
  BlockAnimation::DustChange(start, end);
  engine::Ref<DustPoolHandler> dust = Named<DustPoolHandler>("dustChange");
  ASSERT_TRUE(dust);
  EXPECT_EQ(dust->dust->CurrentAnimation(0), "dustball_jump");
  t().RunFor(0.42);
  const Vec3 mid = dust->transform().position();
  EXPECT_LT(mid.z, start.z - 5) << "the arc comes toward the camera";
  EXPECT_GT(mid.y, (start.y + end.y) / 2) << "the arc rises";
  t().RunFor(0.833 - 0.42 + 2 * kFrame);
  ASSERT_TRUE(dust);
  EXPECT_EQ(InUse("DustPool"), 0);
  const Vec3 landed = dust->transform().position();
  EXPECT_NEAR(landed.x, end.x, 1e-3);
  EXPECT_NEAR(landed.y, end.y, 1e-3);
  EXPECT_NEAR(landed.z, end.z, 1e-3);
}

TEST_F(EffectTest, DustIdleLoops) {
  auto* dust = TLPool::GetItem<DustPoolHandler>("DustPool");
  ASSERT_NE(dust, nullptr);
  dust->SetData();
  EXPECT_EQ(dust->dust->CurrentAnimation(0), "dustball_d");
  t().RunFor(2.5);
  EXPECT_EQ(dust->dust->CurrentAnimation(0), "dustball_d");
  EXPECT_EQ(InUse("DustPool"), 1) << "an idle dustman stays until its view gives it back";
}

}  // namespace
}  // namespace board::test
