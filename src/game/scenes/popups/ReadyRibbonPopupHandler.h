#pragma once
// "ReadyRibbonPopup": the banner with the level's missions that slides across as a level
// begins, then closes itself with no result.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/foundation/data/LevelData.h"
#include "src/game/scenes/popups/PlayPopup.h"
#include "src/game/scenes/popups/PopupParts.h"

namespace game {

class ReadyRibbonPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "ReadyRibbonPopup";
  static ReadyRibbonPopupHandler* Build(engine::Object* popups);

  ReadyRibbonPopupHandler() : PlayPopup(kName) {}

  engine::Ref<engine::Object> bg, missionRoot;
  PopupParts::MissionSlots missions;
  std::shared_ptr<Data::LevelData> level;

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override {}
  void Leave() override { engine::StopRoutine(slide_); }
  const char* LeavingSound() const override { return ""; }

 private:
  engine::Routine CoSlide();
  engine::RoutineHandle slide_;
};

}  // namespace game
