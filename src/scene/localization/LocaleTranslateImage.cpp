#include "src/scene/localization/LocaleTranslateImage.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "src/scene/LocaleManager.h"

namespace scene {

void LocaleTranslateImage::Start() {
  sprite = GetComponent<engine::SpriteRenderer>();
  engine::Ref<LocaleTranslateImage> self(this);
  token_ = LocaleManager::OnLocaleChange().Subscribe([self] {
    if (self) self->SetLocaleChange();
  });
  SetLocaleChange();
}

void LocaleTranslateImage::OnDestroy() {
  if (token_ && engine::App::TryCurrent()) LocaleManager::OnLocaleChange().Unsubscribe(token_);
  token_ = 0;
}

void LocaleTranslateImage::SetLocaleChange() {
  engine::SpriteRenderer* s = sprite.get();
  if (!s) return;
  s->SetSprite(LocaleManager::GetLocaleSpriteName(gameObject()->name()));
}

}  // namespace scene
