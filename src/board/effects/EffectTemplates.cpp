#include "src/board/effects/EffectTemplates.h"

#include <string>
#include <vector>

#include "engine/app/LoadPhases.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Templates.h"
#include "src/board/effects/BombCrashPoolHandler.h"
#include "src/board/effects/BroochCrashHandler.h"
#include "src/board/effects/CageCrashHandler.h"
#include "src/board/effects/ColorStoneSlabCrashHandler.h"
#include "src/board/effects/ComposesCrashHandler.h"
#include "src/board/effects/CubeBallCrashHandler.h"
#include "src/board/effects/CubeCrashPoolHandler.h"
#include "src/board/effects/DrillCrashHandler.h"
#include "src/board/effects/IceCrashHandler.h"
#include "src/board/effects/JamCrashHandler.h"
#include "src/board/effects/JamCreateHandler.h"
#include "src/board/effects/MagicBallCrashHandler.h"
#include "src/board/effects/MatchAnimationHandler.h"
#include "src/board/effects/MevilFingerHandler.h"
#include "src/board/effects/NormalCrashHandler.h"
#include "src/board/effects/RocketCrashHandler.h"
#include "src/board/effects/ShellCrashHandler.h"
#include "src/board/effects/StoneSlabCrashHandler.h"
#include "src/board/effects/TimeBombCrashHandler.h"
#include "src/board/effects/TimeBombOverHandler.h"
#include "src/board/effects/TrapPoolHandler.h"
#include "src/board/effects/TreasureChestCrashHandler.h"
#include "src/board/effects/WaterCrashHandler.h"
#include "src/board/effects/WoodCrashHandler.h"

namespace board {

namespace {

using engine::Color;
using engine::Object;
using engine::ParticleEmitter;
using engine::Vec3;

Color Hex(const char* text) {
  Color c;
  Color::FromHex(text, c);
  return c;
}

// The jewels' own colours, in colour order (blue, red, pink, yellow, green, orange).
const std::vector<Color>& JewelTints() {
  static const std::vector<Color> tints{Hex("#4d95ff"), Hex("#ff4d47"), Hex("#d070ff"),
                                        Hex("#ffd84a"), Hex("#45d877"), Hex("#ff9838")};
  return tints;
}

struct BurstLook {
  const char* sprite;
  Color color;
  int count = 12;
  float speed = 2.5f;
  float size = 0.2f;
  float lifetime = 0.6f;
  Vec3 gravity{0, -4, 0};
};

// A one-shot burst on its own child, so several can share one effect.
ParticleEmitter* AddBurst(Object* parent, const std::string& name, const BurstLook& look) {
  Object* o = Object::Create(name, parent);
  auto* p = o->AddComponent<ParticleEmitter>();
  p->collection = EffectTemplates::kCollection;
  p->spriteName = look.sprite;
  p->startColor = look.color;
  p->burstCount = look.count;
  p->emissionRate = 0;
  p->duration = 0.1f;
  p->startSpeed = look.speed;
  p->startSize = look.size;
  p->startLifetime = look.lifetime;
  p->gravity = look.gravity;
  return p;
}

template <class T>
T* Root(Object*& root, const char* name, Object* parent) {
  root = Object::Create(name, parent);
  return root->AddComponent<T>();
}

// The effects that are one burst.
template <class T>
Object* BuildPlainBurst(Object* parent, const char* name, const BurstLook& look) {
  Object* root = nullptr;
  T* player = Root<T>(root, name, parent);
  player->particle = AddBurst(root, "particle", look);
  return root;
}

template <class T>
Object* BuildTinted(Object* parent, const char* name, const char* shard) {
  Object* root = nullptr;
  T* player = Root<T>(root, name, parent);
  player->materials = JewelTints();
  player->particle = AddBurst(root, "particle", {"fx_spark", Color::white(), 10, 2.0f, 0.3f, 0.55f, {0, 0, 0}});
  player->particleSub = AddBurst(root, "particleSub", {shard, Color::white(), 16, 3.2f, 0.26f, 0.8f, {0, -6, 0}});
  return root;
}

Object* BuildTimeBombCrash(Object* parent) {
  Object* root = nullptr;
  auto* player = Root<TimeBombCrashHandler>(root, "TimeBombCrash", parent);
  int i = 0;
  for (const Color& c : JewelTints())
    player->particles.emplace_back(
        AddBurst(root, "particle" + std::to_string(++i), {"fx_shard", c, 16, 3.2f, 0.22f, 0.6f, {0, -6, 0}}));
  return root;
}

Object* BuildStoneSlabCrash(Object* parent) {
  Object* root = nullptr;
  auto* player = Root<StoneSlabCrashHandler>(root, "StoneSlabCrash", parent);
  // The last layer breaks into the most pieces; thicker slabs only chip.
  for (int life = 0; life < 6; ++life) {
    const float shade = 0.55f + 0.07f * static_cast<float>(life);
    player->particles.emplace_back(AddBurst(root, "life" + std::to_string(life),
                                            {"fx_chip", Color(shade, shade + 0.02f, shade + 0.06f), life == 0 ? 16 : 8,
                                             2.6f, 0.18f, 0.6f, {0, -7, 0}}));
  }
  return root;
}

Object* BuildRocketCrash(Object* parent) {
  Object* root = nullptr;
  auto* player = Root<RocketCrashHandler>(root, "RocketCrash", parent);
  auto trail = [root](const char* name, Color c) {
    ParticleEmitter* p = AddBurst(root, name, {"fx_glow", c, 0, 0.3f, RocketCrashHandler::kStartSize, 0.35f, {0, 0, 0}});
    p->emissionRate = 90;
    p->duration = 1.0f;
    return p;
  };
  player->particle_col = trail("particle_col", Hex("#fff6c0ff"));
  player->particle_row = trail("particle_row", Hex("#fff6c0ff"));
  player->particle_item_col = trail("particle_item_col", Hex("#9feaffff"));
  player->particle_item_row = trail("particle_item_row", Hex("#9feaffff"));
  return root;
}

Object* BuildWoodCrash(Object* parent) {
  Object* root = nullptr;
  auto* player = Root<WoodCrashHandler>(root, "WoodCrash", parent);
  player->crack = AddBurst(root, "crack", {"fx_chip", Hex("#b9773b"), 6, 1.8f, 0.14f, 0.5f, {0, -6, 0}});
  player->death = AddBurst(root, "death", {"fx_chip", Hex("#b9773b"), 18, 3.0f, 0.2f, 0.7f, {0, -7, 0}});
  return root;
}

engine::SkeletonAnimation* AddSkeleton(Object* o, const char* collection, const char* sprite, Vec3 size,
                                       const std::vector<std::pair<const char*, float>>& animations) {
  auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSprite(collection, sprite);
  skeleton->size = {size.x, size.y};
  for (const auto& [name, seconds] : animations) skeleton->DefineAnimation(name, seconds);
  return skeleton;
}

Object* BuildDrillCrash(Object* parent) {
  Object* root = nullptr;
  auto* player = Root<DrillCrashHandler>(root, "DrillCrash", parent);
  Object* hammer = Object::Create("hammer", root);
  hammer->transform().SetLocalPosition({0.25f, 0.35f, 0});
  player->animator = AddSkeleton(hammer, EffectTemplates::kCollection, "fx_hammer", {1.1f, 1.1f, 1},
                                 {{DrillCrashHandler::kSwing, 0.667f}});
  hammer->SetActive(false);
  return root;
}

Object* BuildCubeBallCrash(Object* parent) {
  Object* root = nullptr;
  auto* player = Root<CubeBallCrashHandler>(root, "CubeBallCrash", parent);
  player->particle = AddBurst(root, "particle", {"fx_ball", Hex("#bff3ffff"), 5, 0.8f, 0.7f, 0.6f, {0, 0, 0}});
  return root;
}

Object* BuildSpriteEffect(Object* parent, const char* name, const char* sprite, bool onChild, Vec3 size) {
  Object* root = Object::Create(name, parent);
  Object* holder = onChild ? Object::Create("sprite", root) : root;
  auto* s = holder->AddComponent<engine::SpriteRenderer>();
  s->SetSprite(EffectTemplates::kCollection, sprite);
  s->size = {size.x, size.y};
  s->SetColor({1, 1, 1, 0});
  return root;
}

Object* BuildJamCreate(Object* parent) {
  Object* root = BuildSpriteEffect(parent, "JamCreate", "fx_jam", false, {1, 1, 1});
  root->AddComponent<JamCreateHandler>()->sprite = root->GetComponent<engine::SpriteRenderer>();
  return root;
}

Object* BuildMevilFinger(Object* parent) {
  // The marker sits on a child so its press (a scale tween) leaves the placed scale alone.
  Object* root = BuildSpriteEffect(parent, "MevilFinger", "mevilFinger", true, {1.4f, 1.4f, 1});
  root->AddComponent<MevilFingerHandler>()->sprite = root->transform().GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
  return root;
}

Object* BuildMatchAnimation(Object* parent) {
  Object* root = nullptr;
  auto* player = Root<MatchAnimationHandler>(root, "MatchAnimation", parent);
  Object* flash = Object::Create("flash", root);
  player->matchAnimator = AddSkeleton(flash, EffectTemplates::kCollection, "fx_ring", {1, 1, 1},
                                      {{MatchAnimationHandler::kFlash, 0.25f}});
  flash->SetActive(false);
  player->matchParticle = AddBurst(root, "particle", {"fx_spark", Hex("#fff2b0ff"), 10, 2.2f, 0.2f, 0.3f, {0, 0, 0}});
  return root;
}

Object* BuildBombCrashPool(Object* parent) {
  Object* root = nullptr;
  auto* player = Root<BombCrashPoolHandler>(root, "BombCrashPool", parent);
  player->animator = AddSkeleton(root, EffectTemplates::kCollection, "fx_blast", {1.6f, 1.6f, 1}, {{"tntbomb", 0.84f}});
  return root;
}

Object* BuildCubeCrashPool(Object* parent) {
  Object* root = nullptr;
  auto* player = Root<CubeCrashPoolHandler>(root, "CubeCrashPool", parent);
  // One unit long from the cube along local y: the spawner's scale makes it reach the target.
  Object* beam = Object::Create("beam", root);
  beam->transform().SetLocalPosition({0, 0.5f, 0});
  player->animator = AddSkeleton(beam, EffectTemplates::kCollection, "fx_beam", {0.3f, 1, 1}, {{"electric", 0.84f}});
  return root;
}

Object* BuildTrapPool(Object* parent) {
  Object* root = nullptr;
  auto* player = Root<TrapPoolHandler>(root, "TrapPool", parent);
  player->trapAni = AddSkeleton(root, "board", "trap02", {1, 1, 1},
                                {{"ani_trap_open", 0.167f}, {"ani_trap_close", 0.167f}});
  return root;
}

}  // namespace

void EffectTemplates::Register() {
  using engine::Templates;
  Templates::Register("widgets/NormalCrash", [](Object* p) {
    return BuildTinted<NormalCrashHandler>(p, "NormalCrash", "fx_shard");
  });
  Templates::Register("widgets/ColorStoneSlabCrash", [](Object* p) {
    return BuildTinted<ColorStoneSlabCrashHandler>(p, "ColorStoneSlabCrash", "fx_chip");
  });
  Templates::Register("widgets/TimeBombCrash", BuildTimeBombCrash);
  Templates::Register("widgets/StoneSlabCrash", BuildStoneSlabCrash);
  Templates::Register("widgets/BroochCrash", [](Object* p) {
    return BuildPlainBurst<BroochCrashHandler>(p, "BroochCrash", {"fx_spark", Hex("#ffc636ff"), 16, 2.6f, 0.24f, 0.6f, {0, -2, 0}});
  });
  Templates::Register("widgets/CageCrash", [](Object* p) {
    return BuildPlainBurst<CageCrashHandler>(p, "CageCrash", {"fx_chip", Hex("#8a93a6ff"), 12, 2.8f, 0.2f, 0.6f, {0, -8, 0}});
  });
  Templates::Register("widgets/MagicBallCrash", [](Object* p) {
    return BuildPlainBurst<MagicBallCrashHandler>(p, "MagicBallCrash", {"fx_glow", Hex("#e58cffff"), 14, 2.2f, 0.35f, 0.55f, {0, 0, 0}});
  });
  Templates::Register("widgets/IceCrash", [](Object* p) {
    return BuildPlainBurst<IceCrashHandler>(p, "IceCrash", {"fx_shard", Hex("#c4ecffff"), 16, 3.0f, 0.22f, 0.6f, {0, -7, 0}});
  });
  Templates::Register("widgets/ShellCrash", [](Object* p) {
    return BuildPlainBurst<ShellCrashHandler>(p, "ShellCrash", {"fx_chip", Hex("#f3d9c0ff"), 12, 2.6f, 0.2f, 0.6f, {0, -7, 0}});
  });
  Templates::Register("widgets/TreasureChestCrash", [](Object* p) {
    return BuildPlainBurst<TreasureChestCrashHandler>(p, "TreasureChestCrash", {"fx_spark", Hex("#ffd23fff"), 20, 3.0f, 0.26f, 0.7f, {0, -3, 0}});
  });
  Templates::Register("widgets/WaterCrash", [](Object* p) {
    return BuildPlainBurst<WaterCrashHandler>(p, "WaterCrash", {"fx_drop", Hex("#8fd0ffff"), 14, 2.4f, 0.18f, 0.6f, {0, -8, 0}});
  });
  Templates::Register("widgets/JamCrash", [](Object* p) {
    return BuildPlainBurst<JamCrashHandler>(p, "JamCrash", {"fx_drop", Hex("#e0487aff"), 12, 2.2f, 0.2f, 0.6f, {0, -6, 0}});
  });
  Templates::Register("widgets/TimeBombOver", [](Object* p) {
    return BuildPlainBurst<TimeBombOverHandler>(p, "TimeBombOver", {"fx_smoke", Hex("#ff5a3cc0"), 10, 1.2f, 0.7f, 0.9f, {0, 0.5f, 0}});
  });
  Templates::Register("widgets/ComposesCrash", [](Object* p) {
    return BuildPlainBurst<ComposesCrashHandler>(p, "ComposesCrash", {"fx_spark", Hex("#fff6c0ff"), 14, 2.4f, 0.24f, 0.5f, {0, 0, 0}});
  });
  Templates::Register("widgets/RocketCrash", BuildRocketCrash);
  Templates::Register("widgets/WoodCrash", BuildWoodCrash);
  Templates::Register("widgets/DrillCrash", BuildDrillCrash);
  Templates::Register("widgets/CubeBallCrash", BuildCubeBallCrash);
  Templates::Register("widgets/JamCreate", BuildJamCreate);
  Templates::Register("widgets/MevilFinger", BuildMevilFinger);
  Templates::Register("widgets/MatchAnimation", BuildMatchAnimation);
  Templates::Register("pool/BombCrashPool", BuildBombCrashPool);
  Templates::Register("pool/CubeCrashPool", BuildCubeCrashPool);
  Templates::Register("pool/TrapPool", BuildTrapPool);
}

int EffectTemplates::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { Register(); });
}

}  // namespace board
