#pragma once
// The handler of the scene "PlayScene", where one level is played: it sizes and centres
// the board for the screen, fills the item bar from the wallet, hands the controller the
// current level behind the ready ribbon, runs the level's tutorial steps as the moves go
// by, spends the in-level items and opens the pause menu. The end of a level (records,
// clear coins, result popups, continues, end logs) is in PlaySceneHandlerEnd.cpp.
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

class PlaySceneHandler : public engine::Component, public scene::IGameScene {
 public:
  // One in-level item's button on the item bar and what it shows.
  struct ItemSlot {
    engine::Ref<engine::Object> button, lock, plus, check;
    engine::Ref<engine::TextMesh> count;
    engine::Ref<engine::SpriteRenderer> countBg;
  };
  // The bar's order: drill, col, row, pop, shuffle.
  enum ItemButton : size_t { kDrill = 0, kCol, kRow, kPop, kShuffle, kItemButtons };
  static constexpr const char* kSceneName = "PlayScene";

  engine::Ref<board::PuzzleCtrl> puzzleCtrl;
  // The band the board may fill; the whole camera view when either is unset.
  engine::Ref<engine::Object> bottomPoint;
  engine::Ref<engine::Object> topPoint;
  engine::Ref<engine::TextMesh> remainCount;  // the controller's moves text when unset
  engine::Ref<engine::TextMesh> levelTitle;   // "Level N" of the level being played
  engine::Ref<scene::AnimateColorChange> remainColor;
  engine::Ref<engine::Object> top;
  engine::Ref<engine::Object> bannerAnchor;
  engine::Ref<engine::Object> btnSkip;
  engine::Ref<scene::PopupAnimation> tutorialPopupAnimation;
  engine::Ref<engine::Object> itemBlackBg;
  std::array<ItemSlot, kItemButtons> items;

  std::shared_ptr<Data::LevelData> currentLevel;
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

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void DoDataExchange() override {}
  // Boosters (bool[3]) as the parameter; a level record given instead becomes the current
  // level, as the title screen passes it.
  void OnEnterScene(const std::any& param) override;
  void OnLeaveScene() override;
  void OnEscape();

  // The board's cell size from the screen, before a level is laid out.
  void SetCoordinate();
  // Lays out and starts the current level; `isScreenShot` shows no tutorial or ribbon.
  void Init(bool isScreenShot = false);
  // Makes `level` current and starts it.
  void StartLevel(std::shared_ptr<Data::LevelData> level);
  // Centres the level's used cells between the markers.
  void SetCtrlPosition();

  // ---- the end of a level (PlaySceneHandlerEnd.cpp) ----
  // Coins of "jewelcoin" per star count 0 to 3; a clear pays the rise between two counts.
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

  void SetItemActive();
  void SetItemCount();
  void SetItemCheck(board::UseItem item);

  void OnClickItemDrill() { OnClickItem(board::UseItem::DRILL); }
  void OnClickItemCol() { OnClickItem(board::UseItem::COL); }
  void OnClickItemRow() { OnClickItem(board::UseItem::ROW); }
  void OnClickItemPop() { OnClickItem(board::UseItem::POP); }
  void OnClickItemShuffle();
  void OnClickPause();

  // The wallet id, bar slot and tutorial item index of an in-level item.
  static const char* ItemId(board::UseItem item);
  static ItemButton SlotOf(board::UseItem item);
  // What every board's item bar shows: the counts the wallet holds (a "+" where it holds
  // none), and the armed item standing in front of the backdrop that dims the rest.
  struct BarDepths {
    float button, armed, top, topArmed;
  };
  static void ShowItemCounts(const std::array<ItemSlot, kItemButtons>& items);
  static void ShowArmedItem(const std::array<ItemSlot, kItemButtons>& items, engine::Object* backdrop,
                            engine::Object* topBar, board::UseItem item, const BarDepths& depths);
  static board::UseItem ItemOfTutorialIndex(int32_t index);

 private:
  void Subscribe();
  void Unsubscribe();
  void OnClickItem(board::UseItem item);
  void OnPauseClosed(bool resume);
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
  bool Busy() const;
  bool IsUnlocked(board::UseItem item) const;

  std::array<int, 6> tokens_{};
  engine::Ref<board::PuzzleCtrl> subscribed_;
  engine::RoutineHandle tutorialRoutine_;
  engine::RoutineHandle screenShotRoutine_;
};

}  // namespace game
