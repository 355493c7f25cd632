#include "src/account/popups/AccountDeletionCheatView.h"

#include <algorithm>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "src/account/popups/AccountDeletionRootPopup.h"
#include "src/platform/cheatpad/CheatPadManager.h"
#include "src/platform/consent/FindAndLocalizeAllText.h"

namespace account {

AccountDeletionRootPopup* AccountDeletionCheatView::OpenRoot() {
  for (engine::Object* root : engine::App::Current().world().roots()) {
    if (!root || root->isDestroying()) continue;
    for (auto* found : root->GetComponentsInChildren<AccountDeletionRootPopup>(false))
      if (!found->isDestroying()) return found;
  }
  return nullptr;
}

platform::FindAndLocalizeAllText* AccountDeletionCheatView::Localizer() {
  AccountDeletionRootPopup* root = OpenRoot();
  return root ? root->GetComponent<platform::FindAndLocalizeAllText>() : nullptr;
}

void AccountDeletionCheatView::OnEnable() {
  platform::FindAndLocalizeAllText* localizer = Localizer();
  const engine::SystemLanguage current = localizer && localizer->customLocalizationManager()
                                             ? localizer->customLocalizationManager()->GetLanguage()
                                             : engine::Application::systemLanguage();
  engine::ui::Dropdown* dropdown = accountDeletionLanguageDropdown.get();
  if (!dropdown) return;
  std::vector<std::string> names;
  for (engine::SystemLanguage language : accountDeletionLanguages) names.emplace_back(engine::SystemLanguageName(language));
  dropdown->SetOptions(std::move(names));
  auto it = std::find(accountDeletionLanguages.begin(), accountDeletionLanguages.end(), current);
  dropdown->SetValueWithoutNotify(it == accountDeletionLanguages.end()
                                      ? -1
                                      : static_cast<int>(it - accountDeletionLanguages.begin()));
  dropdown->onValueChanged.Remove(subscription_);
  subscription_ = dropdown->onValueChanged.Add([this](int index) { OnSelectLanguage(index); });
}

void AccountDeletionCheatView::OnDisable() {
  if (engine::ui::Dropdown* dropdown = accountDeletionLanguageDropdown.get()) dropdown->onValueChanged.Remove(subscription_);
  subscription_ = 0;
}

void AccountDeletionCheatView::OnSelectLanguage(int index) {
  if (index >= 0 && index < static_cast<int>(accountDeletionLanguages.size())) {
    platform::FindAndLocalizeAllText* localizer = Localizer();
    if (localizer && localizer->customLocalizationManager())
      localizer->customLocalizationManager()->ChangeLanguage(accountDeletionLanguages[static_cast<size_t>(index)]);
  }
  if (platform::CheatPadManager::HasInstance()) platform::CheatPadManager::Instance().CloseCheatPad();
  // The new texts are laid out before the next frame.
  if (AccountDeletionRootPopup* root = OpenRoot())
    for (auto* scroll : root->gameObject()->GetComponentsInChildren<engine::ui::ScrollRect>(false))
      if (auto* content = scroll->content.get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

}  // namespace account
