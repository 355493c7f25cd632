#include "src/scene/SpriteButton.h"

#include <iterator>

#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace scene {

void SpriteButton::Awake() {
  if (!sprite) sprite = GetComponent<engine::SpriteRenderer>();
}

int SpriteButton::SpriteIdByName(const std::string& collection, const std::string& name) {
  if (name.empty()) return -1;
  const engine::SpriteCollection* c = engine::SpriteLibrary::Current().Collection(collection);
  if (!c) return -1;
  auto it = c->sprites().find(name);
  return it == c->sprites().end() ? -1 : static_cast<int>(std::distance(c->sprites().begin(), it));
}

int SpriteButton::Lookup(const std::string& name) const {
  return sprite ? SpriteIdByName(sprite->collection, name) : -1;
}

void SpriteButton::SetButtonDownSprite(const std::string& name) {
  downName_ = name;
  downId_ = Lookup(name);
}

void SpriteButton::SetButtonUpSprite(const std::string& name) {
  upName_ = name;
  upId_ = Lookup(name);
}

void SpriteButton::SetButtonPressedSprite(const std::string& name) {
  pressedName_ = name;
  pressedId_ = Lookup(name);
}

void SpriteButton::SetSpriteName(const std::string& name) {
  if (sprite) sprite->SetSprite(name);
  SetButtonDownSprite(name);
  SetButtonUpSprite(name);
  SetButtonPressedSprite(name);
}

SpriteButton* SpriteButton::HitTest(const engine::Camera* camera, engine::Vec2 screenPosition) {
  if (!camera) return nullptr;
  auto hit = engine::Physics::Raycast(*camera, screenPosition);
  if (!hit || !hit->gameObject()) return nullptr;
  return hit->gameObject()->GetComponent<SpriteButton>();
}

std::vector<SpriteButton*> SpriteButton::HitTestAll(const engine::Camera* camera, engine::Vec2 screenPosition) {
  std::vector<SpriteButton*> out;
  if (!camera) return out;
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(*camera, screenPosition))
    if (engine::Object* o = hit.gameObject())
      if (auto* button = o->GetComponent<SpriteButton>()) out.push_back(button);
  return out;
}

}  // namespace scene
