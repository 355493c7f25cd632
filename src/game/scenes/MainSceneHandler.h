#pragma once
// "MainScene", the title, where the director leads once start-up is done. Play sends a
// first-time player straight into level 1 and everyone else to the level map; the back
// key asks through the exit popup whether to quit; on entry the store-update check may
// suggest an update. The day's popups greet the player on the level map, not here. A
// build without the level map plays the current level again.
#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/input/UIItem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/task/Task.h"
#include "src/scene/IGameScene.h"

namespace game {

class MainSceneHandler : public engine::Component, public scene::IGameScene {
 public:
  static constexpr const char* kName = "MainScene";
  static constexpr const char* kLevelScene = "LevelScene";
  static constexpr const char* kPlayScene = "PlayScene";
  static constexpr const char* kStoreUpdatePopup = "StoreUpdatePopup";
  static constexpr const char* kShowUpdatePopupTime = "SHOW_UPDATEPOPUP_TIME";
  static constexpr float kUpdateCheckSeconds = 5;

  // The member "MainScene" under the scenes' root, with its camera, curtain and button.
  static MainSceneHandler* Build(engine::Object* scenes);

  engine::Ref<engine::SpriteRenderer> background;
  engine::Ref<engine::TextMesh> titleText;
  engine::Ref<engine::TextMesh> playText;
  engine::Ref<engine::UIItem> playButton;

  void Awake() override;
  void Start() override;

  // Back never leads behind this screen.
  void DoDataExchange() override;
  // Runs the store-update check; the parameter is not used.
  void OnEnterScene(const std::any& param) override;
  void OnLeaveScene() override {}
  // A first session opens level 1 without boosters; later ones the level map.
  void OnClickPlay();
  // Queues "ExitPopup"; a true answer quits the app.
  void OnEscape();
  // Queues the update popup when it was last considered a whole day ago or never, and
  // records today either way.
  static void ShowStoreUpdatePopup();
  // Shows the update popup when the check (at most kUpdateCheckSeconds) suggests one.
  static engine::Task<void> CoCheckStoreUpdate();
};

}  // namespace game
