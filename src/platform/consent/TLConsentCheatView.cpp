#include "src/platform/consent/TLConsentCheatView.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/cheatpad/CheatPadManager.h"
#include "src/platform/consent/FindAndLocalizeAllText.h"
#include "src/platform/consent/TLConsentBehaviour.h"

namespace platform {

using SvcPlatform::Diagnostics::Debugger;

const std::vector<engine::SystemLanguage>& TLConsentCheatView::Languages() {
  using L = engine::SystemLanguage;
  static const std::vector<L> languages{L::English, L::Japanese, L::Chinese,    L::German, L::Russian,
                                        L::French,  L::Spanish,  L::Portuguese, L::Italian};
  return languages;
}

FindAndLocalizeAllText* TLConsentCheatView::ConsentText() {
  TLConsentBehaviour* consent = TLConsentBehaviour::Instance();
  return consent ? consent->gameObject()->GetComponentInChildren<FindAndLocalizeAllText>(true) : nullptr;
}

void TLConsentCheatView::OnEnable() {
  FindAndLocalizeAllText* text = ConsentText();
  const engine::SystemLanguage current = text && text->customLocalizationManager()
                                             ? text->customLocalizationManager()->GetLanguage()
                                             : engine::Application::systemLanguage();
  const auto& languages = Languages();
  auto it = std::find(languages.begin(), languages.end(), current);
  selectedLanguage_ = it == languages.end() ? -1 : static_cast<int>(it - languages.begin());
  for (size_t i = 0; i < windowList.size(); ++i)
    if (auto* button = windowList[i].get())
      handlers_.emplace_back(button, button->onClick.Add([this, i] { OnSelectWindow(static_cast<int>(i)); }));
  for (size_t i = 0; i < languageList.size(); ++i)
    if (auto* button = languageList[i].get())
      handlers_.emplace_back(button, button->onClick.Add([this, i] { OnSelectLanguage(static_cast<int>(i)); }));
}

void TLConsentCheatView::OnDisable() {
  for (auto& [ref, id] : handlers_)
    if (auto* button = ref.get()) button->onClick.Remove(id);
  handlers_.clear();
}

void TLConsentCheatView::OnSelectWindow(int index) {
  if (TLConsentBehaviour* consent = TLConsentBehaviour::Instance()) consent->ShowWindow(index);
  AfterChoice();
}

void TLConsentCheatView::OnSelectLanguage(int index) {
  const auto& languages = Languages();
  if (index >= 0 && index < static_cast<int>(languages.size())) {
    selectedLanguage_ = index;
    FindAndLocalizeAllText* text = ConsentText();
    if (text && text->customLocalizationManager()) text->customLocalizationManager()->ChangeLanguage(languages[index]);
  }
  AfterChoice();
}

void TLConsentCheatView::AfterChoice() {
  if (CheatPadManager::HasInstance()) CheatPadManager::Instance().CloseCheatPad();
  TLConsentBehaviour* consent = TLConsentBehaviour::Instance();
  auto scrolls = consent ? consent->gameObject()->GetComponentsInChildren<engine::ui::ScrollRect>(false)
                         : std::vector<engine::ui::ScrollRect*>{};
  Debugger::Assert(!scrolls.empty(), "TLConsentCheatView : the consent canvas has no scroll area");
  for (auto* scroll : scrolls)
    if (auto* content = scroll->content.get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

}  // namespace platform
