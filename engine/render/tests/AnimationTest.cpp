// The particle and skeletal-animation stand-ins: what the game relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/testing/TestApp.h"

namespace engine::test {
namespace {

class SkeletonTest : public ::testing::Test {
 protected:
  SkeletonTest() {
    skeleton = Object::Create("dust")->AddComponent<SkeletonAnimation>();
    skeleton->DefineAnimation("idle", 1.0f);
    skeleton->DefineAnimation("open", 0.5f);
    skeleton->AddCompleteListener([this](const std::string& n) { completed.push_back(n); });
  }
  TestApp t;
  SkeletonAnimation* skeleton;
  std::vector<std::string> completed;
};

TEST_F(SkeletonTest, OneShotCompletesOnceAtItsDuration) {
  ASSERT_TRUE(skeleton->SetAnimation(0, "open", false));
  skeleton->Advance(0.4f);
  EXPECT_TRUE(completed.empty());
  skeleton->Advance(0.2f);
  EXPECT_EQ(completed, std::vector<std::string>{"open"});
  skeleton->Advance(5);
  EXPECT_EQ(completed.size(), 1u);
  EXPECT_TRUE(skeleton->IsComplete());
  EXPECT_EQ(skeleton->CurrentAnimation(), "open");  // holds its last pose
}

TEST_F(SkeletonTest, LoopCompletesEveryCycleEvenInOneLongStep) {
  skeleton->SetAnimation(0, "idle", true);
  skeleton->Advance(3.5f);
  EXPECT_EQ(completed.size(), 3u);
  EXPECT_FALSE(skeleton->IsComplete());
}

TEST_F(SkeletonTest, QueuedAnimationFollowsTheCurrentOne) {
  skeleton->SetAnimation(0, "open", false);
  skeleton->AddAnimation(0, "idle", true);
  skeleton->Advance(0.6f);
  EXPECT_EQ(completed, std::vector<std::string>{"open"});
  EXPECT_EQ(skeleton->CurrentAnimation(), "idle");
  EXPECT_NEAR(skeleton->TrackTime(), 0.1f, 1e-4);
}

TEST_F(SkeletonTest, OnlyTrackZeroReportsCompletion) {
  skeleton->SetAnimation(1, "open", false);
  skeleton->Advance(1);
  EXPECT_TRUE(completed.empty());
  EXPECT_TRUE(skeleton->IsComplete(1));
}

TEST_F(SkeletonTest, UnknownNameIsAnErrorAndKeepsWhatPlays) {
  skeleton->SetAnimation(0, "idle", true);
  EXPECT_FALSE(skeleton->SetAnimation(0, "fly", true));
  EXPECT_FALSE(skeleton->AddAnimation(0, "fly", true));
  EXPECT_EQ(skeleton->CurrentAnimation(), "idle");
  EXPECT_EQ(t.log().Count("no animation named \"fly\""), 2);
}

TEST_F(SkeletonTest, ListenerMayRestartOrClearTheTrack) {
  int restarts = 0;
  skeleton->AddCompleteListener([&](const std::string& n) {
    if (n == "open" && restarts++ == 0) skeleton->SetAnimation(0, "open", false);
    else skeleton->ClearTrack(0);
  });
  skeleton->SetAnimation(0, "open", false);
  skeleton->Advance(2);
  EXPECT_EQ(completed, (std::vector<std::string>{"open", "open"}));
  EXPECT_EQ(skeleton->CurrentAnimation(), "");
}

TEST_F(SkeletonTest, FramesFollowTheCycleAndTheLastOneStaysWhenItEnds) {
  skeleton->spriteName = "still";
  skeleton->DefineAnimation("wave", 1.0f, {"wave_0", "wave_1", "wave_2", "wave_3"});
  ASSERT_TRUE(skeleton->SetAnimation(0, "wave", true));
  EXPECT_EQ(skeleton->spriteName, "wave_0");
  std::vector<std::string> seen;
  for (int i = 0; i < 8; ++i) {
    skeleton->Advance(0.25f);
    seen.push_back(skeleton->spriteName);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"wave_1", "wave_2", "wave_3", "wave_0", "wave_1", "wave_2", "wave_3",
                                            "wave_0"}));
  ASSERT_TRUE(skeleton->SetAnimation(0, "wave", false));
  skeleton->Advance(1.5f);
  EXPECT_EQ(skeleton->spriteName, "wave_3");
  // An animation without frames leaves the picture as it is.
  ASSERT_TRUE(skeleton->SetAnimation(0, "idle", true));
  skeleton->Advance(0.5f);
  EXPECT_EQ(skeleton->spriteName, "wave_3");
}

TEST_F(SkeletonTest, RunsOnFrameTime) {
  skeleton->SetAnimation(0, "open", false);
  t.RunFor(0.6);
  EXPECT_EQ(completed.size(), 1u);
}

TEST(ParticleTest, StartSizeSetBeforePlayingIsTheSizeOfItsParticles) {
  TestApp t;
  auto* e = Object::Create("fx")->AddComponent<ParticleEmitter>();
  e->startSize = 0.7f;
  e->burstCount = 5;
  e->Play();
  ASSERT_EQ(e->particleCount(), 5);
  for (auto& p : e->particles()) EXPECT_EQ(p.size, 0.7f);
  e->startSize = 0.1f;  // later changes are for the next play
  e->Simulate(0.01f);
  for (auto& p : e->particles()) EXPECT_EQ(p.size, 0.7f);
}

TEST(ParticleTest, EmitsForItsDurationThenDiesOut) {
  TestApp t;
  auto* e = Object::Create("fx")->AddComponent<ParticleEmitter>();
  e->duration = 0.5f;
  e->emissionRate = 100;
  e->startLifetime = 0.3f;
  e->Play();
  for (int i = 0; i < 25; ++i) e->Simulate(0.02f);
  EXPECT_FALSE(e->isPlaying());
  EXPECT_NEAR(e->particleCount(), 30, 3);  // the last 0.3 s of emission, 100 a second, still alive
  for (int i = 0; i < 20; ++i) e->Simulate(0.02f);
  EXPECT_EQ(e->particleCount(), 0);
  EXPECT_FALSE(e->IsAlive());
}

TEST(ParticleTest, NeverExceedsItsCapAndStopCanClear) {
  TestApp t;
  auto* e = Object::Create("fx")->AddComponent<ParticleEmitter>();
  e->loop = true;
  e->maxParticles = 40;
  e->emissionRate = 10000;
  e->startLifetime = 10;
  e->Play();
  for (int i = 0; i < 10; ++i) e->Simulate(0.1f);
  EXPECT_EQ(e->particleCount(), 40);
  EXPECT_TRUE(e->isPlaying());
  e->Stop(true);
  EXPECT_EQ(e->particleCount(), 0);
}

TEST(MeshTest, TrianglesNamingMissingVerticesAreNotCounted) {
  TestApp t;
  auto* m = Object::Create("mesh")->AddComponent<MeshRenderer>();
  m->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  m->triangles = {0, 1, 2, 0, 1, 3, 2, -1, 0, 1, 2};  // a good one, two bad ones, a dangling pair
  EXPECT_EQ(m->ValidTriangleCount(), 1);
}

}  // namespace
}  // namespace engine::test
