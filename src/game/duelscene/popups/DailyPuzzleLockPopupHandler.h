#pragma once
// "DailyPuzzleLockPopup": the daily duel is still locked. Closes with no result.
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class DailyPuzzleLockPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "DailyPuzzleLockPopup";
  static DailyPuzzleLockPopupHandler* Build(engine::Object* popups);

  DailyPuzzleLockPopupHandler() : PlayPopup(kName, true) {}

  void OnClickClose();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override { Close(std::any()); }
  void OnLocaleChange() override;
};

}  // namespace game
