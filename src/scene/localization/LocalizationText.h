#pragma once
// A text that follows the localization module: its words, font and material come from
// the table by key, again after every language change while enabled. Keys left empty
// take the object's name, the text's font asset and its material's name.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "src/scene/localization/ILocalizationListener.h"

namespace scene {

class LocalizationText : public engine::Component, public ILocalizationListener {
 public:
  static constexpr const char* NoText = "__NONE__";  // a key that keeps the words as they are

  bool skipChangeText = false;
  std::string textKey, fontKey, fontMaterialKey;
  engine::Ref<engine::TextMesh> text;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnChangeLanguage(engine::SystemLanguage oldLanguage, engine::SystemLanguage newLanguage) override;

  void ReloadAll();
  void ChangeText();
  void ChangeFont();
  void ChangeFontMaterial();
  // Takes the keys from what the text shows now (an authoring step).
  void Initialize();

 private:
  void CheckDefaultValue();
  std::string CurrentFontName() const;
  std::string CurrentMaterialName() const;
};

}  // namespace scene
