#include "src/game/scenes/popups/PopupParts.h"

#include <algorithm>
#include <utility>

#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererBounds.h"
#include "engine/input/UIItem.h"
#include "src/board/play/PuzzleCtrlBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenFactories.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/ScreenBuilder.h"
#include "src/scene/ButtonTween.h"
#include "src/scene/LocaleManager.h"

namespace game {

namespace {
// What a fitted caption's size was meant to be, so a shorter text in another language gets it back.
struct CaptionSize : engine::Component {
  float size = 0;
};
}  // namespace

engine::Object* PopupParts::BuildMember(const std::string& name, engine::Object* popups) {
  engine::Object* member = ScreenBuilder::BuildMember(name, popups);
  if (engine::Transform* cam = member->transform().Find("cam"))
    if (auto* camera = cam->gameObject()->GetComponent<engine::Camera>()) {
      camera->clearColor = false;
      cam->gameObject()->tag = "Untagged";
    }
  // The curtain swallows the taps meant for the screen below; the dim beside it darkens
  // that screen while the popup's curtain is wanted.
  if (engine::Transform* curtain = member->transform().Find("curtain"))
    curtain->gameObject()->GetComponent<engine::BoxCollider>()->size = {40, 40, 0.2f};
  engine::SpriteRenderer* dim = Picture(member, kDim, "curtain", {0, 0, -5});
  dim->size = {40, 40};
  dim->gameObject()->SetActive(false);
  return member;
}

engine::SpriteRenderer* PopupParts::Panel(engine::Object* parent, const std::string& name, engine::Vec3 at,
                                          engine::Vec2 size, const std::string& sprite) {
  engine::Object* o = engine::Object::Create(name, parent);
  o->transform().SetLocalPosition(at);
  auto* panel = o->AddComponent<engine::SpriteRenderer>();
  panel->SetSprite(kCollection, sprite);
  panel->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
  panel->size = size;
  return panel;
}

engine::SpriteRenderer* PopupParts::Picture(engine::Object* parent, const std::string& name, const std::string& sprite,
                                            engine::Vec3 at, float scale) {
  engine::Object* o = engine::Object::Create(name, parent);
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalScale({scale, scale, 1});
  auto* picture = o->AddComponent<engine::SpriteRenderer>();
  picture->SetSprite(kCollection, sprite);
  return picture;
}

engine::TextMesh* PopupParts::Label(engine::Object* parent, const std::string& name, engine::Vec3 at, float size) {
  engine::TextMesh* text = ScreenBuilder::Label(name, {0, 0, 0}, size, ScreenBuilder::LabelLook(), parent);
  text->transform().SetLocalPosition(at);
  text->wrapWidth = kTextWidth;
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

engine::UIItem* PopupParts::Button(engine::Object* parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                                   std::function<void()> onClick, const std::string& sprite) {
  engine::SpriteRenderer* face = Panel(parent, name, at, size, sprite);
  engine::Object* o = face->gameObject();
  o->AddComponent<engine::BoxCollider>()->size = {size.x, size.y, 0.2f};
  auto* item = o->AddComponent<engine::UIItem>();
  o->AddComponent<scene::ButtonTween>()->tweenDuration = 0.3f;
  if (onClick) item->OnClick.Add(std::move(onClick));
  Label(o, "Label", {0, 0, -0.1f}, size.y * kCaptionShare);
  return item;
}

engine::UIItem* PopupParts::CloseButton(engine::Object* parent, engine::Vec3 at, std::function<void()> onClick,
                                        const std::string& name) {
  engine::UIItem* button = Button(parent, name, at, {0.9f, 0.9f}, std::move(onClick));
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
  std::string text = scene::LocaleManager::GetString(key);
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

std::string PopupParts::Grouped(int64_t count) {
  if (count == 0) return "0";
  const bool negative = count < 0;
  std::string digits = std::to_string(negative ? -count : count);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

}  // namespace game
