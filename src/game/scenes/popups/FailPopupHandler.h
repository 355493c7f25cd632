#pragma once
// "FailPopup": the level is lost for good. Shows the missions with their outcome and
// offers a retry. Parameter {level, bool per mission: completed}; result true to retry.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "src/foundation/data/LevelData.h"
#include "src/game/scenes/popups/PlayPopup.h"
#include "src/game/scenes/popups/PopupParts.h"

namespace game {

class FailPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "FailPopup";
  static FailPopupHandler* Build(engine::Object* popups);

  FailPopupHandler() : PlayPopup(kName, true) {}

  engine::Ref<engine::Object> missionRoot;
  PopupParts::MissionSlots missions;
  engine::Ref<engine::TextMesh> levelText;
  std::shared_ptr<Data::LevelData> level;

  void OnClickRetry();
  void OnClickClose();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override;
  void OnLocaleChange() override;
};

}  // namespace game
