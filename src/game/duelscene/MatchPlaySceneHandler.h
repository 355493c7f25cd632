#pragma once
// The handler of the scene "MatchPlayScene", where the daily duel is played. On the frame it
// shares with the level's play scene (PlaySceneHandlerBase: the board's place, the item
// bar, the pause menu, tutorial steps) it draws the layout among the levels that can hold
// a move, hands it to the duel controller behind the player's turn ribbon, shows the turns
// left and the share bar, runs the first duel's tutorial, and on the end of a duel counts
// the win, logs the stage, shows the clear or fail popup and asks for the cloud upload.
#include <any>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/foundation/data/LevelData.h"
#include "src/game/duel/MatchPuzzleCtrl.h"
#include "src/game/duelscene/MatchPuzzleProgress.h"
#include "src/game/scenes/PlaySceneHandlerBase.h"
#include "src/game/scenes/TutorialInfo.h"

namespace game {

class MatchPlaySceneHandler : public PlaySceneHandlerOf<MatchPuzzleCtrl> {
 public:
  static constexpr const char* kSceneName = "MatchPlayScene";
  // The stage event's name is this and the day's win count.
  static constexpr const char* kStagePrefix = "DailyPuzzle_";
  static constexpr int32_t kFlashAt = 3;

  engine::Ref<MatchPuzzleProgress> progress;

  // A stage event was started and not yet ended.
  static bool isProgressLevel;

  MatchPlaySceneHandler();
  void OnEnterScene(const std::any& param) override;
  void OnLeaveScene() override;

  // Starts a duel: the first on entering, and a new one (new layout, new turns) on a retry.
  void Init();

  void OnClear();
  void OnFail();
  void OnRemainCount(int32_t count);
  void OnUseItem(board::UseItem item, bool isUsed);
  void OnClickPause() { OpenPause(); }

  // Whether the tutorial routine is still under way (tests).
  bool IsTutorialRunning() const { return tutorialRoutine_.IsRunning(); }

 private:
  void OnPauseClosed(bool resume) override;
  void Subscribe();
  void OnRibbonClosed();
  void OrlemStart();
  void OrlemEnd(bool isSuccess);
  engine::Routine CoTutorial(TutorialInfo::TutorialList tutorials);

  engine::RoutineHandle tutorialRoutine_;
};

}  // namespace game
