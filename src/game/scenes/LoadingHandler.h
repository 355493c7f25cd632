#pragma once
// The engine's first scene, "Loading": it leads the player through the first-run consent
// steps (terms, consent form, tracking permission; a returning player who answered them
// sees none), marks the load's start for the analytics and loads the game scene "Play"
// while the bar and the percent text follow the load.
//
// Apart from the screen it holds the game's two answers to the login client, attached
// before the first scene and kept for the whole run: a finished background log-in runs
// the first cloud sync and then the gift inbox (once the platform context exists), and
// an expired session shows its notice, after which the app quits.
#include <optional>

#include "engine/app/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/task/Task.h"
#include "src/account/login/LoginBridge.h"
#include "src/account/login/LoginState.h"

namespace game {

class LoadingHandler : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Loading";
  static constexpr const char* kGameScene = "Play";
  static constexpr const char* kLoadingMessage = "Loading";
  static constexpr float kBarWidth = 7.2f;

  // The after-code-load hook that attaches the login answers; returns its id.
  static int RegisterStartup();
  // Registers the engine scene kSceneName.
  static void Register();
  static void Build();

  static void SetVantorCallback();
  static void OnCompleteInitVantor(account::LoginResult result, account::LoginBridge::TYPE type);
  static void OnSessionExpired();
  // The routines behind the two answers; an error ends only the routine.
  static engine::Task<void> CoCompleteInitVantor(account::LoginResult result, account::LoginBridge::TYPE type);
  static engine::Task<void> CoSessionExpired();

  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::SpriteRenderer> progress;  // the bar's fill, clipped to the share loaded
  engine::Ref<engine::TextMesh> progressText;
  engine::Ref<engine::SpriteRenderer> background;

  std::optional<engine::AsyncOperation> asyncOp;  // none until the consent steps have ended
  bool doneProcess = false;

  void Start() override;
  void Update() override;
  void SetProgress(float value);
  float progressValue() const { return progressValue_; }

 private:
  static engine::Task<void> StartGameAsync(engine::Ref<LoadingHandler> self);
  void DoneATT();

  float progressValue_ = 0;
};

}  // namespace game
