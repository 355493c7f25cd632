#pragma once
// The consent page of the developer cheat pad: opens any consent window, or switches the
// consent texts to another language. Either choice closes the pad.
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace platform {

class FindAndLocalizeAllText;

class TLConsentCheatView final : public engine::Component {
 public:
  // The rows in order: the windows by type, the languages as Languages() lists them.
  std::vector<engine::Ref<engine::ui::Button>> windowList;
  std::vector<engine::Ref<engine::ui::Button>> languageList;

  static const std::vector<engine::SystemLanguage>& Languages();

  void OnEnable() override;
  void OnDisable() override;

  void OnSelectWindow(int index);
  void OnSelectLanguage(int index);
  // The row of the consent texts' language (the device language without them); -1
  // when it is not in the list.
  int selectedLanguage() const { return selectedLanguage_; }

 private:
  static FindAndLocalizeAllText* ConsentText();
  void AfterChoice();
  std::vector<std::pair<engine::Ref<engine::ui::Button>, int>> handlers_;
  int selectedLanguage_ = -1;
};

}  // namespace platform
