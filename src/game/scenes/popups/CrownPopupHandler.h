#pragma once
// "CrownPopup": how far the player's crown streak has come, a bar and the bobbing mark
// of the crown level reached (levels above 3 show as 3). No parameter; closes with none.
#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "src/game/scenes/popups/PlayPopup.h"
#include "src/scene/kit/AnimateUpDown.h"
#include "src/scene/sprites/ProgressSprite.h"

namespace game {

class CrownPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "CrownPopup";
  static CrownPopupHandler* Build(engine::Object* popups);
  // The bar's percentage for a crown level.
  static float Progress(int32_t crownLevel);

  CrownPopupHandler() : PlayPopup(kName, true) {}

  engine::Ref<scene::ProgressSprite> progress;
  // The marks of crown levels 1, 2 and 3.
  std::array<engine::Ref<scene::AnimateUpDown>, 3> animation;

  void OnClickClose();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override { Close(std::any()); }
  void OnLocaleChange() override;
};

}  // namespace game
