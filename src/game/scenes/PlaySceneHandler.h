#pragma once
// The play scene's side of its contract with the puzzle controller: it sizes the board's
// cells to the screen, hands the controller the current level, listens to its six
// events, and offers the continue that a failure allows.
#include <any>
#include <array>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "src/board/play/PuzzleCtrl.h"
#include "src/foundation/data/LevelData.h"
#include "src/scene/IGameScene.h"

namespace game {

class PlaySceneHandler : public engine::Component, public scene::IGameScene {
 public:
  engine::Ref<board::PuzzleCtrl> puzzleCtrl;
  // The band the board may fill; the whole camera view when either is unset.
  engine::Ref<engine::Object> bottomAnchor;
  engine::Ref<engine::Object> topAnchor;
  std::array<bool, 3> useBoosters{};

  // What the play scene has heard so far.
  std::optional<board::ScoreInfo> clearResult;  // gameOver marked CLEAR
  std::optional<board::ScoreInfo> failResult;
  int32_t remainCount = 0;
  int32_t touchCount = 0;
  bool isPrevClear = false;

  void Awake() override;
  void OnDestroy() override;

  void DoDataExchange() override {}
  // Starts the level the map chose (the data tree's current level), or the record passed.
  void OnEnterScene(const std::any& param) override;
  void OnLeaveScene() override;

  // Sets the board's cell size from the screen before a level is laid out.
  void SetCoordinate();
  void StartLevel(std::shared_ptr<Data::LevelData> level);
  // After a failure: 5 more moves after TOUCHLIMIT, 5 more lives for every time bomb after
  // TIMEBOMB; none after NOTOUCHBLOCK. False when there is nothing to continue.
  bool Continue();

 private:
  void Subscribe();
  void Unsubscribe();

  std::array<int, 6> tokens_{};
  engine::Ref<board::PuzzleCtrl> subscribed_;
};

}  // namespace game
