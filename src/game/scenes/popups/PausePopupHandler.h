#pragma once
// "PausePopup": the level's pause menu with the music and sound switches. Result true
// resumes, false leaves the level; the back key resumes.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class PausePopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "PausePopup";
  static PausePopupHandler* Build(engine::Object* popups);

  PausePopupHandler() : PlayPopup(kName) {}

  engine::Ref<engine::SpriteRenderer> bgm;
  engine::Ref<engine::SpriteRenderer> sfx;

  void OnClickResume();
  void OnClickClose();
  void OnClickSettingBgm();
  void OnClickSettingSfx();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override { Close(true); }

 private:
  void RefreshIcons();
};

}  // namespace game
