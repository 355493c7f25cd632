#pragma once
#include "src/scene/localization/BaseLocalizationManager.h"

namespace scene {

// Holds texts and a language but never tells anyone of a change (nor unloads anything).
class LoadOnlyLocalizationManager : public BaseLocalizationManager {
 protected:
  void OnChangeLanguage(engine::SystemLanguage, engine::SystemLanguage) override {}
};

}  // namespace scene
