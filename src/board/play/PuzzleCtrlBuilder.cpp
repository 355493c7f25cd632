#include "src/board/play/PuzzleCtrlBuilder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "src/board/core/Coordinate.h"
#include "src/board/view/ViewTemplates.h"
#include "src/board/view/WaterSurface.h"

namespace board {

namespace {

using engine::Object;
using engine::Vec3;

Object* Child(Object* parent, const std::string& name, Vec3 at) {
  Object* o = Object::Create(name, parent);
  o->transform().SetLocalPosition(at);
  return o;
}

// The pieces around the board (gauge, banners, water, curtain) are interface pictures.
constexpr const char* kHudCollection = "ui";

// The mascot's pictures: one per frame of each of its animations, named after it.
constexpr const char* kMascotCollection = "mascot";

std::vector<std::string> Frames(const std::string& animation, int count) {
  std::vector<std::string> frames;
  for (int i = 0; i < count; ++i) frames.push_back(animation + "_" + std::to_string(i));
  return frames;
}

engine::SpriteRenderer* Sprite(Object* o, const std::string& name) {
  auto* s = o->AddComponent<engine::SpriteRenderer>();
  s->SetSprite(kHudCollection, name);
  return s;
}

engine::ParticleEmitter* Particle(Object* o) {
  auto* p = o->AddComponent<engine::ParticleEmitter>();
  p->loop = false;
  return p;
}

PuzzleMission* MakeMission(Object* parent, int index) {
  Object* root = Child(parent, "mission" + std::to_string(index), {-2.25f + 1.5f * static_cast<float>(index), 5.55f, -1});
  auto* slot = root->AddComponent<PuzzleMission>();
  Object* text = Child(root, "count", {0.6f, -0.4f, -1});
  auto* mesh = text->AddComponent<engine::TextMesh>();
  mesh->font = "Sans Bold";
  mesh->size = 0.45f;
  slot->missionText = mesh;
  slot->check = Sprite(Child(root, "check", {0.6f, -0.4f, -1}), "icon_check");
  slot->starParticle = Particle(Child(root, "star", {0, 0, -2}));
  return slot;
}

PuzzleProgress* BuildProgress(Object* parent) {
  Object* root = Child(parent, "scoreProgress", {-3.25f, 6.65f, -1});
  auto* gauge = root->AddComponent<PuzzleProgress>();
  Object* mask = Child(root, "progressMask", {0, 0, -0.1f});
  Sprite(mask, "score_gauge");
  gauge->progressMask = mask;
  for (size_t i = 0; i < 3; ++i) {
    Object* pivot = Child(root, "starRoot" + std::to_string(i), {0, 0, -0.2f});
    gauge->starRoots[i] = pivot;
    gauge->stars[i] = Sprite(Child(pivot, "star", {-1.0f, 0, 0}), "score_star");
    Object* carrier = Child(root, "starEffectRoot" + std::to_string(i), {0, -8, -20});
    gauge->starEffectRoots[i] = carrier;
    gauge->starEffects[i] = Sprite(Child(carrier, "starEffect", {0, 0, 0}), "score_star_on");
    gauge->starEffectParticle[i] = Sprite(Child(carrier, "starBurst", {0, -8, -4}), "score_star_burst");
    gauge->starParticle[i] = Particle(Child(pivot, "sparkle", {-1.0f, 0, -1}));
  }
  return gauge;
}

}  // namespace

PuzzleMission* PuzzleCtrlBuilder::BuildMission(engine::Object* parent, int index) { return MakeMission(parent, index); }

PuzzleCtrl* PuzzleCtrlBuilder::Build(engine::Object* parent) {
  Object* root = Object::Create("PuzzleCtrl", parent);
  // The board first, so that the controller finds it when it wakes.
  Object* board = Child(root, "grid", {0, 0, 0});
  auto* grid = board->AddComponent<BlockGrid>();
  auto* ctrl = root->AddComponent<PuzzleCtrl>();
  ctrl->grid = grid;

  for (int i = 0; i < PuzzleCtrl::kMissionSlots; ++i) ctrl->missions[static_cast<size_t>(i)] = MakeMission(root, i);
  ctrl->scoreProgress = BuildProgress(root);

  Object* water = Child(root, "water", {0, 0, -20});
  WaterSurface::Attach(water, kHudCollection, [board = engine::Ref<BlockGrid>(grid)](int32_t x, int32_t y) {
    BlockGrid* g = board.get();
    return g && g->layers.Contains(x, y) && g->layers.At(x, y).get() != nullptr;
  });
  ctrl->water = water;
  ctrl->waterParticle = Particle(Child(water, "splash", {0, 0, -1}));

  Object* blast = Child(root, "jewelBlast", {0, 0, -30});
  Sprite(blast, "img_jewelblast");
  ctrl->jewelBlast = blast;
  ctrl->blastParticle = Particle(Child(blast, "particle", {0, 0, -1}));

  ctrl->comboMessage = Sprite(Child(root, "comboMessage", {0, 0, -30}), "img_nice");
  Object* shuffling = Child(root, "shuffling", {0, 0, -30});
  Sprite(shuffling, "img_shuffle");
  ctrl->shuffling = shuffling;

  Object* joy = Child(root, "joy", {3.25f, 6.45f, -1});
  auto* skeleton = joy->AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSprite(kMascotCollection, "ani_joy_default_0");
  skeleton->DefineAnimation("ani_joy_default", 1.0f, Frames("ani_joy_default", 4));
  skeleton->DefineAnimation("ani_joy_clear", 1.5f, Frames("ani_joy_clear", 6));
  ctrl->joyAnimator = skeleton;
  // The player reports each completed cycle; the controller wants the cycles of one
  // animation counted since it began.
  skeleton->AddCompleteListener(
      [owner = engine::Ref<PuzzleCtrl>(ctrl), loops = std::make_shared<std::pair<std::string, int32_t>>()](
          const std::string& name) {
        loops->second = loops->first == name ? loops->second + 1 : 1;
        loops->first = name;
        if (PuzzleCtrl* c = owner.get()) c->OnCompleteJoyAnimator(name, 0, loops->second);
      });

  Object* outline = Child(root, "boundboard", {0, 0, 0.5f});
  ctrl->boundboard = outline->AddComponent<DashBound>();

  Object* remain = Child(root, "remainCount", {0, 7.0f, -1});
  auto* remainText = remain->AddComponent<engine::TextMesh>();
  remainText->font = "Sans Bold";
  remainText->size = 0.9f;
  ctrl->remainCountObj = remain;

  Object* curtain = Child(root, "curtain", {0, 0, -40});
  Sprite(curtain, "curtain");
  curtain->SetActive(false);
  ctrl->curtain = curtain;
  return ctrl;
}

}  // namespace board
