#pragma once
// What the handlers of the two board scenes share, the level's (PlaySceneHandler) and the
// daily duel's (MatchPlaySceneHandler): the views around the board, sizing the cells and
// centring the board between its markers, the banner anchor, the scene's music, the item
// bar (the wallet's counts, the armed item's mark, the store for an item the wallet lacks,
// the spend of a fired item), the pause menu from its button, the back key or an
// application pause, one tutorial step's overlay and the answer it brings, and the
// subscriptions to the controller's events. PlaySceneHandlerOf<Ctrl> adds what differs only
// by the kind of controller; each handler keeps its own set-up, counters and endings.
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "src/board/core/BoardTypes.h"
#include "src/foundation/core/AtomicEvent.h"
#include "src/foundation/data/LevelData.h"
#include "src/foundation/toolkit/Point.h"
#include "src/game/scenes/TutorialInfo.h"
#include "src/scene/IGameScene.h"
#include "src/scene/PopupAnimation.h"
#include "src/scene/kit/AnimateColorChange.h"

namespace board {
class BlockGrid;
}

namespace game {

class PlaySceneHandlerBase : public engine::Component, public scene::IGameScene {
 public:
  // One in-level item's button on the item bar and what it shows.
  struct ItemSlot {
    engine::Ref<engine::Object> button, lock, plus, check;
    engine::Ref<engine::TextMesh> count;
    engine::Ref<engine::SpriteRenderer> countBg;
  };
  // The bar's order: drill, col, row, pop, shuffle.
  enum ItemButton : size_t { kDrill = 0, kCol, kRow, kPop, kShuffle, kItemButtons };
  // Local z of a bar's parts (smaller is nearer): the buttons, the armed one, the top bar
  // and the top bar while an item is armed. The backdrop of an armed item stands at -5.
  struct BarDepths {
    float button, armed, top, topArmed;
  };

  // ---- views (set by the scene's builder) ----
  // The band the board may fill; the whole camera view when either is unset.
  engine::Ref<engine::Object> bottomPoint;
  engine::Ref<engine::Object> topPoint;
  engine::Ref<engine::TextMesh> remainCount;  // the moves or turns left
  engine::Ref<scene::AnimateColorChange> remainColor;
  engine::Ref<engine::Object> top;
  engine::Ref<engine::Object> bannerAnchor;
  engine::Ref<engine::Object> itemBlackBg;  // the backdrop behind an armed item
  std::array<ItemSlot, kItemButtons> items;
  engine::Ref<scene::PopupAnimation> tutorialPopupAnimation;

  std::shared_ptr<Data::LevelData> currentLevel;

  // Registers the scene's messages: entering, leaving, the data exchange and the back key.
  void Awake() override;
  void OnDestroy() override;
  // Pausing the application opens the pause menu while this scene shows without a popup.
  void OnApplicationPause(bool paused) override;
  void DoDataExchange() override {}
  void OnEnterScene(const std::any& param) override = 0;
  void OnLeaveScene() override = 0;
  void OnEscape() { OpenPause(); }

  // The board's cell size from the screen, before a level is laid out.
  void SetCoordinate();
  // Centres the level's used cells between the markers; a level without any board cell
  // leaves the board where it is.
  void SetCtrlPosition();
  void SetItemCount();
  void SetItemCheck(board::UseItem item);
  // An item button: an item the wallet holds is armed (or whatever is armed disarmed), the
  // shuffle used at once; one it lacks opens the store, and the bar shows the counts again
  // when the store closes. Nothing while the board is busy.
  void OnClickItem(board::UseItem item);
  // The pause button; nothing while the board is busy. Leaving through the menu is the
  // handler's OnPauseClosed.
  void OpenPause();

  // The wallet id, log name, bar slot and tutorial item index of an in-level item.
  static const char* ItemId(board::UseItem item);
  static const char* ItemName(board::UseItem item);
  static ItemButton SlotOf(board::UseItem item);
  static board::UseItem ItemOfTutorialIndex(int32_t index);
  // What every board's item bar shows: the counts the wallet holds (a "+" where it holds
  // none), and the armed item standing in front of the backdrop that dims the rest.
  static void ShowItemCounts(const std::array<ItemSlot, kItemButtons>& items);
  static void ShowArmedItem(const std::array<ItemSlot, kItemButtons>& items, engine::Object* backdrop,
                            engine::Object* topBar, board::UseItem item, const BarDepths& depths);

 protected:
  // `name` names the handler in its log lines.
  PlaySceneHandlerBase(const char* name, BarDepths depths) : name_(name), depths_(depths) {}

  // ---- the controller's part (PlaySceneHandlerOf) ----
  virtual engine::Component* BoardCtrl() const = 0;
  virtual board::BlockGrid* BoardGrid() const = 0;
  // Input is shut, or there is no controller.
  virtual bool Busy() const = 0;
  // An item the wallet holds was pressed while the board takes input.
  virtual void UseHeldItem(board::UseItem item) = 0;
  virtual void TutorialTouch(foundation::Point cell) = 0;
  // The pause menu closed; `resume` false leaves the scene.
  virtual void OnPauseClosed(bool resume) = 0;

  static void SetMusic(const char* bgmName);
  static void SetActive(const engine::Ref<engine::Object>& o, bool on);
  static void SetDepth(engine::Object* o, float z);
  // The frame of a board being laid out: the flash stopped, no backdrop, the top bar at
  // its depth, the banner anchored below the bar and the cells sized.
  void ResetFrame();
  // The wallet pays one of a fired item, with its inventory and economy logs; the bar
  // shows the counts again.
  void SpendItem(board::UseItem item);
  // Shows `step` over the board of `ctrl` as the `running`th of its list. The flag it
  // returns is set once the overlay has closed; the answer then goes to `noteSkip` and,
  // unless skipped, its tap or item press to the board (while this handler lives).
  std::shared_ptr<bool> QueueTutorialStep(engine::Component& ctrl, TutorialInfo::Tutorial* step, int32_t running,
                                          std::function<void(bool skipped)> noteSkip);

  // The subscriptions to one controller's events: BeginSubscribe is false for no
  // controller or the one already subscribed to, and otherwise undoes the earlier ones;
  // Listen subscribes to one event; Unsubscribe undoes them all (those of a controller
  // already gone need no undoing).
  bool BeginSubscribe(engine::Component* ctrl);
  template <class... Args, class F>
  void Listen(foundation::AtomicEvent<Args...>& event, F handler) {
    const int token = event.Subscribe(std::move(handler));
    unsubscribes_.push_back([&event, token] { event.Unsubscribe(token); });
  }
  void Unsubscribe();

 private:
  void FollowTutorialStep(const TutorialInfo::Tutorial& step, foundation::Point tapped);

  const char* name_;
  BarDepths depths_;
  engine::Ref<engine::Component> subscribed_;
  std::vector<std::function<void()>> unsubscribes_;
};

// The controller's part of the base, alike for both kinds of board controller
// (board::PuzzleCtrl, MatchPuzzleCtrl): each shuts input by `touchBlocker`, takes a
// tutorial's tap through TutorialTouch, arms an item through UseItemDrill to UseItemPop
// and shuffles at once through UseItemShuffle.
template <class Ctrl>
class PlaySceneHandlerOf : public PlaySceneHandlerBase {
 public:
  engine::Ref<Ctrl> puzzleCtrl;

 protected:
  using PlaySceneHandlerBase::PlaySceneHandlerBase;

  engine::Component* BoardCtrl() const override { return puzzleCtrl.get(); }
  board::BlockGrid* BoardGrid() const override {
    Ctrl* ctrl = puzzleCtrl.get();
    return ctrl ? ctrl->grid.get() : nullptr;
  }
  bool Busy() const override {
    const Ctrl* ctrl = puzzleCtrl.get();
    return !ctrl || ctrl->touchBlocker;
  }
  void UseHeldItem(board::UseItem item) override {
    Ctrl* ctrl = puzzleCtrl.get();
    switch (item) {
      case board::UseItem::SHUFFLE: ctrl->UseItemShuffle(); return;
      case board::UseItem::DRILL: ctrl->UseItemDrill(); break;
      case board::UseItem::COL: ctrl->UseItemCol(); break;
      case board::UseItem::ROW: ctrl->UseItemRow(); break;
      case board::UseItem::POP: ctrl->UseItemPop(); break;
      default: break;
    }
    SetItemCheck(ctrl->useItem);
  }
  void TutorialTouch(foundation::Point cell) override {
    if (Ctrl* ctrl = puzzleCtrl.get()) ctrl->TutorialTouch(cell);
  }
};

}  // namespace game
