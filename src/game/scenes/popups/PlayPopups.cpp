#include "src/game/scenes/popups/PlayPopups.h"

#include "src/game/scenes/PlaySceneHandler.h"
#include "src/game/scenes/popups/AchievementPopupHandler.h"
#include "src/game/scenes/popups/ClearPopupHandler.h"
#include "src/game/scenes/popups/ClearRibbonPopupHandler.h"
#include "src/game/scenes/popups/CrownPopupHandler.h"
#include "src/game/scenes/popups/DataSyncConnectPopupHandler.h"
#include "src/game/scenes/popups/DataSyncPermissionPopupHandler.h"
#include "src/game/scenes/popups/DataSyncResultPopupHandler.h"
#include "src/game/scenes/popups/ContinuePopupHandler.h"
#include "src/game/scenes/popups/ExitPopupHandler.h"
#include "src/game/scenes/popups/FailPopupHandler.h"
#include "src/game/scenes/popups/GooglePlayPopupHandler.h"
#include "src/game/scenes/popups/HavingFunPopupHandler.h"
#include "src/game/scenes/popups/ItemUnlockPopupHandler.h"
#include "src/game/scenes/popups/LanguagePopupHandler.h"
#include "src/game/scenes/popups/PausePopupHandler.h"
#include "src/game/scenes/popups/ReadyPopupHandler.h"
#include "src/game/scenes/popups/ReadyRibbonPopupHandler.h"
#include "src/game/scenes/popups/SelectDataPopupHandler.h"
#include "src/game/scenes/popups/SettingPopupHandler.h"
#include "src/game/scenes/popups/StoreUpdatePopupHandler.h"
#include "src/game/scenes/popups/TurnRibbonPopupHandler.h"
#include "src/game/scenes/popups/UIUX.h"
#include "src/game/scenes/tutorial/TutorialPopupHandler.h"
#include "src/scene/Scene.h"

namespace game {

void PlayPopups::Build(engine::Object* popups) {
  if (!popups) return;
  engine::Object* built[] = {
      ReadyPopupHandler::Build(popups)->gameObject(),      ReadyRibbonPopupHandler::Build(popups)->gameObject(),
      ContinuePopupHandler::Build(popups)->gameObject(),   FailPopupHandler::Build(popups)->gameObject(),
      PausePopupHandler::Build(popups)->gameObject(),      ExitPopupHandler::Build(popups)->gameObject(),
      ItemUnlockPopupHandler::Build(popups)->gameObject(), HavingFunPopupHandler::Build(popups)->gameObject(),
      RatePopupHandler::Build(popups)->gameObject(),       FeedbackPopupHandler::Build(popups)->gameObject(),
      TurnRibbonPopupHandler::Build(popups)->gameObject(), FreeItemPopupHandler::Build(popups)->gameObject(),
      TutorialPopupHandler::Build(popups)->gameObject(),
      AchievementPopupHandler::Build(popups)->gameObject(),
      ClearRibbonPopupHandler::Build(popups)->gameObject(), ClearPopupHandler::Build(popups)->gameObject(),
      CrownPopupHandler::Build(popups)->gameObject(),
      DataSyncConnectPopupHandler::Build(popups)->gameObject(), DataSyncResultPopupHandler::Build(popups)->gameObject(),
      DataSyncPermissionPopupHandler::Build(popups)->gameObject(), SelectDataPopupHandler::Build(popups)->gameObject(),
      SettingPopupHandler::Build(popups)->gameObject(),    LanguagePopupHandler::Build(popups)->gameObject(),
      GooglePlayPopupHandler::Build(popups)->gameObject(), StoreUpdatePopupHandler::Build(popups)->gameObject(),
  };
  for (engine::Object* popup : built) popup->SetActive(false);
  if (!engine::Object::Find("UIUX")) engine::Object::Create("UIUX")->AddComponent<UIUX>();
}

void PlayPopups::Connect(PlaySceneHandler* play) {
  // The popups stand hidden, so they are looked up under their root.
  engine::Object* popups = engine::Object::Find(scene::Scene::kPopupWndName);
  engine::Transform* popup = popups ? popups->transform().Find(TutorialPopupHandler::kName) : nullptr;
  auto* tutorial = popup ? popup->gameObject()->GetComponent<TutorialPopupHandler>() : nullptr;
  if (!tutorial || !play) return;
  for (int32_t i = 0; i < static_cast<int32_t>(tutorial->itemList.size()); ++i) {
    const auto slot = PlaySceneHandler::SlotOf(PlaySceneHandler::ItemOfTutorialIndex(i));
    if (slot < PlaySceneHandler::kItemButtons) tutorial->itemList[static_cast<size_t>(i)] = play->items[slot].button;
  }
  if (board::PuzzleCtrl* ctrl = play->puzzleCtrl.get())
    if (board::PuzzleMission* first = ctrl->missions[0].get()) tutorial->mission = first->gameObject();
}

}  // namespace game
