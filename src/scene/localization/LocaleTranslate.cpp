#include "src/scene/localization/LocaleTranslate.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "src/scene/LocaleManager.h"

namespace scene {

void LocaleTranslate::Start() {
  textMesh = GetComponent<engine::TextMesh>();
  engine::Ref<LocaleTranslate> self(this);
  token_ = LocaleManager::OnLocaleChange().Subscribe([self] {
    if (self) self->SetLocaleChange("");
  });
  SetLocaleChange("");
}

void LocaleTranslate::OnDestroy() {
  if (token_ && engine::App::TryCurrent()) LocaleManager::OnLocaleChange().Unsubscribe(token_);
  token_ = 0;
}

void LocaleTranslate::SetLocaleChange(const std::string& localeString) {
  engine::TextMesh* text = textMesh.get();
  if (!text) return;
  text->text = LocaleManager::GetString(localeString.empty() ? text->gameObject()->name() : localeString);
  LocaleManager::SetFont(text);
}

}  // namespace scene
