// The per-type singleton base: made on first use, replaced by a later one, set up once
// per type, finalised per object, and empty for good once its instance is gone.
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/testing/TestApp.h"
#include "src/scene/PersistentSingleton.h"

namespace scene {
namespace {

struct Counts {
  int initialized = 0;
  int finalized = 0;
};
Counts counts;

class Probe final : public PersistentSingleton<Probe> {
 protected:
  void OnInitialize() override { ++counts.initialized; }
  void OnFinalize() override { ++counts.finalized; }
};

class SceneProbe final : public PersistentSingleton<SceneProbe> {
 public:
  SceneProbe() { keepAcrossSceneLoads = false; }
};

class PersistentSingletonTest : public ::testing::Test {
 protected:
  PersistentSingletonTest() { Reset(); }
  ~PersistentSingletonTest() override { Reset(); }
  static void Reset() {
    Probe::ResetForTesting();
    SceneProbe::ResetForTesting();
    counts = {};
  }
  engine::test::TestApp t;
};

TEST_F(PersistentSingletonTest, FirstUseMakesOneObjectNamedAfterTheTypeAndSetsTheTypeUpOnce) {
  EXPECT_FALSE(Probe::IsInstanced());
  Probe* made = Probe::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "Probe");
  EXPECT_EQ(Probe::Instance(), made);
  EXPECT_TRUE(Probe::IsInstanced());
  EXPECT_TRUE(Probe::IsInitialized());
  EXPECT_EQ(counts.initialized, 1);
}

TEST_F(PersistentSingletonTest, AComponentAlreadyInTheSceneIsTaken) {
  Probe* placed = engine::Object::Create("Placed")->AddComponent<Probe>();
  EXPECT_EQ(Probe::Instance(), placed);
  EXPECT_EQ(engine::Object::Find("Probe"), nullptr) << "nothing new made";
}

TEST_F(PersistentSingletonTest, ALaterComponentReplacesTheInstanceWhichIsFinalisedOnce) {
  ASSERT_NE(Probe::Instance(), nullptr);
  Probe* second = engine::Object::Create("Second")->AddComponent<Probe>();
  EXPECT_EQ(Probe::Instance(), second);
  EXPECT_EQ(counts.finalized, 1) << "the older one first";
  t.RunFrames(2);
  EXPECT_EQ(engine::Object::Find("Probe"), nullptr) << "the older object went";
  EXPECT_EQ(counts.finalized, 1) << "not again when it is destroyed";
  EXPECT_EQ(counts.initialized, 1) << "set-up is per type";
}

TEST_F(PersistentSingletonTest, OnceTheInstanceIsDestroyedNoneIsMadeAgain) {
  Probe* made = Probe::Instance();
  engine::Object::DestroyImmediate(made->gameObject());
  EXPECT_EQ(counts.finalized, 1);
  EXPECT_FALSE(Probe::IsInstanced());
  EXPECT_EQ(Probe::Instance(), nullptr);
  EXPECT_EQ(engine::Object::Find("Probe"), nullptr);
}

TEST_F(PersistentSingletonTest, TheKeepFlagDecidesWhetherASceneLoadTakesTheObject) {
  Probe::Instance();
  SceneProbe::Instance();
  t.app().world().DestroySceneObjects();
  EXPECT_TRUE(Probe::IsInstanced()) << "kept by default";
  EXPECT_FALSE(SceneProbe::IsInstanced());
  EXPECT_EQ(SceneProbe::Instance(), nullptr);
}

}  // namespace
}  // namespace scene
