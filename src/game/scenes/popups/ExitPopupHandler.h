#pragma once
// "ExitPopup": asks whether to leave the game. True leaves; Close and the back key stay.
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class ExitPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "ExitPopup";
  static ExitPopupHandler* Build(engine::Object* popups);

  ExitPopupHandler() : PlayPopup(kName) {}

  void OnClickOk();
  void OnClickClose();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override { Close(false); }
};

}  // namespace game
