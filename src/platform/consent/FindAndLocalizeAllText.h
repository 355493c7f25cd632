#pragma once
// Puts every text label under its object into the device's language, by the label
// object's name, in a font that has the language's glyphs. A key without a text in that
// language falls back to English (with the English font); a key without either keeps its
// template text. "{0}" becomes the company's display name and "\n" in a table text a
// line break. The texts follow the device language each time the component is enabled.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/FontAsset.h"
#include "engine/ui/Text.h"
#include "src/platform/consent/CustomLocalizationManager.h"
#include "src/platform/consent/TLConsentFontLoader.h"
#include "src/scene/localization/ILocalizationListener.h"

namespace platform {

class FindAndLocalizeAllText final : public engine::Component, public scene::ILocalizationListener {
 public:
  static constexpr const char* kDummyFont = "FontAssets/Dummy";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnChangeLanguage(engine::SystemLanguage oldLanguage, engine::SystemLanguage newLanguage) override;

  void ReloadAll(engine::SystemLanguage language);
  void ApplyLocalizedText(engine::ui::Text* uiText, const TLConsentFontLoader& languageFontLoader,
                          const std::string& message);
  void Dispose();

  CustomLocalizationManager* customLocalizationManager() const { return customLocalizationManager_.get(); }

 private:
  std::optional<TLConsentFontLoader> fontLoader_;
  std::optional<TLConsentFontLoader> englishFontLoader_;
  std::shared_ptr<engine::FontAsset> dummy_;
  std::unique_ptr<CustomLocalizationManager> customLocalizationManager_;
};

}  // namespace platform
