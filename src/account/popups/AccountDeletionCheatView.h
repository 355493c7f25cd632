#pragma once
// The developer pad's account-deletion tab: switches the open popups' language. A choice
// also closes the pad.
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

namespace platform {
class FindAndLocalizeAllText;
}

namespace account {

class AccountDeletionRootPopup;

class AccountDeletionCheatView final : public engine::Component {
 public:
  engine::Ref<engine::ui::Dropdown> accountDeletionLanguageDropdown;
  std::vector<engine::SystemLanguage> accountDeletionLanguages{
      engine::SystemLanguage::English, engine::SystemLanguage::Korean, engine::SystemLanguage::Japanese};

  void OnEnable() override;
  void OnDisable() override;
  void OnSelectLanguage(int index);

 private:
  static AccountDeletionRootPopup* OpenRoot();
  static platform::FindAndLocalizeAllText* Localizer();
  int subscription_ = 0;
};

}  // namespace account
