#pragma once
// The handler of the scene "PlayScene", where one level is played: it sizes and centres
// the board for the screen, fills the item bar from the wallet, hands the controller the
// current level behind the ready ribbon, runs the level's tutorial steps as the moves go
// by, spends the in-level items, opens the pause menu, and offers the continue that a
// failure allows.
#include <any>
#include <array>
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

  // What the play scene has heard so far (the end of a level reads these).
  std::optional<board::ScoreInfo> clearResult;  // gameOver marked CLEAR
  std::optional<board::ScoreInfo> failResult;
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
  // Where the board goes, from the middle, so that the level's used cells sit in the
  // middle at the current cell size; none for a level without a used cell.
  static std::optional<engine::Vec2> UsedCellsOffset(const Data::LevelData& level);
  // After a failure: 5 more moves after TOUCHLIMIT, 5 more lives for every time bomb after
  // TIMEBOMB; none after NOTOUCHBLOCK. False when there is nothing to continue.
  bool Continue();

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
  static board::UseItem ItemOfTutorialIndex(int32_t index);

 private:
  void Subscribe();
  void Unsubscribe();
  void OnClickItem(board::UseItem item);
  void OnPauseClosed(bool resume);
  void OrlemStart();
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
