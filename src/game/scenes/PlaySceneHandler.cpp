#include "src/game/scenes/PlaySceneHandler.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "src/board/core/Coordinate.h"
#include "src/foundation/core/Debugger.h"
#include "src/game/scenes/LumoraAchievement.h"
#include "src/game/scenes/Root.h"

namespace game {

using SvcPlatform::Diagnostics::Debugger;

void PlaySceneHandler::Awake() {
  HandleWith("OnEnterScene", [this](const std::any& param) -> std::any {
    OnEnterScene(param);
    return {};
  });
  Handle("OnLeaveScene", &PlaySceneHandler::OnLeaveScene);
  Handle("DoDataExchange", &PlaySceneHandler::DoDataExchange);
  LumoraAchievement::InstallForPuzzle();
}

void PlaySceneHandler::OnDestroy() { Unsubscribe(); }

void PlaySceneHandler::OnEnterScene(const std::any& param) {
  std::shared_ptr<Data::LevelData> level;
  if (const auto* given = std::any_cast<std::shared_ptr<Data::LevelData>>(&param)) level = *given;
  if (!level)
    if (auto data = Root::Data()) level = data->currentLevel;
  if (!level) {
    Debugger::LogError("PlaySceneHandler.OnEnterScene : no level was chosen");
    return;
  }
  StartLevel(level);
}

void PlaySceneHandler::OnLeaveScene() { Unsubscribe(); }

void PlaySceneHandler::SetCoordinate() {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) {
    Debugger::LogError("PlaySceneHandler.SetCoordinate : no camera; the cell size stays as it is");
    return;
  }
  const engine::Rect view = cam->WorldRect();
  float height = view.height;
  if (bottomAnchor && topAnchor)
    height = topAnchor->transform().position().y - bottomAnchor->transform().position().y;
  float c = (view.width - 0.3f) / 9.0f;
  if (9.0f * c > height) c = height / 9.0f;
  if (!(c > 0)) {
    Debugger::LogError("PlaySceneHandler.SetCoordinate : the board has no room (" + std::to_string(c) +
                       "); the cell size stays as it is");
    return;
  }
  board::Coordinate::sizeX = 0.98f * c;
  board::Coordinate::sizeY = c;
  // Blocks entering from above the board, or leaving below it, are seen only on it.
  board::PuzzleCtrl* ctrl = puzzleCtrl.get();
  if (board::BlockGrid* grid = ctrl ? ctrl->grid.get() : nullptr) {
    auto* clip = grid->GetComponent<engine::ClipRect>();
    if (!clip) clip = grid->gameObject()->AddComponent<engine::ClipRect>();
    const float w = static_cast<float>(board::Coordinate::width) * board::Coordinate::sizeX;
    const float h = static_cast<float>(board::Coordinate::height) * board::Coordinate::sizeY;
    clip->rect = {-w / 2, -h / 2, w, h};
  }
}

void PlaySceneHandler::StartLevel(std::shared_ptr<Data::LevelData> level) {
  board::PuzzleCtrl* ctrl = puzzleCtrl.get();
  if (!ctrl) {
    Debugger::LogError("PlaySceneHandler.StartLevel : the scene has no puzzle controller");
    return;
  }
  clearResult.reset();
  failResult.reset();
  isPrevClear = false;
  remainCount = level ? level->touchLimit : 0;
  touchCount = 0;
  SetCoordinate();
  Subscribe();
  ctrl->LoadLevel(std::move(level), 0, useBoosters);
  // No ready ribbon is shown in front of the board, so the level starts at once.
  ctrl->SetCloseReadyRibbon();
}

bool PlaySceneHandler::Continue() {
  board::PuzzleCtrl* ctrl = puzzleCtrl.get();
  if (!ctrl || !failResult) return false;
  const board::GameOver kind = failResult->gameOver;
  if (kind == board::GameOver::TOUCHLIMIT) {
    failResult.reset();
    ctrl->AddMove();
    return true;
  }
  if (kind == board::GameOver::TIMEBOMB) {
    failResult.reset();
    ctrl->AddTimebomb();
    return true;
  }
  return false;
}

void PlaySceneHandler::Subscribe() {
  board::PuzzleCtrl* ctrl = puzzleCtrl.get();
  if (subscribed_.get() == ctrl) return;
  Unsubscribe();
  engine::Ref<PlaySceneHandler> self(this);
  tokens_[0] = ctrl->onPuzzlePrevClear.Subscribe([self] {
    if (PlaySceneHandler* h = self.get()) h->isPrevClear = true;
  });
  tokens_[1] = ctrl->onPuzzleClear.Subscribe([self](const board::ScoreInfo& s) {
    PlaySceneHandler* h = self.get();
    if (!h) return;
    h->clearResult = s;
    h->clearResult->gameOver = board::GameOver::CLEAR;
  });
  tokens_[2] = ctrl->onPuzzleFail.Subscribe([self](const board::ScoreInfo& s) {
    if (PlaySceneHandler* h = self.get()) h->failResult = s;
  });
  tokens_[3] = ctrl->onRemainCount.Subscribe([self](int32_t n) {
    if (PlaySceneHandler* h = self.get()) h->remainCount = n;
  });
  tokens_[4] = ctrl->onUseItem.Subscribe([](board::UseItem, bool) {});
  tokens_[5] = ctrl->onTouchCount.Subscribe([self](int32_t n) {
    if (PlaySceneHandler* h = self.get()) h->touchCount = n;
  });
  subscribed_ = ctrl;
}

void PlaySceneHandler::Unsubscribe() {
  board::PuzzleCtrl* ctrl = subscribed_.get();
  if (ctrl) {
    ctrl->onPuzzlePrevClear.Unsubscribe(tokens_[0]);
    ctrl->onPuzzleClear.Unsubscribe(tokens_[1]);
    ctrl->onPuzzleFail.Unsubscribe(tokens_[2]);
    ctrl->onRemainCount.Unsubscribe(tokens_[3]);
    ctrl->onUseItem.Unsubscribe(tokens_[4]);
    ctrl->onTouchCount.Unsubscribe(tokens_[5]);
  }
  tokens_ = {};
  subscribed_.reset();
}

}  // namespace game
