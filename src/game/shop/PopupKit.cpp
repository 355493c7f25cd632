#include "src/game/shop/PopupKit.h"

#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/ScreenBuilder.h"
#include "src/scene/ButtonTween.h"
#include "src/scene/LocaleManager.h"

namespace game::shop {

namespace {
// Larger than the screen at any aspect the game runs at.
constexpr engine::Vec2 kDimSize{40, 40};
constexpr float kFirstPopupX = 2000;
constexpr float kPopupSpacing = 50;
}  // namespace

engine::Object* PopupKit::BuildMember(const std::string& name, engine::Object* popups) {
  engine::Object* member = engine::Object::Create(name, popups);
  AddCameraAndCurtain(member);
  return member;
}

void PopupKit::AddCameraAndCurtain(engine::Object* member) {
  // Every camera sees the whole world, so each popup stands apart from the screens and
  // from the other popups: a ray through its camera meets only its own colliders.
  static int placed = 0;
  member->transform().SetPosition({kFirstPopupX + kPopupSpacing * static_cast<float>(placed++ % 64), 0, 0});
  engine::Object* camObj = engine::Object::Create("cam", member);
  camObj->transform().SetLocalPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographicSize = 8;
  cam->clearColor = false;  // the screen below stays in sight under the backdrop
  engine::Object* curtain = engine::Object::Create("curtain", member);
  curtain->transform().SetLocalPosition({0, 0, -9});
  curtain->AddComponent<engine::BoxCollider>()->size = {kDimSize.x, kDimSize.y, 0.2f};
  curtain->SetActive(false);
}

engine::Object* PopupKit::Dim(engine::Object* parent) {
  engine::Object* dim = engine::Object::Create("Dim", parent);
  dim->transform().SetLocalPosition({0, 0, 0});
  auto* sprite = dim->AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite("ui", "curtain");
  sprite->size = kDimSize;
  dim->AddComponent<engine::BoxCollider>()->size = {kDimSize.x, kDimSize.y, 0.2f};
  return dim;
}

engine::SpriteRenderer* PopupKit::Panel(engine::Object* parent, const std::string& name, engine::Vec3 at,
                                        engine::Vec2 size, const std::string& sprite) {
  engine::Object* o = engine::Object::Create(name, parent);
  o->transform().SetLocalPosition(at);
  auto* face = o->AddComponent<engine::SpriteRenderer>();
  // The interface kit's own panel and button; every other face is the shop's.
  face->SetSprite(sprite == "panel" || sprite == "button" ? "ui" : kCollection, sprite);
  face->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
  face->size = size;
  return face;
}

engine::SpriteRenderer* PopupKit::Picture(engine::Object* parent, const std::string& name, const std::string& sprite,
                                          engine::Vec3 at, float scale, const std::string& collection) {
  engine::Object* o = engine::Object::Create(name, parent);
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalScale({scale, scale, 1});
  auto* face = o->AddComponent<engine::SpriteRenderer>();
  face->SetSprite(collection, sprite);
  return face;
}

engine::TextMesh* PopupKit::Label(engine::Object* parent, const std::string& name, engine::Vec3 at, float size) {
  engine::TextMesh* text = ScreenBuilder::Label(name, {0, 0, 0}, size, ScreenBuilder::LabelLook(), parent);
  text->transform().SetLocalPosition(at);
  scene::LocaleManager::SetFont(text);
  return text;
}

engine::UIItem* PopupKit::Button(engine::Object* parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                                 std::function<void()> onClick, engine::TextMesh** label, const std::string& face) {
  engine::SpriteRenderer* sprite = Panel(parent, name, at, size, face);
  engine::Object* o = sprite->gameObject();
  o->AddComponent<engine::BoxCollider>()->size = {size.x, size.y, 0.2f};
  auto* item = o->AddComponent<engine::UIItem>();
  o->AddComponent<scene::ButtonTween>()->tweenDuration = 0.3f;
  if (onClick) item->OnClick.Add(std::move(onClick));
  engine::TextMesh* text = Label(o, "Label", {0, 0.02f, -0.1f}, size.y * 0.42f);
  if (label) *label = text;
  return item;
}

engine::UIItem* PopupKit::CloseButton(engine::Object* parent, engine::Vec3 at, std::function<void()> onClick) {
  engine::Object* o = Picture(parent, "CloseButton", "btn_close", at)->gameObject();
  o->AddComponent<engine::BoxCollider>()->size = {1.1f, 1.1f, 0.2f};
  auto* item = o->AddComponent<engine::UIItem>();
  o->AddComponent<scene::ButtonTween>()->tweenDuration = 0.3f;
  if (onClick) item->OnClick.Add(std::move(onClick));
  return item;
}

std::string PopupKit::CoinText(int count) {
  if (count == 0) return "0";
  std::string digits = std::to_string(count < 0 ? -static_cast<long long>(count) : count);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return count < 0 ? "-" + out : out;
}

std::string PopupKit::Format(std::string format, std::initializer_list<std::string> args) {
  int index = 0;
  for (const std::string& arg : args) {
    const std::string mark = "{" + std::to_string(index++) + "}";
    for (size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + arg.size()))
      format.replace(at, mark.size(), arg);
  }
  return format;
}

void PopupKit::PlayClick() { SvcModule::TLSound::TLSoundHelper::Play(kClick); }

}  // namespace game::shop
