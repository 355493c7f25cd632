#pragma once
// "MatchFailPopup": the duel is lost; offers a new duel. Result true to retry, false to
// leave.
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class MatchFailPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "MatchFailPopup";
  static MatchFailPopupHandler* Build(engine::Object* popups);

  MatchFailPopupHandler() : PlayPopup(kName, true) {}

  void Awake() override;
  void OnClickRetry();
  void OnClickClose();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override;
  void OnLocaleChange() override;
};

}  // namespace game
