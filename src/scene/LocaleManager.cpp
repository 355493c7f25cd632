#include "src/scene/LocaleManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "src/foundation/core/Debugger.h"

namespace scene {

void LocaleManager::SetLocaleSprite(engine::SpriteRenderer* sprite, const std::string& name) {
  if (!sprite) {
    SvcPlatform::Diagnostics::Debugger::LogError("LocaleManager.SetLocaleSprite : no sprite for " + name);
    return;
  }
  const std::string language = engine::Prefs::GetString("SET_LANGUAGE", "EN");
  if (language == "EN") sprite->SetSprite(name);
  else if (language == "JP") sprite->SetSprite(name + "_jp");
  else if (language == "KR") sprite->SetSprite(name + "_kr");
}

}  // namespace scene
