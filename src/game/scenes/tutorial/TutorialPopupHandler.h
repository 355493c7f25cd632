#pragma once
// "TutorialPopup": one tutorial step over the board. A dimming curtain, the step's text
// on a panel, masks over the targets the player may tap, a dashed outline around them,
// arrows beside falling or rising treasures, a pulsing finger and a next or skip button.
// Parameter {step, board position, matched cells, index in the batch}; result {tapped
// cell or (-100, -100), skipped}.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "src/board/outline/DashBound.h"
#include "src/foundation/toolkit/Point.h"
#include "src/game/scenes/TutorialInfo.h"
#include "src/game/scenes/popups/PlayPopup.h"
#include "src/game/scenes/tutorial/TutorialMaskHandler.h"

namespace game {

class TutorialPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "TutorialPopup";
  static constexpr foundation::Point kNoCell{-100, -100};
  // Builds the popup under `popups`; `itemList` and `mission` are the play scene's item
  // buttons (by tutorial item index) and mission panel that steps point at.
  static TutorialPopupHandler* Build(engine::Object* popups);
  // The mask and arrow templates under "widgets/".
  static void RegisterTemplates();

  TutorialPopupHandler() : PlayPopup(kName, true) {}

  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Camera> sceneCamera;
  engine::Ref<board::DashBound> bound;
  engine::Ref<engine::TextMesh> message, btnText;
  engine::Ref<engine::Object> maskRoot, finger, fingerImg, bgRoot, btnRoot, nextBtn, skipBtn;
  TutorialInfo::Tutorial* tutorial = nullptr;
  int32_t index = 0;
  std::vector<engine::Ref<TutorialMaskHandler>> tutorialMasks, itemMasks;
  std::vector<engine::Ref<TutorialArrowHandler>> tutorialArrows;
  std::array<engine::Ref<engine::Object>, 5> itemList;
  engine::Ref<engine::Object> mission;

  void OnClickNext();
  void OnClickTouch(TutorialMaskHandler* mask);
  // The skip button.
  void OnClickSkip() { Finish(kNoCell, true); }

 protected:
  void Enter(const std::any& param) override;
  void Leave() override;
  void OnEscape() override { Finish(kNoCell, true); }
  void OnLocaleChange() override;

 private:
  void Finish(foundation::Point cell, bool skipped);
  void ClearPieces();
  // The message panel at the step's place, moved off the step's targets when it would
  // hide them; the buttons in the panel's right end.
  void PlacePanel();
  void SetMask(const std::vector<foundation::Point>& cells);
  TutorialMaskHandler* SetItemMask(engine::Object* target, const engine::Vec3* fixedScale);
  void SetBoundBlocks(const std::vector<foundation::Point>& cells);
  void SetBoundObject(engine::Object* target);
  void SetArrows(const std::vector<foundation::Point>& cells, int direction);
  void StartFinger(engine::Vec3 at);
  void StopFinger();
};

}  // namespace game
