#include "src/game/scenes/popups/PopupParts.h"

#include <algorithm>
#include <utility>

#include "engine/input/BoxCollider.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererBounds.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenFactories.h"
#include "src/board/play/PuzzleCtrlBuilder.h"
#include "src/foundation/ext/StringFormat.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/ScreenBuilder.h"
#include "src/scene/ButtonTween.h"
#include "src/scene/LocaleManager.h"

namespace game {

namespace {
// Larger than the screen at any aspect the game runs at.
constexpr engine::Vec2 kCover{40, 40};
// Where the members that stand apart are placed, one beside the other.
constexpr float kFirstApartX = 2000;
constexpr float kApartSpacing = 50;
constexpr engine::Vec2 kCloseCrossSize{0.9f, 0.9f};
constexpr engine::Vec2 kClosePictureHit{1.1f, 1.1f};

// What a fitted caption's size was meant to be, so a shorter text in another language gets it back.
struct CaptionSize : engine::Component {
  float size = 0;
};
}  // namespace

engine::Object* PopupParts::BuildMember(const std::string& name, engine::Object* popups, const Look& look) {
  if (look.standsApart) {
    engine::Object* member = engine::Object::Create(name, popups);
    AddCameraAndCurtain(member);
    return member;
  }
  engine::Object* member = ScreenBuilder::BuildMember(name, popups);
  if (engine::Transform* cam = member->transform().Find("cam"))
    if (auto* camera = cam->gameObject()->GetComponent<engine::Camera>()) {
      camera->clearColor = false;
      cam->gameObject()->tag = "Untagged";
    }
  // The curtain swallows the taps meant for the screen below; the dim beside it darkens
  // that screen while the popup's curtain is wanted.
  if (engine::Transform* curtain = member->transform().Find("curtain"))
    curtain->gameObject()->GetComponent<engine::BoxCollider>()->size = {kCover.x, kCover.y, 0.2f};
  Backdrop(member, kDim, {0, 0, -5})->gameObject()->SetActive(false);
  return member;
}

void PopupParts::AddCameraAndCurtain(engine::Object* member) {
  // Every camera sees the whole world, so each such popup stands apart from the screens and
  // from the other popups: a ray through its camera meets only its own colliders.
  static int placed = 0;
  member->transform().SetPosition({kFirstApartX + kApartSpacing * static_cast<float>(placed++ % 64), 0, 0});
  engine::Object* camObj = engine::Object::Create("cam", member);
  camObj->transform().SetLocalPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographicSize = 8;
  cam->clearColor = false;  // the screen below stays in sight under the backdrop
  engine::Object* curtain = engine::Object::Create("curtain", member);
  curtain->transform().SetLocalPosition({0, 0, -9});
  curtain->AddComponent<engine::BoxCollider>()->size = {kCover.x, kCover.y, 0.2f};
  curtain->SetActive(false);
}

engine::Object* PopupParts::Dim(engine::Object* parent) {
  engine::Object* dim = Backdrop(parent, "Dim", {0, 0, 0})->gameObject();
  dim->AddComponent<engine::BoxCollider>()->size = {kCover.x, kCover.y, 0.2f};
  return dim;
}

engine::SpriteRenderer* PopupParts::Backdrop(engine::Object* parent, const std::string& name, engine::Vec3 at) {
  engine::SpriteRenderer* backdrop = Picture(parent, name, "curtain", at);
  backdrop->size = kCover;
  return backdrop;
}

engine::SpriteRenderer* PopupParts::Panel(engine::Object* parent, const std::string& name, engine::Vec3 at,
                                          engine::Vec2 size, const std::string& sprite, const Look& look) {
  engine::Object* o = engine::Object::Create(name, parent);
  o->transform().SetLocalPosition(at);
  auto* panel = o->AddComponent<engine::SpriteRenderer>();
  panel->SetSprite(sprite == "panel" || sprite == "button" ? kCollection : look.collection, sprite);
  panel->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
  panel->size = size;
  return panel;
}

engine::SpriteRenderer* PopupParts::Picture(engine::Object* parent, const std::string& name, const std::string& sprite,
                                            engine::Vec3 at, float scale, const Look& look) {
  engine::Object* o = engine::Object::Create(name, parent);
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalScale({scale, scale, 1});
  auto* picture = o->AddComponent<engine::SpriteRenderer>();
  picture->SetSprite(look.collection, sprite);
  return picture;
}

engine::TextMesh* PopupParts::Label(engine::Object* parent, const std::string& name, engine::Vec3 at, float size,
                                    const Look& look) {
  engine::TextMesh* text = ScreenBuilder::Label(name, {0, 0, 0}, size, ScreenBuilder::LabelLook(), parent);
  text->transform().SetLocalPosition(at);
  text->wrapWidth = look.wrap;
  if (look.fontAtOnce) scene::LocaleManager::SetFont(text);
  return text;
}

engine::ParticleEmitter* PopupParts::Burst(engine::Object* parent, const std::string& name, engine::Vec3 at,
                                          const std::string& sprite, int count, float speed, float size) {
  engine::Object* o = engine::Object::Create(name, parent);
  o->transform().SetLocalPosition(at);
  auto* p = o->AddComponent<engine::ParticleEmitter>();
  p->collection = kCollection;
  p->spriteName = sprite;
  p->burstCount = count;
  p->emissionRate = 0;
  p->duration = 0.1f;
  p->startSpeed = speed;
  p->startLifetime = 0.7f;
  p->startSize = size;
  p->gravity = {0, -2, 0};
  return p;
}

engine::UIItem* PopupParts::MakeTappable(engine::Object* o, engine::Vec2 hit, std::function<void()> onClick) {
  o->AddComponent<engine::BoxCollider>()->size = {hit.x, hit.y, 0.2f};
  auto* item = o->AddComponent<engine::UIItem>();
  o->AddComponent<scene::ButtonTween>()->tweenDuration = 0.3f;
  if (onClick) item->OnClick.Add(std::move(onClick));
  return item;
}

engine::UIItem* PopupParts::Button(engine::Object* parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                                   std::function<void()> onClick, const std::string& sprite, const Look& look) {
  engine::Object* o = Panel(parent, name, at, size, sprite, look)->gameObject();
  engine::UIItem* item = MakeTappable(o, size, std::move(onClick));
  Label(o, "Label", {0, look.captionRise, -0.1f}, size.y * kCaptionShare, look);
  return item;
}

engine::UIItem* PopupParts::CloseButton(engine::Object* parent, engine::Vec3 at, std::function<void()> onClick,
                                        const std::string& name, const Look& look) {
  if (look.closeSprite)
    return MakeTappable(Picture(parent, name, look.closeSprite, at, 1, look)->gameObject(), kClosePictureHit,
                        std::move(onClick));
  engine::UIItem* button = Button(parent, name, at, kCloseCrossSize, std::move(onClick), "button", look);
  if (engine::TextMesh* caption = Caption(button)) caption->text = std::string(1, 'X');
  return button;
}

engine::TextMesh* PopupParts::Caption(engine::UIItem* button) {
  if (!button) return nullptr;
  engine::Transform* label = button->transform().Find("Label");
  return label ? label->gameObject()->GetComponent<engine::TextMesh>() : nullptr;
}

engine::TextMesh* PopupParts::TextAt(const engine::Component* root, const std::string& path) {
  engine::Transform* t = root ? root->transform().Find(path) : nullptr;
  if (!t) return nullptr;
  if (auto* text = t->gameObject()->GetComponent<engine::TextMesh>()) return text;
  return Caption(t->gameObject()->GetComponent<engine::UIItem>());
}

void PopupParts::SetText(engine::TextMesh* text, const std::string& value) {
  if (!text) return;
  // The language's look is chosen from the outlined label look, not from the last one given.
  text->SetSharedMaterial(ScreenBuilder::LabelLook());
  scene::LocaleManager::SetFont(text);
  text->text = value;
  FitCaption(text);
}

void PopupParts::FitCaption(engine::TextMesh* text) {
  // A button's caption keeps the size the button gave it unless the words run past the
  // button's edges; then it shrinks until they fit (longer words in some languages).
  engine::Object* face = text ? text->gameObject()->parent() : nullptr;
  auto* box = face && text->gameObject()->name() == "Label" && face->GetComponent<engine::UIItem>()
                  ? face->GetComponent<engine::BoxCollider>()
                  : nullptr;
  if (!box) return;
  // The size the caption had before its first fitting is the one it returns to.
  auto* design = text->gameObject()->GetComponent<CaptionSize>();
  if (!design) {
    design = text->gameObject()->AddComponent<CaptionSize>();
    design->size = text->size;
  }
  text->size = design->size;
  text->wrapWidth = 0;  // one line (or the text's own breaks); the popup's wrap is wider than any button
  const float room = box->size.x * 0.9f, width = engine::MeasureText(*text).x;
  if (width > room) text->size *= room / width;
}

void PopupParts::PlayClick() { SvcModule::TLSound::TLSoundHelper::Play(kClick); }

PopupParts::MissionSlots PopupParts::BuildMissions(engine::Object* root) {
  MissionSlots slots;
  for (size_t i = 0; i < slots.size(); ++i) {
    board::PuzzleMission* slot = board::PuzzleCtrlBuilder::BuildMission(root, static_cast<int>(i));
    slot->transform().SetLocalPosition({-3.0f + 2.0f * static_cast<float>(i), 0, -0.1f});
    // The play scene's counts stand on a dark screen; on a white panel they need the outline.
    if (engine::TextMesh* count = slot->missionText.get()) count->SetSharedMaterial(ScreenBuilder::LabelLook());
    slots[i] = slot;
  }
  return slots;
}

int PopupParts::FillMissions(const MissionSlots& slots, engine::Object* root, const Data::LevelData* level, bool isClear,
                             float shift) {
  const auto* missions = level && level->missionInfo ? &*level->missionInfo : nullptr;
  const int count = missions ? static_cast<int>(std::min(missions->size(), slots.size())) : 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    board::PuzzleMission* slot = slots[i].get();
    if (!slot) continue;
    const bool used = static_cast<int>(i) < count;
    slot->gameObject()->SetActive(used);
    if (used) slot->Init((*missions)[i], isClear);
  }
  if (root) {
    engine::Vec3 at = root->transform().localPosition();
    at.x = 4.0f - static_cast<float>(count) + shift;
    root->transform().SetLocalPosition(at);
  }
  return count;
}

engine::Routine PopupParts::CoSlide(engine::Ref<engine::Object> bg) {
  SvcModule::TLSound::TLSoundHelper::Play("ribbonpop");
  if (engine::Object* o = bg.get()) {
    o->transform().SetLocalPosition({-15, 0, 0});
    engine::tween::DOLocalMove(o->transform(), {0, 0, 0}, 0.5).SetEase(engine::tween::Ease::OutBack).SetTarget(o);
  }
  co_await engine::WaitSeconds(1.5);
  if (engine::Object* o = bg.get())
    engine::tween::DOLocalMove(o->transform(), {15, 0, 0}, 0.2).SetEase(engine::tween::Ease::InBack).SetTarget(o);
  co_await engine::WaitSeconds(0.3);
}

std::string PopupParts::LevelTitle(const Data::LevelData* level) {
  return scene::LocaleManager::GetString("m_level") + " " + std::to_string(level ? level->stage + 1 : 0);
}

std::string PopupParts::Text(const std::string& key, const std::string& value) {
  return SvcModule::Utility::StringFormat::Format(scene::LocaleManager::GetString(key), {value});
}

std::string PopupParts::Grouped(int64_t count) {
  if (count == 0) return "0";
  const bool negative = count < 0;
  // The magnitude in unsigned arithmetic, which holds the most negative count too.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
  std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

}  // namespace game
