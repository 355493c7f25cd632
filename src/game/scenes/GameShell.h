#pragma once
// What the program shows until the title and level-map scenes exist: the levels of the
// game data, one after another, on the play scene. A won level moves on to the next
// (after the last, back to the first); a lost one is tried again with a tap. Until the
// loading scene exists, the shell runs the first-run consent steps (terms, consent
// service, tracking) in that order before the first level.
#include <cstddef>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/task/Task.h"
#include "src/game/scenes/PlaySceneHandler.h"

namespace game {

class GameShell : public engine::Component {
 public:
  // Builds the play scene's objects and the shell on them; the engine scene "PlayScene".
  static void BuildPlayScene();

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
  static engine::Task<void> CoConsentThenPlay(engine::Ref<GameShell> shell);
  void StartLevel(size_t index);
  void ShowMovesLeft(const PlaySceneHandler& handler);

  size_t levelIndex_ = 0;
  State state_ = State::Playing;
  double nextLevelAt_ = 0;
};

}  // namespace game
