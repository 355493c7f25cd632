#pragma once
// What the program shows until the level-map scene exists: the levels of the game data,
// one after another, on the play scene. A won level moves on to the next (after the last,
// back to the first) where no end-of-level popup leads on; a lost one is tried again with
// a tap once its popups have gone.
#include <any>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "src/game/scenes/PlaySceneHandler.h"

namespace game {

class GameShell : public engine::Component {
 public:
  // Builds the play scene's objects and the shell on them; the engine scene "PlayScene".
  static void BuildPlayScene();
  // The scene director's three roots and what lives beside them for the whole run (the
  // pools, the fader of scene changes); returns the scenes' root.
  static engine::Object* BuildRoots();
  // Behind every screen.
  static constexpr engine::Color kBackground{0.42f, 0.33f, 0.62f, 1};
  // World z of the popups' root: nearer than anything a screen draws.
  static constexpr float kPopupsDepth = -100;
  // A screen under the scenes' root, with its camera and the curtain that swallows taps
  // while a change runs.
  static engine::Object* BuildMember(const std::string& name, engine::Object* scenes);
  // The member "PlayScene" under the scenes' root: its camera, curtain, board and shell.
  static GameShell* BuildPlayMember(engine::Object* scenes);
  // The screens' outlined label look, and a label in it (a root object without a parent).
  static std::shared_ptr<engine::Material> LabelLook();
  static engine::TextMesh* Label(const std::string& name, engine::Vec3 at, float size,
                                 const std::shared_ptr<engine::Material>& look, engine::Object* parent = nullptr);

  // Whether the shell starts the platform and enters the play scene with level 1 when it
  // starts; off where the director starts the game and a screen leads into the play scene.
  bool entersItself = true;

  void Awake() override;
  void Start() override;
  // Starts the level at `index` (wrapping past the last) at once.
  void SkipToLevel(size_t index) { StartLevel(index); }
  void Update() override;

  engine::Ref<PlaySceneHandler> play;
  engine::Ref<engine::TextMesh> title;
  engine::Ref<engine::TextMesh> status;
  std::shared_ptr<engine::Material> labelLook;  // the labels' material before the language's font

 private:
  enum class State { Playing, Won, Lost };
  void StartLevel(size_t index);
  // Follows the level the play scene was entered with, and plays the play scene's music.
  void OnEnterScene(const std::any& param);
  void OnLeaveScene();
  void ShowMovesLeft(const PlaySceneHandler& handler);
  // Back to playing, on the level the play scene now plays.
  void FollowLevel(const PlaySceneHandler& handler);

  size_t levelIndex_ = 0;
  State state_ = State::Playing;
  double nextLevelAt_ = 0;
};

}  // namespace game
