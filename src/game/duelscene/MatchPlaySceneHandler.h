#pragma once
// The handler of the scene "MatchPlayScene", where the daily duel is played: it sizes and
// centres the board, draws the layout among the levels that can hold a move, hands it to
// the duel controller behind the player's turn ribbon, shows the turns left, the item bar
// and the share bar, runs the first duel's tutorial, and on the end of a duel counts the
// win, logs the stage, shows the clear or fail popup and asks for the cloud upload.
#include <any>
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/routine/Routine.h"
#include "src/foundation/data/LevelData.h"
#include "src/game/duel/MatchPuzzleCtrl.h"
#include "src/game/duelscene/MatchPuzzleProgress.h"
#include "src/game/scenes/PlaySceneHandler.h"
#include "src/game/scenes/TutorialInfo.h"
#include "src/scene/IGameScene.h"
#include "src/scene/PopupAnimation.h"
#include "src/scene/kit/AnimateColorChange.h"

namespace game {

class MatchPlaySceneHandler : public engine::Component, public scene::IGameScene {
 public:
  using ItemSlot = PlaySceneHandler::ItemSlot;
  static constexpr const char* kSceneName = "MatchPlayScene";
  // The stage event's name is this and the day's win count.
  static constexpr const char* kStagePrefix = "DailyPuzzle_";
  static constexpr int32_t kFlashAt = 3;

  engine::Ref<MatchPuzzleCtrl> puzzleCtrl;
  engine::Ref<engine::TextMesh> remainCount;
  engine::Ref<scene::AnimateColorChange> remainColor;
  engine::Ref<engine::Object> top;
  engine::Ref<engine::Object> topPoint;
  engine::Ref<engine::Object> bottomPoint;
  engine::Ref<engine::Object> bannerAnchor;
  engine::Ref<engine::Object> itemBlackBg;
  std::array<ItemSlot, PlaySceneHandler::kItemButtons> items;
  engine::Ref<scene::PopupAnimation> tutorialPopupAnimation;
  engine::Ref<MatchPuzzleProgress> progress;

  std::shared_ptr<Data::LevelData> currentLevel;
  // A stage event was started and not yet ended.
  static bool isProgressLevel;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void DoDataExchange() override {}
  void OnEnterScene(const std::any& param) override;
  void OnLeaveScene() override;
  void OnEscape() { OnClickPause(); }

  // Starts a duel: the first on entering, and a new one (new layout, new turns) on a retry.
  void Init();
  void SetCoordinate();
  void SetCtrlPosition();

  void OnClear();
  void OnFail();
  void OnRemainCount(int32_t count);
  void OnUseItem(board::UseItem item, bool isUsed);

  void SetItemCount();
  void SetItemCheck(board::UseItem item);

  void OnClickItemDrill() { OnClickItem(board::UseItem::DRILL); }
  void OnClickItemCol() { OnClickItem(board::UseItem::COL); }
  void OnClickItemRow() { OnClickItem(board::UseItem::ROW); }
  void OnClickItemPop() { OnClickItem(board::UseItem::POP); }
  void OnClickItemShuffle();
  void OnClickPause();

  // Whether the tutorial routine is still under way (tests).
  bool IsTutorialRunning() const { return tutorialRoutine_.IsRunning(); }

 private:
  void Subscribe();
  void Unsubscribe();
  void OnClickItem(board::UseItem item);
  void OnRibbonClosed();
  void OnPauseClosed(bool resume);
  void OrlemStart();
  void OrlemEnd(bool isSuccess);
  bool Busy() const;
  engine::Routine CoTutorial(TutorialInfo::TutorialList tutorials);

  std::array<int, 8> tokens_{};
  engine::Ref<MatchPuzzleCtrl> subscribed_;
  engine::RoutineHandle tutorialRoutine_;
};

}  // namespace game
