#include "src/platform/consent/CustomLocalizationManager.h"

#include "engine/resources/Resources.h"
#include "src/foundation/core/Debugger.h"

namespace platform {

void CustomLocalizationManager::Initialize() {
  auto text = engine::Resources::LoadText(kTableResource);
  SvcPlatform::Diagnostics::Debugger::Assert(text.has_value(), "CustomLocalizationManager.LoadResources textAsset is null");
  if (text) localizationString().LoadStringInfosFromJson(*text);
  BaseLocalizationManager::Initialize();
}

bool CustomLocalizationManager::TryGetEnglishString(const std::string& key, std::string& message) {
  return localizationString().TryGetString(engine::SystemLanguage::English, key, message);
}

}  // namespace platform
