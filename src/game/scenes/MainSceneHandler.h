#pragma once
// "MainScene", where the director leads once start-up is done. Until the title screen
// proper exists it is a bare screen: the game's name, the mascot, one button that leads
// into the play scene with the first level and one that opens the store. Until the level
// map exists it also offers the day's reward popup, as the map will.
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/input/UIItem.h"
#include "engine/render/TextMesh.h"
#include "src/scene/IGameScene.h"

namespace game {

class MainSceneHandler : public engine::Component, public scene::IGameScene {
 public:
  static constexpr const char* kName = "MainScene";

  // The member "MainScene" under the scenes' root, with its camera, curtain and button.
  static MainSceneHandler* Build(engine::Object* scenes);

  engine::Ref<engine::TextMesh> titleText;
  engine::Ref<engine::TextMesh> playText;
  engine::Ref<engine::UIItem> playButton;
  engine::Ref<engine::TextMesh> storeText;
  engine::Ref<engine::UIItem> storeButton;

  void Awake() override;
  void Start() override;

  // Back never leads behind this screen.
  void DoDataExchange() override;
  void OnEnterScene(const std::any& param) override;
  void OnLeaveScene() override {}
  void OnClickPlay();
  // Opens "StorePopup" where the program has one.
  void OnClickStore();
  // Queues "DailyPopup" while a reward day can be claimed, else "DailySpinPopup" once the
  // seven days are over and the wheel may turn; nothing where the program has neither.
  static void OfferDailyReward();
};

}  // namespace game
