#include "src/game/duel/MatchPuzzleCtrlBuilder.h"

#include <string>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "src/board/view/WaterSurface.h"

namespace game {

namespace {

using engine::Object;
using engine::Vec3;

// The pieces around the board are interface pictures.
constexpr const char* kHudCollection = "ui";

Object* Child(Object* parent, const std::string& name, Vec3 at) {
  Object* o = Object::Create(name, parent);
  o->transform().SetLocalPosition(at);
  return o;
}

engine::SpriteRenderer* Sprite(Object* o, const std::string& name) {
  auto* s = o->AddComponent<engine::SpriteRenderer>();
  s->SetSprite(kHudCollection, name);
  return s;
}

}  // namespace

MatchPuzzleCtrl* MatchPuzzleCtrlBuilder::Build(Object* parent) {
  Object* root = Object::Create("MatchPuzzleCtrl", parent);
  // The board first, so that the controller finds it when it wakes.
  Object* board = Child(root, "grid", {0, 0, 0});
  auto* grid = board->AddComponent<board::BlockGrid>();
  auto* ctrl = root->AddComponent<MatchPuzzleCtrl>();
  ctrl->grid = grid;

  Object* water = Child(root, "water", {0, 0, -20});
  board::WaterSurface::Attach(water, kHudCollection, [board = engine::Ref<board::BlockGrid>(grid)](int32_t x, int32_t y) {
    board::BlockGrid* g = board.get();
    return g && g->layers.Contains(x, y) && g->layers.At(x, y).get() != nullptr;
  });
  water->SetActive(false);
  ctrl->water = water;
  auto* splash = Child(water, "splash", {0, 0, -1})->AddComponent<engine::ParticleEmitter>();
  splash->loop = false;
  ctrl->waterParticle = splash;

  Object* blast = Child(root, "jewelBlast", {0, 0, -30});
  Sprite(blast, "img_jewelblast");
  ctrl->jewelBlast = blast;

  ctrl->comboMessage = Sprite(Child(root, "comboMessage", {0, 0, -30}), "img_nice");
  Object* shuffling = Child(root, "shuffling", {0, 0, -30});
  Sprite(shuffling, "img_shuffle");
  ctrl->shuffling = shuffling;

  Object* outline = Child(root, "boundboard", {0, 0, 0.5f});
  ctrl->boundboard = outline->AddComponent<board::DashBound>();

  Object* curtain = Child(root, "curtain", {0, 0, -40});
  Sprite(curtain, "curtain");
  curtain->SetActive(false);
  ctrl->curtain = curtain;
  return ctrl;
}

}  // namespace game
