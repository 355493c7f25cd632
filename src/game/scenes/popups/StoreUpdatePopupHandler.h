#pragma once
// "StoreUpdatePopup": asks the player to update the app from the store. A mandatory
// update offers no way to close it.
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class StoreUpdatePopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "StoreUpdatePopup";
  static StoreUpdatePopupHandler* Build(engine::Object* popups);

  StoreUpdatePopupHandler() : PlayPopup(kName, true) {}

  engine::Ref<engine::Object> iosDescription, aosDescription, closeButton;

  void OnClickUpdateNow(engine::Object* item = nullptr);
  void OnCloseUpdatePopup();

 protected:
  void Enter(const std::any& param) override;
  // The back key is the director's default here: the popup has no handler of its own.
  void OnEscape() override {}
  void OnLocaleChange() override { DrawTexts(); }
  const char* LeavingSound() const override { return ""; }
  void Leave() override;

 private:
  void ShowDescriptions();
  void DrawTexts();
};

}  // namespace game
