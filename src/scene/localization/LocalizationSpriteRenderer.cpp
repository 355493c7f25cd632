#include "src/scene/localization/LocalizationSpriteRenderer.h"

#include "engine/core/Object.h"
#include "src/scene/localization/LocalizationHelper.h"

namespace scene {

void LocalizationSpriteRenderer::Awake() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (spriteKey.empty() && spriteRenderer) spriteKey = spriteRenderer->spriteName;
}

void LocalizationSpriteRenderer::OnEnable() {
  ReloadSprite();
  LocalizationHelper::AddListener(this);
}

void LocalizationSpriteRenderer::OnDisable() {
  if (LocalizationHelper::HasManager()) LocalizationHelper::RemoveListener(this);
}

void LocalizationSpriteRenderer::OnChangeLanguage(engine::SystemLanguage, engine::SystemLanguage) { ReloadSprite(); }

void LocalizationSpriteRenderer::ReloadSprite() {
  engine::SpriteRenderer* renderer = spriteRenderer.get();
  auto sprite = LocalizationHelper::GetSprite(spriteKey);
  if (!renderer || !sprite) return;
  if (renderer->collection == sprite->collection && renderer->spriteName == sprite->name) return;
  renderer->SetSprite(sprite->collection, sprite->name);
}

}  // namespace scene
