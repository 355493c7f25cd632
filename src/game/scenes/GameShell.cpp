#include "src/game/scenes/GameShell.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "src/board/play/PuzzleCtrlBuilder.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/pool/PoolManager.h"
#include "src/game/scenes/Root.h"
#include "src/platform/Platform.h"

namespace game {

using SvcPlatform::Diagnostics::Debugger;

namespace {

engine::TextMesh* Label(const std::string& name, engine::Vec3 at, float size) {
  engine::Object* o = engine::Object::Create(name);
  o->transform().SetPosition(at);
  auto* text = o->AddComponent<engine::TextMesh>();
  text->font = "Sans Bold";
  text->size = size;
  return text;
}

std::string FailText(board::GameOver why) {
  switch (why) {
    case board::GameOver::TIMEBOMB: return "A time bomb went off - tap to try again";
    case board::GameOver::NOTOUCHBLOCK: return "No move left on the board - tap to try again";
    default: return "Out of moves - tap to try again";
  }
}

// Seconds the clear banner stays before the next level starts.
constexpr double kNextLevelDelay = 2.5;

}  // namespace

void GameShell::BuildPlayScene() {
  // The pools live for the whole run, so they sit in the scene from the start.
  if (!engine::Object::Find("PoolManager")) {
    engine::Object* pools = engine::Object::Create("PoolManager");
    engine::Object::DontDestroyOnLoad(pools);
    pools->AddComponent<SvcModule::TLPool::PoolManager>();
  }
  engine::Object* camObj = engine::Object::Create("Main Camera");
  camObj->tag = "MainCamera";
  camObj->transform().SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographicSize = 8;
  cam->backgroundColor = {0.42f, 0.33f, 0.62f, 1};

  engine::Object* scene = engine::Object::Create("PlayScene");
  auto* handler = scene->AddComponent<PlaySceneHandler>();
  handler->puzzleCtrl = board::PuzzleCtrlBuilder::Build(scene);

  auto* shell = scene->AddComponent<GameShell>();
  shell->play = handler;
  shell->title = Label("LevelTitle", {0, -7.3f, -1}, 0.5f);
  shell->status = Label("Status", {0, -6.4f, -1}, 0.55f);
}

void GameShell::Start() {
  // The platform services come up alongside the first level; nothing waits for them.
  platform::Platform::InitAsync().Forget();
  StartLevel(0);
}

void GameShell::ShowMovesLeft(const PlaySceneHandler& handler) {
  // The controller's own counter object, so the end-of-level count-down shows in the same place.
  board::PuzzleCtrl* ctrl = handler.puzzleCtrl.get();
  engine::Object* counter = ctrl ? ctrl->remainCountObj.get() : nullptr;
  auto* text = counter ? counter->GetComponent<engine::TextMesh>() : nullptr;
  if (text && state_ == State::Playing) text->text = std::to_string(handler.remainCount);
}

void GameShell::StartLevel(size_t index) {
  auto data = Root::Data();
  if (!data || !data->levelData || data->levelData->empty()) {
    Debugger::LogError("GameShell.StartLevel : the game data has no levels");
    if (status) status->text = "No levels found";
    return;
  }
  const auto& levels = *data->levelData;
  levelIndex_ = index % levels.size();
  state_ = State::Playing;
  if (title) title->text = "Level " + std::to_string(levelIndex_ + 1);
  if (status) status->text = "";
  if (play) play->StartLevel(levels[levelIndex_]);
}

void GameShell::Update() {
  PlaySceneHandler* handler = play.get();
  if (!handler) return;
  ShowMovesLeft(*handler);
  switch (state_) {
    case State::Playing:
      if (handler->clearResult) {
        state_ = State::Won;
        nextLevelAt_ = engine::Time::time() + kNextLevelDelay;
        const int stars = handler->clearResult->star;
        if (status) status->text = "Level clear!  " + std::to_string(stars) + (stars == 1 ? " star" : " stars");
      } else if (handler->failResult) {
        state_ = State::Lost;
        if (status) status->text = FailText(handler->failResult->gameOver);
      }
      break;
    case State::Won:
      if (engine::Time::time() >= nextLevelAt_) StartLevel(levelIndex_ + 1);
      break;
    case State::Lost:
      if (engine::Input::GetMouseButtonDown(0)) StartLevel(levelIndex_);
      break;
  }
}

}  // namespace game
