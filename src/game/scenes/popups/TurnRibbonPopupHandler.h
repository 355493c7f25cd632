#pragma once
// "TurnRibbonPopup": the duel's banner of whose turn it is (parameter true: the player's).
// It slides across and closes itself; the back key is ignored.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class TurnRibbonPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "TurnRibbonPopup";
  static TurnRibbonPopupHandler* Build(engine::Object* popups);

  TurnRibbonPopupHandler() : PlayPopup(kName) {}

  engine::Ref<engine::Object> bg, joy, mouse;
  bool isMe = true;

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override {}
  void Leave() override { engine::StopRoutine(ribbon_); }
  const char* LeavingSound() const override { return ""; }

 private:
  engine::Routine CoRibbon();
  engine::RoutineHandle ribbon_;
};

// "FreeItemPopup": a one-time gift, three of a random booster or (before level 6) 70
// coins. Parameter the stage index of the level just played; the back key is ignored.
class FreeItemPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "FreeItemPopup";
  static constexpr const char* kWhere = "UX_freeBooster";
  static FreeItemPopupHandler* Build(engine::Object* popups);

  FreeItemPopupHandler() : PlayPopup(kName) {}

  std::array<engine::Ref<engine::Object>, 4> boosterImages;
  int choosenItem = 3;

  // The gift of index `i`: its item and count.
  static std::pair<const char*, int32_t> Gift(int i);
  void OnClickClaim();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override {}
  const char* LeavingSound() const override { return "popup"; }
};

}  // namespace game
