#pragma once
// "MainScene", where the director leads once start-up is done. Until the title screen
// proper exists it is a bare screen: the game's name, the mascot and one button that
// leads into the play scene with the first level.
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

  void Awake() override;
  void Start() override;

  // Back never leads behind this screen.
  void DoDataExchange() override;
  void OnEnterScene(const std::any& param) override;
  void OnLeaveScene() override {}
  void OnClickPlay();
};

}  // namespace game
