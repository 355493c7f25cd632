#pragma once
// "LanguagePopup": switches the game between English, Japanese and Korean; every open
// screen redraws itself through the language-change event. Closing returns to the settings.
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class LanguagePopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "LanguagePopup";
  static LanguagePopupHandler* Build(engine::Object* popups);

  LanguagePopupHandler() : PlayPopup(kName, true) {}

  engine::Ref<engine::Object> englishCheck, japenCheck, koreaCheck;

  void OnClickEnglish() { Choose("EN"); }
  void OnClickJapen() { Choose("JP"); }
  void OnClickKorea() { Choose("KR"); }
  void OnClickClose();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override;
  void OnLocaleChange() override;

 private:
  void Choose(const char* language);
  void SetChecks();
  void DrawTexts();
};

}  // namespace game
