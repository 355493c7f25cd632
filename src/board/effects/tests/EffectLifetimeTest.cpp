/*
 * Checks the whole life of the board's effects, from the spawn to the last trace. A table gives
 * for each spawner the expected name, scale, life, pool and sound, and a single test walks every
 * row along the clock. Further tests cover templates that are missing or wrong, registration at
 * start-up, an effect destroyed early, and a full board of effects that has to leave nothing
 * behind. Pooled effects are followed through InUse, the others through WidgetEffectsLeft.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/LoadPhases.h"
#include "engine/resources/Templates.h"
#include "src/board/effects/BlockAnimation.h"
#include "src/board/effects/tests/EffectTestKit.h"
#include "src/foundation/pool/PoolManager.h"

namespace board::test {
namespace {

using engine::Vec3;

// Three different values with fractions, so a swapped axis or a rounded position shows up.
constexpr Vec3 kAt{1.5f, -2.0f, -3.25f};

// One spawner and what it should do. `soundAt` matters only when `sound` is set; 0 means the clip
// is heard in the spawn call itself.
struct SpawnCase {
  const char* label;
  std::function<void()> spawn;
  const char* objectName;
  float scaleOfCell;  // the placed scale as a multiple of the cell width...
  float fixedScale;   // ...or this, when above 0
  double lifetime;    // seconds until the effect is gone
  const char* pool;   // nullptr: a widget effect
  const char* sound;  // nullptr: silent
  double soundAt;     // seconds after the start
};

// Called from within a row's lambda, so the piece is made while the test runs and not when the
// table is built.
engine::Object* Piece() { return engine::Object::Create("piece"); }

// The table is built when the suite is set up, before any fixture exists. That is why each spawn
// is a lambda, called later by the test body.
std::vector<SpawnCase> Cases() {
  using BA = BlockAnimation;
  return {
      {"NormalCrash", [] { BA::NormalCrash(kAt, BlockColor::GREEN); }, "normalCrush", 0.85f, 0, 1.5, nullptr, nullptr, 0},
      {"TimeBombCrash", [] { BA::TimeBombCrash(kAt, BlockColor::ORANGE); }, "timeBombCrush", 0.85f, 0, 1.5, nullptr, nullptr, 0},
      {"BroochCrash", [] { BA::BroochCrash(kAt, true); }, "broochCrush", 0.85f, 0, 1.5, nullptr, "brooch", 0},
      {"CageCrash", [] { BA::CageCrash(kAt); }, "cageCrush", 0.85f, 0, 1.5, nullptr, "cage", 0},
      {"ColorStoneSlabCrash", [] { BA::ColorStoneSlabCrash(kAt, BlockColor::BLUE); }, "colorStoneSlabCrash", 0.85f, 0,
       1.5, nullptr, "stoneslab", 0},
      {"StoneSlabCrash", [] { BA::StoneSlabCrash(kAt, 1); }, "stoneSlabCrash", 0.85f, 0, 1.5, nullptr, "stoneslab", 0},
      {"RocketCrash", [] { BA::RocketCrash({2, 3}, kAt, BlockItem::COLROW, false); }, "rocketCrash", 0.85f, 0, 1.5,
       nullptr, "firerocket", 0},
      {"DrillCrash", [] { BA::DrillCrash(kAt); }, "drillCrash", 0.85f, 0, 1.167, nullptr, "item_hammer", 0.667},
      {"MagicBallCrash", [] { BA::MagicBallCrash(kAt); }, "magicBallCrash", 0.85f, 0, 1.5, nullptr, "magicball", 0},
      {"ShellCrash", [] { BA::ShellCrash(kAt, "shell"); }, "shellCrash", 0.85f, 0, 1.5, nullptr, "shell", 0},
      {"WaterCrash", [] { BA::WaterCrash(kAt); }, "waterCrash", 0.85f, 0, 1.5, nullptr, nullptr, 0},
      {"TreasureChestCrash", [] { BA::TreasureChestCrash(kAt, "treasurechest"); }, "treasureChestCrash", 0.85f, 0, 1.5,
       nullptr, "treasurechest", 0},
      {"IceCrash", [] { BA::IceCrash(kAt); }, "iceCrash", 0.85f, 0, 1.5, nullptr, "ice_destroy", 0},
      {"WoodCrush", [] { BA::WoodCrush(kAt); }, "woodCrush", 0.85f, 0, 1.2, nullptr, nullptr, 0},
      {"TimeBombOver", [] { BA::TimeBombOver(kAt); }, "timeBombOver", 0.85f, 0, 1.0, nullptr, nullptr, 0},
      {"BonusTime", [] { BA::BonusTime(kAt, {3, 4, -3}); }, "bonusTime", 0.85f, 0, 1.5, nullptr, nullptr, 0},
      {"JamCrash", [] { BA::JamCrash(kAt); }, "jamCrash", 1, 0, 1.5, nullptr, nullptr, 0},
      {"JamCreate", [] { BA::JamCreate(kAt); }, "jamCreate", 1, 0, 0.5, nullptr, nullptr, 0},
      {"MevilTouch", [] { BA::MevilTouch(kAt); }, "mevilFinger", 0, 1, 0.7, nullptr, nullptr, 0},
      {"BombCrash", [] { BA::BombCrash(kAt, BlockItem::COLROW); }, "bombCrashCrush", 0.85f, 0, 0.84, "BombCrashPool",
       "tnt bomb", 0.64},
      {"TrapChange", [] { BA::TrapChange(kAt, Piece(), true); }, "trapChange", 0.86f, 0, 0.167, "TrapPool", nullptr, 0},
  };
}

class EffectLifetimeTest : public EffectTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(EffectLifetimeTest, PlacedSizedNamedThenGoneAfterItsTime) {
  const SpawnCase& c = GetParam();
  c.spawn();
  engine::Object* o = engine::Object::Find(c.objectName);
  ASSERT_NE(o, nullptr);
  const Vec3 at = o->transform().position();
  EXPECT_NEAR(at.x, kAt.x, 1e-4f);
  EXPECT_NEAR(at.y, kAt.y, 1e-4f);
  EXPECT_NEAR(at.z, kAt.z, 1e-4f);
  // Only MevilTouch uses the fixed scale. The other rows follow the cell: NormalCrash expects 0.85
  // * kSizeX, TrapChange 0.86 * kSizeX.
  const float scale = c.fixedScale > 0 ? c.fixedScale : c.scaleOfCell * kSizeX;
  EXPECT_NEAR(o->transform().localScale().x, scale, 1e-5f);
  EXPECT_NEAR(o->transform().localScale().z, scale, 1e-5f);

  double elapsed = 0;
  // A delayed sound is bracketed: silent two frames before its time, heard once a frame after. For
  // DrillCrash that is either side of 0.667 s.
  if (c.sound && c.soundAt > 0) {
    t().RunFor(c.soundAt - 2 * kFrame);
    EXPECT_EQ(Played(c.sound), 0) << "heard before its time";
    t().RunFor(3 * kFrame);
    EXPECT_EQ(Played(c.sound), 1);
    // The time already run, taken off below so that the life is still measured from the spawn.
    elapsed = c.soundAt + kFrame;
  } else if (c.sound) {
    EXPECT_EQ(Played(c.sound), 1);
  }

  // Whatever ran before, the clock now stops three frames short of the lifetime; for DrillCrash
  // that is 1.167 s less three frames. The next run ends three frames past it.
  t().RunFor(c.lifetime - 3 * kFrame - elapsed);
  if (c.pool) {
    EXPECT_EQ(InUse(c.pool), 1) << "returned early";
  } else {
    EXPECT_EQ(WidgetEffectsLeft(), 1) << "gone early";
  }
  t().RunFor(6 * kFrame);
  EXPECT_EQ(WidgetEffectsLeft(), 0);
  if (c.pool) {
    EXPECT_EQ(InUse(c.pool), 0);
  }
  // Holds for pooled effects too: once returned, their object must no longer be found under the
  // effect's name.
  EXPECT_EQ(engine::Object::Find(c.objectName), nullptr);
  if (c.sound) {
    // Counted again at the end, to catch a clip that starts a second time.
    EXPECT_EQ(Played(c.sound), 1);
  }
  EXPECT_EQ(Problems(), 0);
}

INSTANTIATE_TEST_SUITE_P(Spawners, EffectLifetimeTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- what the spawners do when their material is missing or wrong ----

TEST_F(EffectTest, MissingWidgetTemplateMakesNothingAndSaysWhich) {
  engine::Templates::Unregister("widgets/IceCrash");
  BlockAnimation::IceCrash(kAt);
  t().RunFrames(2);
  EXPECT_EQ(WidgetEffectsLeft(), 0);
  // The clip belongs to the effect, so without a template it must stay silent as well.
  EXPECT_EQ(Played("ice_destroy"), 0);
  EXPECT_TRUE(t().log().Contains("widgets/IceCrash"));
}

TEST_F(EffectTest, MissingPoolTemplateMakesNothing) {
  engine::Templates::Unregister("pool/TrapPool");
  engine::Object* trap = Piece();
  BlockAnimation::TrapChange(kAt, trap, true);
  t().RunFrames(2);
  EXPECT_EQ(InUseAll(), 0);
  // The trap's own routine hides the piece and shows it again. With no trap made, a hidden piece
  // would stay hidden, so it must not be touched.
  EXPECT_TRUE(trap->activeSelf());
  EXPECT_TRUE(t().log().Contains("TrapPool"));
}

TEST_F(EffectTest, PoolTemplateWithoutItsPlayerGoesStraightBack) {
  // A recycler, but not the blast's player.
  engine::Templates::Register("pool/BombCrashPool", [](engine::Object* parent) {
    engine::Object* o = engine::Object::Create("BombCrashPool", parent);
    o->AddComponent<TLRecycler>();
    return o;
  });
  BlockAnimation::BombCrash(kAt, BlockItem::BOMB);
  // The complaint is there as soon as the spawner returns; the frames below only let the object
  // get back to its pool.
  EXPECT_TRUE(t().log().Contains("BombCrashPool has no"));
  t().RunFrames(2);
  EXPECT_EQ(InUse("BombCrashPool"), 0);
}

TEST_F(EffectTest, StartUpRegistersTheTemplatesBeforeTheFirstScene) {
  // Removed first, so that finding them afterwards proves the start-up hook put them there.
  engine::Templates::Unregister("widgets/NormalCrash");
  engine::Templates::Unregister("pool/CubeCrashPool");
  const int id = EffectTemplates::RegisterStartup();
  engine::LoadPhases::Run(engine::LoadPhase::BeforeSceneLoad);
  // Takes the hook out again before the checks, so it does not stay registered when one of them
  // fails.
  engine::LoadPhases::Unregister(id);
  EXPECT_TRUE(engine::Templates::Exists("widgets/NormalCrash"));
  EXPECT_TRUE(engine::Templates::Exists("pool/CubeCrashPool"));
}

// ---- a turn with a big blast ----

TEST_F(EffectTest, BigBlastLeavesNoEffectAndNoPooledObjectInUse) {
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      const Vec3 at = Coordinate::PuzzleToWorld({x, y});
      // 1 + (x + y) % 6 stays within 1 to 6, so every cell gets a real colour and a burst.
      BlockAnimation::NormalCrash(at, static_cast<BlockColor>(1 + (x + y) % 6));
      if ((x + y) % 4 == 0) BlockAnimation::BombCrash(at, (x % 2) ? BlockItem::BIGBOMB : BlockItem::BOMB);
      // Delays run from 0 to 0.8 s, so the last beam ends at 0.8 + 0.84 = 1.64 s, inside the 2.0 s
      // run below.
      if (y == 4) BlockAnimation::CubeCrash({0, 0, -3.5f}, at, 0.1f * static_cast<float>(x));
      if (x == 4) BlockAnimation::RocketCrash({x, y}, at, BlockItem::BIGCOLROW, false);
      if (x == y) BlockAnimation::TrapChange(at, Piece(), (x % 2) == 0);
    }
  // The 81 jewel bursts alone would not pass this; nine rockets and nine cube balls come on top.
  EXPECT_GT(WidgetEffectsLeft(), 81);
  // 21 bombs, nine beams and nine traps make 39 pooled objects in use.
  EXPECT_GT(InUseAll(), 20);
  // Counted while the wave is at its height, so it includes every object the pools had to create.
  const size_t pooled = SvcModule::TLPool::PoolManager::Instance()->GetTargets(std::nullopt).size();

  // A second wave once the first has gone reuses the pooled objects.
  t().RunFor(2.0);
  EXPECT_EQ(WidgetEffectsLeft(), 0);
  EXPECT_EQ(InUseAll(), 0);
  // Five bombs need fewer objects than the 21 of the first wave, so the total may not grow.
  for (int i = 0; i < 5; ++i) BlockAnimation::BombCrash({0, 0, -3}, BlockItem::BOMB);
  EXPECT_EQ(SvcModule::TLPool::PoolManager::Instance()->GetTargets(std::nullopt).size(), pooled);
  t().RunFor(1.0);
  EXPECT_EQ(InUseAll(), 0);
  EXPECT_EQ(Problems(), 0);
}

TEST_F(EffectTest, EffectDestroyedEarlyEndsQuietly) {
  BlockAnimation::NormalCrash(kAt, BlockColor::RED);
  BlockAnimation::BombCrash(kAt, BlockItem::BOMB);
  t().RunFor(0.2);
  engine::Object::Destroy(engine::Object::Find("normalCrush"));
  // Long enough for both effects to have ended by themselves. The destroyed burst must log
  // nothing, and the blast beside it must still find its way back to the pool.
  t().RunFor(2.0);
  EXPECT_EQ(WidgetEffectsLeft(), 0);
  EXPECT_EQ(InUseAll(), 0);
  EXPECT_EQ(Problems(), 0);
}

}  // namespace
}  // namespace board::test
