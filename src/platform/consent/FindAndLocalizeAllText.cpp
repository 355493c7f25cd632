#include "src/platform/consent/FindAndLocalizeAllText.h"

#include "engine/core/ExceptionText.h"
#include "engine/core/Object.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/consent/ConsentWindow.h"
#include "src/platform/consent/TLConsentBehaviour.h"
#include "src/scene/localization/LineBreaks.h"

namespace platform {
namespace {

using SvcPlatform::Diagnostics::Debugger;

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

}  // namespace

void FindAndLocalizeAllText::Awake() {
  customLocalizationManager_ = std::make_unique<CustomLocalizationManager>();
  customLocalizationManager_->Initialize();
}

void FindAndLocalizeAllText::OnEnable() {
  if (!customLocalizationManager_) return;
  customLocalizationManager_->AddListener(this);
  const engine::SystemLanguage device = engine::Application::systemLanguage();
  if (customLocalizationManager_->GetLanguage() == device) ReloadAll(device);
  customLocalizationManager_->ChangeLanguage(device);
}

void FindAndLocalizeAllText::OnDisable() {
  if (customLocalizationManager_) customLocalizationManager_->RemoveListener(this);
}

void FindAndLocalizeAllText::OnDestroy() { Dispose(); }

void FindAndLocalizeAllText::OnChangeLanguage(engine::SystemLanguage oldLanguage, engine::SystemLanguage newLanguage) {
  if (oldLanguage != newLanguage) ReloadAll(newLanguage);
}

void FindAndLocalizeAllText::Dispose() {
  if (fontLoader_) fontLoader_->Dispose();
  if (englishFontLoader_) englishFontLoader_->Dispose();
  fontLoader_.reset();
  englishFontLoader_.reset();
}

void FindAndLocalizeAllText::ReloadAll(engine::SystemLanguage language) {
  try {
    Dispose();
    fontLoader_.emplace(language);
    englishFontLoader_.emplace(engine::SystemLanguage::English);
    auto labels = gameObject()->GetComponentsInChildren<engine::ui::Text>(true);
    Debugger::Assert(!labels.empty(), "FindAndLocalizeAllText.ReloadAll resource.Any() is false");
    for (engine::ui::Text* label : labels) {
      if (IsBlank(label->text())) continue;
      const std::string& key = label->gameObject()->name();
      std::string message;
      if (customLocalizationManager_->TryGetString(key, message) && !message.empty())
        ApplyLocalizedText(label, *fontLoader_, message);
      else if (customLocalizationManager_->TryGetEnglishString(key, message) && !message.empty())
        ApplyLocalizedText(label, *englishFontLoader_, message);
      if (label->text().find("{0}") != std::string::npos) {
        TLConsentBehaviour* consent = TLConsentBehaviour::Instance();
        const std::string company = consent ? consent->Setting().companyDisplayName : std::string();
        label->SetText(ConsentWindow::Format(label->text(), company));
      }
    }
  } catch (...) {
    Debugger::Error("FindAndLocalizeAllText.ReloadAll Exception " + engine::DescribeException(std::current_exception()));
  }
}

void FindAndLocalizeAllText::ApplyLocalizedText(engine::ui::Text* uiText, const TLConsentFontLoader& languageFontLoader,
                                                const std::string& message) {
  Debugger::Assert(uiText != nullptr, "FindAndLocalizeAllText.ApplyLocalizedText uiText is null");
  if (!uiText) return;
  Debugger::Assert(uiText->material && !uiText->material->name.empty(),
                   "FindAndLocalizeAllText.ApplyLocalizedText " + uiText->gameObject()->name() + " has no named material");
  const std::string materialName = uiText->material ? uiText->material->name : std::string();
  const bool bold = materialName.find("Bold") != std::string::npos;
  const bool outline = materialName.find("Outline") != std::string::npos;
  if (!dummy_) dummy_ = TLConsentFontLoader::LoadFontAsset(kDummyFont);
  if (dummy_) uiText->font = dummy_->font;
  const auto& asset = (bold || outline) ? languageFontLoader.BoldAsset : languageFontLoader.DefaultAsset;
  if (asset) uiText->font = asset->font;
  if (outline && languageFontLoader.OutlineMaterial) uiText->material = languageFontLoader.OutlineMaterial;
  uiText->SetText(scene::WithLineBreaks(message));
}

}  // namespace platform
