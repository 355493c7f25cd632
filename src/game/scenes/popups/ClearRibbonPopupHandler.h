#pragma once
// "ClearRibbonPopup": the banner with fireworks as a level is cleared. It closes itself
// after its timeline, handing on its parameter (the clear record of the level) unchanged,
// so the clear popup gets the very array the play scene built. No buttons, no back key.
#include <any>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/routine/Routine.h"
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class ClearRibbonPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "ClearRibbonPopup";
  static ClearRibbonPopupHandler* Build(engine::Object* popups);

  ClearRibbonPopupHandler() : PlayPopup(kName) {}

  engine::Ref<engine::Object> clearImg, img;
  // The fireworks, burst one after another in this order.
  std::vector<engine::Ref<engine::ParticleEmitter>> stars;
  std::any obj;

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override {}
  void Leave() override;
  const char* LeavingSound() const override { return ""; }

 private:
  engine::Routine CoRibbon();
  engine::Routine CoFirework();
  engine::RoutineHandle ribbon_, firework_;
};

}  // namespace game
