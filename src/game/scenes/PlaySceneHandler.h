#pragma once
// The handler of the scene "PlayScene", where one level is played. On the frame it shares
// with the duel's scene (PlaySceneHandlerBase: the board's place, the item bar, the pause
// menu, tutorial steps) it shows which items the tutorials have unlocked, hands the
// controller the current level behind the ready ribbon, runs the level's tutorial steps as
// the moves go by, logs the items spent and takes a developer's keys. The end of a level
// (records, clear coins, result popups, continues, end logs) is in PlaySceneHandlerEnd.cpp.
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/routine/Routine.h"
#include "src/board/play/PuzzleCtrl.h"
#include "src/foundation/data/LevelData.h"
#include "src/game/scenes/PlaySceneHandlerBase.h"
#include "src/game/scenes/TutorialInfo.h"
#include "src/scene/IGameScene.h"
#include "src/scene/PopupAnimation.h"
#include "src/scene/kit/AnimateColorChange.h"
#include "src/scene/kit/JewelBannerAnchor.h"

namespace game {

enum class ClearType : int32_t;  // what the clear popup closes with

// The log label of a level: its index, and "@author" when it has one.
class OrlemLogEvent {
 public:
  static std::string Log(const Data::LevelData* level);
};

class PlaySceneHandler : public PlaySceneHandlerOf<board::PuzzleCtrl> {
 public:
  static constexpr const char* kSceneName = "PlayScene";

  engine::Ref<engine::TextMesh> levelTitle;  // "Level N" of the level being played
  engine::Ref<engine::Object> btnSkip;

  std::array<bool, 3> useBoosters{};
  int32_t retryCount = 0;
  bool isShowTutorial = false;
  bool isSkip = false;
  bool isClearTime = false;
  float time = 0;
  std::string authorInfo;
  static bool isProgressLevel;

  // The end of this play as the handler took it, for those who watch the scene (the
  // scripted player, the headless demo): the clear, or the failure still waiting for its answer.
  std::optional<board::ScoreInfo> clearResult;  // gameOver marked CLEAR
  std::optional<board::ScoreInfo> failResult;   // cleared again by a continue
  int32_t touchCount = 0;
  bool isPrevClear = false;
  int32_t remainMoves = 0;

  PlaySceneHandler();
  void Awake() override;
  void Update() override;

  // Boosters (bool[3]) as the parameter; a level record given instead becomes the current
  // level, as the title screen passes it.
  void OnEnterScene(const std::any& param) override;
  void OnLeaveScene() override;

  // Lays out and starts the current level; `isScreenShot` shows no tutorial or ribbon.
  void Init(bool isScreenShot = false);
  // Makes `level` current and starts it.
  void StartLevel(std::shared_ptr<Data::LevelData> level);

  // ---- the end of a level (PlaySceneHandlerEnd.cpp) ----
  // Coins per star count 0 to 3; a clear pays the rise between two counts.
  static constexpr std::array<int32_t, 4> kStarCoins{0, 0, 0, 2};
  static int32_t ClearCoins(int32_t previousStars, int32_t stars);
  // The three continues a play may take.
  static constexpr int32_t kMaxContinues = 3;
  void OnPrevClear();
  void OnClear(board::ScoreInfo scoreInfo);
  void OnFail(board::ScoreInfo scoreInfo);
  // Closes the stage logs of the play, once: a second call does nothing.
  void OrlemEnd(bool isSuccess, const board::ScoreInfo& scoreInfo);
  // A developer's shortcut to the end: a 3-star clear, or a failure with `move` moves left.
  void ShowGameOver(bool isWin, int32_t move);
  // 5 more moves after TOUCHLIMIT, 5 more lives on every time bomb after TIMEBOMB.
  void Continue(board::GameOver kind);
  void NoContinue(const board::ScoreInfo& scoreInfo);
  // After the clear popup: an item introduction or the rate prompt, then the choice.
  void OnCloseClearPopup(ClearType type);
  void OnCloseClearNext(ClearType type);
  // The label of the failure's "LevelQuality" line: "FailType:..|Retry:..|KIND:left..";
  // `total` and `left` sum the level's mission targets and what the play left of them.
  std::string FailQualityText(const board::ScoreInfo& scoreInfo, int32_t& total, int32_t& left) const;

  void OnRemainCount(int32_t count);
  void OnTouchCount(int32_t count);
  void OnUseItem(board::UseItem item, bool used);

  // Shows the buttons of the items the tutorials have unlocked, a lock on the others.
  void SetItemActive();

  // The buttons of the scene's bars, as its builder binds them.
  void OnClickItemDrill() { OnClickItem(board::UseItem::DRILL); }
  void OnClickItemCol() { OnClickItem(board::UseItem::COL); }
  void OnClickItemRow() { OnClickItem(board::UseItem::ROW); }
  void OnClickItemPop() { OnClickItem(board::UseItem::POP); }
  void OnClickItemShuffle() { OnClickItem(board::UseItem::SHUFFLE); }
  void OnClickPause() { OpenPause(); }

 private:
  void OnPauseClosed(bool resume) override;
  void Subscribe();
  void OrlemStart();
  // The controller's missions, moves used and score on a failure record that lacks them.
  board::ScoreInfo Completed(board::ScoreInfo scoreInfo) const;
  void ShowReady(const std::shared_ptr<Data::LevelData>& level);
  // Queues `name`; a popup the game lacks is logged and answered at once with none.
  void QueueEndPopup(const std::string& name, std::any param, std::function<void(const std::any&)> onClose);
  static void ToLevelMap();
  void StartTutorials(int32_t count);
  engine::Routine CoTutorial(TutorialInfo::TutorialList steps);
  engine::Routine CoLevelScreenShot();
  bool IsUnlocked(board::UseItem item) const;

  engine::RoutineHandle tutorialRoutine_;
  engine::RoutineHandle screenShotRoutine_;
};

}  // namespace game
