#include "src/board/view/ViewTemplates.h"

#include <vector>

#include "engine/app/LoadPhases.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/UIItem.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Templates.h"
#include "src/board/view/BlockHandler.h"
#include "src/board/view/BlockScoreHandler.h"
#include "src/board/view/BonusTimeHandler.h"
#include "src/board/view/BroochHandler.h"
#include "src/board/view/ChameleonHandler.h"
#include "src/board/view/DirectionHandler.h"
#include "src/board/view/DustPoolHandler.h"
#include "src/board/view/LayerHandler.h"
#include "src/board/view/LayerSkeletonHandler.h"
#include "src/board/view/LayerUpperHandler.h"
#include "src/board/view/MirrorPoolHandler.h"
#include "src/board/view/MissionIconHandler.h"
#include "src/board/view/PotionHandler.h"
#include "src/board/view/PouchPoolHandler.h"
#include "src/board/view/SilvercupHandler.h"
#include "src/board/view/SinkerArrowIconHandler.h"
#include "src/board/view/SpecialGlowHandler.h"
#include "src/board/view/TimebombTextHandler.h"

namespace board {

namespace {

using engine::Object;
using engine::Vec3;

engine::SpriteRenderer* AddSprite(Object* o, const std::string& name) {
  auto* s = o->AddComponent<engine::SpriteRenderer>();
  s->SetSprite(ViewTemplates::kCollection, name);
  return s;
}

// A child object drawing one sprite, at a local place and uniform scale.
Object* SpriteChild(Object* parent, const std::string& objectName, const std::string& sprite, Vec3 at,
                    float scale) {
  Object* o = Object::Create(objectName, parent);
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalScale({scale, scale, scale});
  AddSprite(o, sprite);
  return o;
}

Object* BuildBlock(Object* parent) {
  Object* root = Object::Create("Block", parent);
  engine::SpriteRenderer* sprite = AddSprite(root, "block_gray");
  auto* collider = root->AddComponent<engine::BoxCollider>();
  collider->size = {1, 1, 0.1f};
  auto* item = root->AddComponent<engine::UIItem>();
  auto* view = root->AddComponent<BlockHandler>();
  view->sprite = sprite;
  view->blockRenderer = sprite;
  view->touchCollider = collider;
  engine::Ref<BlockHandler> ref(view);
  item->OnDownUIItem.Add([ref](engine::UIItem* i) {
    if (BlockHandler* b = ref.get()) b->TouchDownBlock(i);
  });
  item->OnUpUIItem.Add([ref](engine::UIItem* i) {
    if (BlockHandler* b = ref.get()) b->TouchUpBlock(i);
  });
  item->OnClickUIItem.Add([ref](engine::UIItem* i) {
    if (BlockHandler* b = ref.get()) b->TouchBlock(i);
  });
  return root;
}

Object* BuildBlockScore(Object* parent) {
  Object* root = Object::Create("BlockScore", parent);
  auto* text = root->AddComponent<engine::TextMesh>();
  text->font = "Sans Bold";
  text->size = 0.45f;
  root->AddComponent<BlockScoreHandler>()->text = text;
  return root;
}

Object* BuildBonusTime(Object* parent) {
  Object* root = Object::Create("BonusTime", parent);
  auto* particle = root->AddComponent<engine::ParticleEmitter>();
  particle->loop = true;
  particle->duration = 1.5f;
  particle->startSize = 0.2f;
  particle->startSpeed = 0.6f;
  particle->emissionRate = 40;
  particle->gravity = {0, 0, 0};
  particle->startColor = {1, 0.85f, 0.3f, 1};
  root->AddComponent<BonusTimeHandler>()->particle = particle;
  return root;
}

Object* BuildTimebombText(Object* parent) {
  Object* root = Object::Create("TimebombText", parent);
  Object* label = Object::Create("text", root);
  label->transform().SetLocalPosition({0, -0.08f, 0});
  auto* text = label->AddComponent<engine::TextMesh>();
  text->font = "Sans Bold";
  text->size = 0.34f;
  text->SetColor(engine::Color::black());
  root->AddComponent<TimebombTextHandler>()->text = text;
  return root;
}

Object* BuildBrooch(Object* parent) {
  Object* root = Object::Create("Brooch", parent);
  auto* brooch = root->AddComponent<BroochHandler>();
  // Gem slots in colour order: red, yellow, green, blue (and pink for the larger brooch).
  const char* letters[] = {"r", "y", "g", "b", "p"};
  const Vec3 three[] = {{-0.2f, 0.2f, 0}, {0.2f, 0.2f, 0}, {-0.2f, -0.2f, 0}, {0.2f, -0.2f, 0}};
  const Vec3 four[] = {{-0.22f, 0.22f, 0}, {0.22f, 0.22f, 0}, {-0.22f, -0.22f, 0}, {0.22f, -0.22f, 0}, {0, 0, 0}};
  for (int i = 0; i < 4; ++i)
    brooch->brooch3.emplace_back(SpriteChild(root, "gem3_" + std::string(letters[i]),
                                             "brooch_gem_" + std::string(letters[i]), three[i], 0.35f));
  for (int i = 0; i < 5; ++i)
    brooch->brooch4.emplace_back(SpriteChild(root, "gem4_" + std::string(letters[i]),
                                             "brooch_gem_" + std::string(letters[i]), four[i], 0.3f));
  for (auto& gem : brooch->brooch3) gem->SetActive(false);
  for (auto& gem : brooch->brooch4) gem->SetActive(false);
  return root;
}

Object* BuildSilvercup(Object* parent) {
  Object* root = Object::Create("Silvercup", parent);
  auto* cups = root->AddComponent<SilvercupHandler>();
  // Ten cups on the tray, which spans the crystal's cell and the three beside and above it:
  // five to a row, filled from the lower left.
  for (int i = 0; i < 10; ++i) {
    const float x = 0.5f + static_cast<float>((i % 5) - 2) * 0.28f;
    const float y = i < 5 ? 0.28f : 0.72f;
    cups->cups.emplace_back(SpriteChild(root, "cup" + std::to_string(i), "silvercup", {x, y, 0}, 0.3f));
  }
  return root;
}

Object* BuildSpecialGlow(Object* parent) {
  Object* root = Object::Create("SpecialGlow", parent);
  root->transform().SetLocalScale({1.3f, 1.3f, 1.3f});
  AddSprite(root, "glow");
  auto* particle = root->AddComponent<engine::ParticleEmitter>();
  particle->loop = true;
  particle->playOnAwake = true;
  particle->startSize = 0.12f;
  particle->startSpeed = 0.8f;
  particle->emissionRate = 12;
  particle->gravity = {0, 0, 0};
  particle->startColor = {1, 0.95f, 0.6f, 1};
  root->AddComponent<SpecialGlowHandler>()->particle = particle;
  return root;
}

Object* BuildChameleon(Object* parent) {
  Object* root = Object::Create("Chameleon", parent);
  AddSprite(root, "chameleon");
  root->AddComponent<ChameleonHandler>();
  return root;
}

Object* BuildPotion(Object* parent) {
  Object* root = Object::Create("Potion", parent);
  auto* bubbles = root->AddComponent<engine::ParticleEmitter>();
  bubbles->loop = true;
  bubbles->playOnAwake = true;
  bubbles->startSize = 0.06f;
  bubbles->startSpeed = 0.25f;
  bubbles->startLifetime = 0.8f;
  bubbles->emissionRate = 3;
  bubbles->gravity = {0, 0.4f, 0};
  bubbles->startColor = {1, 1, 1, 0.7f};
  root->AddComponent<PotionHandler>();
  return root;
}

Object* BuildLayer(Object* parent) {
  Object* root = Object::Create("Layer", parent);
  AddSprite(root, "cell_a");
  root->AddComponent<LayerHandler>();
  return root;
}

Object* BuildLayerUpper(Object* parent) {
  Object* root = Object::Create("LayerUpper", parent);
  root->AddComponent<LayerUpperHandler>()->sprite = AddSprite(root, "");
  return root;
}

Object* BuildLayerSkeleton(Object* parent) {
  Object* root = Object::Create("LayerSkeleton", parent);
  root->AddComponent<LayerSkeletonHandler>();
  return root;
}

Object* BuildSinkerArrowIcon(Object* parent) {
  Object* root = Object::Create("SinkerArrowIcon", parent);
  auto* arrows = root->AddComponent<SinkerArrowIconHandler>();
  Object* up = SpriteChild(root, "up", "arrow_up", {0, SinkerArrowIconHandler::kUpY, 0}, 0.5f);
  Object* down = SpriteChild(root, "down", "arrow_down", {0, SinkerArrowIconHandler::kDownY, 0}, 0.5f);
  up->SetActive(false);
  down->SetActive(false);
  arrows->up = up->GetComponent<engine::SpriteRenderer>();
  arrows->down = down->GetComponent<engine::SpriteRenderer>();
  return root;
}

Object* BuildDirection(Object* parent) {
  Object* root = Object::Create("Direction", parent);
  auto* direction = root->AddComponent<DirectionHandler>();
  Object* up = SpriteChild(root, "up", "direction_up", {0, 0, 0}, 0.6f);
  Object* down = SpriteChild(root, "down", "direction_down", {0, 0, 0}, 0.6f);
  up->SetActive(false);
  down->SetActive(false);
  direction->up = up;
  direction->down = down;
  return root;
}

Object* BuildMissionIcon(Object* parent) {
  Object* root = Object::Create("MissionIcon", parent);
  root->AddComponent<MissionIconHandler>()->sprite = AddSprite(root, "");
  return root;
}

// The pooled animations: a stand-in skeleton drawing one picture, with the named
// animations the players use.
engine::SkeletonAnimation* AddSkeleton(Object* o, const std::string& sprite,
                                       const std::vector<std::pair<std::string, float>>& animations) {
  auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSprite(ViewTemplates::kCollection, sprite);
  for (const auto& [name, seconds] : animations) skeleton->DefineAnimation(name, seconds);
  return skeleton;
}

Object* BuildPouchPool(Object* parent) {
  Object* root = Object::Create("PouchPool", parent);
  auto* player = root->AddComponent<PouchPoolHandler>();
  player->animator = AddSkeleton(root, "pouch", {{"ani_pouch_d", 1.0f}, {"ani_pouch_open", 0.933f}});
  return root;
}

Object* BuildMirrorPool(Object* parent) {
  Object* root = Object::Create("MirrorPool", parent);
  auto* player = root->AddComponent<MirrorPoolHandler>();
  player->mouse = AddSkeleton(root, "mirror_on",
                              {{"mirror_default_on", 0.5f}, {"mirror_default_off", 0.5f},
                               {"mirror_on", 0.333f}, {"mirror_off", 0.333f}});
  return root;
}

Object* BuildDustPool(Object* parent) {
  Object* root = Object::Create("DustPool", parent);
  auto* player = root->AddComponent<DustPoolHandler>();
  player->dust = AddSkeleton(root, "dustman", {{"dustball_d", 1.0f}, {"dustball_jump", 0.833f}});
  return root;
}

}  // namespace

void ViewTemplates::Register() {
  using engine::Templates;
  Templates::Register("widgets/Block", BuildBlock);
  Templates::Register("widgets/BlockScore", BuildBlockScore);
  Templates::Register("widgets/BonusTime", BuildBonusTime);
  Templates::Register("widgets/TimebombText", BuildTimebombText);
  Templates::Register("widgets/Brooch", BuildBrooch);
  Templates::Register("widgets/Silvercup", BuildSilvercup);
  Templates::Register("widgets/SpecialGlow", BuildSpecialGlow);
  Templates::Register("widgets/Chameleon", BuildChameleon);
  Templates::Register("widgets/Potion", BuildPotion);
  Templates::Register("widgets/Layer", BuildLayer);
  Templates::Register("widgets/LayerUpper", BuildLayerUpper);
  Templates::Register("widgets/LayerSkeleton", BuildLayerSkeleton);
  Templates::Register("widgets/SinkerArrowIcon", BuildSinkerArrowIcon);
  Templates::Register("widgets/Direction", BuildDirection);
  Templates::Register("widgets/MissionIcon", BuildMissionIcon);
  Templates::Register("pool/PouchPool", BuildPouchPool);
  Templates::Register("pool/MirrorPool", BuildMirrorPool);
  Templates::Register("pool/DustPool", BuildDustPool);
}

int ViewTemplates::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { Register(); });
}

}  // namespace board
