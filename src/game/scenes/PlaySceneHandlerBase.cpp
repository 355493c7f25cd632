/*
 * Joins a board scene's item bar, pause menu and tutorial overlay to the wallet, the popup queue
 * and the controller hooks that a concrete handler supplies. Awake registers the scene's messages;
 * after that, item presses, the back key and a tutorial's item steps pass the Busy check before a
 * popup opens or an item is armed. Popup callbacks hold a Ref to the handler and look it up again
 * when they run, because the handler may be gone by then. Counts are read from the wallet at each
 * refresh and not kept here, so code that changes the wallet must ask for a refresh.
 */
#include "src/game/scenes/PlaySceneHandlerBase.h"

#include <string>
#include <utility>

#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/popups/CoffertonCustomLogger.h"
#include "src/game/popups/EconomyLog.h"
#include "src/game/scenes/BoardFrame.h"
#include "src/game/scenes/Director.h"
#include "src/scene/Scene.h"
#include "src/scene/kit/JewelBannerAnchor.h"
#include "src/store/Wallet.h"

namespace game {

using SvcModule::TLSound::TLSoundHelper;
using SvcPlatform::Diagnostics::Debugger;

namespace {

int32_t ItemCount(board::UseItem item) {
  const char* id = PlaySceneHandlerBase::ItemId(item);
  // An item without a wallet id and an invalid wallet both count as 0, so callers treat either as
  // an item not held.
  return id && store::Wallet::IsValid() ? store::Wallet::GetItemCount(id) : 0;
}

}  // namespace

// ---- the items ----

const char* PlaySceneHandlerBase::ItemId(board::UseItem item) {
  switch (item) {
    case board::UseItem::DRILL: return "item_drill";
    case board::UseItem::SHUFFLE: return "item_shuffle";
    case board::UseItem::COL: return "item_col";
    case board::UseItem::ROW: return "item_row";
    case board::UseItem::POP: return "item_pop";
    // Boosters and NONE have no id; ItemCount and SpendItem test for this null before they touch
    // the wallet.
    default: return nullptr;
  }
}

const char* PlaySceneHandlerBase::ItemName(board::UseItem item) {
  switch (item) {
    case board::UseItem::DRILL: return "DRILL";
    case board::UseItem::SHUFFLE: return "SHUFFLE";
    case board::UseItem::COL: return "COL";
    case board::UseItem::ROW: return "ROW";
    case board::UseItem::POP: return "POP";
    case board::UseItem::BOOSTER_COLROW: return "BOOSTER_COLROW";
    case board::UseItem::BOOSTER_BOMB: return "BOOSTER_BOMB";
    case board::UseItem::BOOSTER_POP: return "BOOSTER_POP";
    default: return "NONE";
  }
}

PlaySceneHandlerBase::ItemButton PlaySceneHandlerBase::SlotOf(board::UseItem item) {
  switch (item) {
    case board::UseItem::DRILL: return kDrill;
    case board::UseItem::COL: return kCol;
    case board::UseItem::ROW: return kRow;
    case board::UseItem::POP: return kPop;
    case board::UseItem::SHUFFLE: return kShuffle;
    // One past the last slot stands for "no slot", so a caller must rule it out before indexing an
    // items array.
    default: return kItemButtons;
  }
}

board::UseItem PlaySceneHandlerBase::ItemOfTutorialIndex(int32_t index) {
  // This order is not the bar's: index 1 is the shuffle, which sits in slot 4, so an index can't
  // be cast to an ItemButton.
  switch (index) {
    case 0: return board::UseItem::DRILL;
    case 1: return board::UseItem::SHUFFLE;
    case 2: return board::UseItem::ROW;
    case 3: return board::UseItem::COL;
    case 4: return board::UseItem::POP;
    default: return board::UseItem::NONE;
  }
}

// ---- the scene's messages ----

void PlaySceneHandlerBase::Awake() {
  HandleWith("OnEnterScene", [this](const std::any& param) -> std::any {
    OnEnterScene(param);
    return {};
  });
  Handle("OnLeaveScene", &PlaySceneHandlerBase::OnLeaveScene);
  Handle("DoDataExchange", &PlaySceneHandlerBase::DoDataExchange);
  Handle("OnEscape", &PlaySceneHandlerBase::OnEscape);
}

// The controller may outlive this handler, so its events must let go of the callbacks added
// through Listen.
void PlaySceneHandlerBase::OnDestroy() { Unsubscribe(); }

void PlaySceneHandlerBase::OnApplicationPause(bool paused) {
  if (!paused || scene::Scene::IsPopupOpen()) return;
  // The message can reach a handler whose scene is not the current one; that handler must not open
  // a menu over another scene.
  if (scene::Scene::CurrentScene() != gameObject()) return;
  OpenPause();
}

void PlaySceneHandlerBase::SetMusic(const char* bgmName) {
  if (Director* director = Director::InstanceIfAny()) {
    director->bgmName = bgmName;
    director->BGMSetting();
  }
}

void PlaySceneHandlerBase::SetActive(const engine::Ref<engine::Object>& o, bool on) {
  if (engine::Object* obj = o.get()) obj->SetActive(on);
}

void PlaySceneHandlerBase::SetDepth(engine::Object* o, float z) {
  if (!o) return;
  engine::Vec3 at = o->transform().localPosition();
  at.z = z;
  o->transform().SetLocalPosition(at);
}

// ---- the board's frame ----

void PlaySceneHandlerBase::ResetFrame() {
  if (remainColor) remainColor->Stop();
  // Puts back the backdrop and top bar that ShowArmedItem moved; check marks and button depths are
  // reset by SetItemCheck instead.
  SetActive(itemBlackBg, false);
  SetDepth(top.get(), depths_.top);
  if (Director* director = Director::InstanceIfAny())
    if (scene::JewelBannerAnchor* anchor = director->jewelBannerAnchor.get()) {
      anchor->Init();
      if (bannerAnchor) anchor->SetBottomPosition(bannerAnchor.get());
      if (top) anchor->SetTopPosition(top.get());
    }
  SetCoordinate();
}

void PlaySceneHandlerBase::SetCoordinate() {
  BoardFrame::FitCells(topPoint.get(), bottomPoint.get(), BoardGrid(), name_);
}

void PlaySceneHandlerBase::SetCtrlPosition() {
  engine::Component* ctrl = BoardCtrl();
  engine::Vec3 at;
  // The tests run left to right: the level is dereferenced after its null check, and `at` is used
  // once CentreOf has filled it.
  if (ctrl && currentLevel && BoardFrame::CentreOf(*currentLevel, topPoint.get(), bottomPoint.get(), at))
    ctrl->transform().SetLocalPosition(at);
}

// ---- the item bar ----

void PlaySceneHandlerBase::ShowItemCounts(const std::array<ItemSlot, kItemButtons>& items) {
  for (board::UseItem item : {board::UseItem::DRILL, board::UseItem::SHUFFLE, board::UseItem::COL, board::UseItem::ROW,
                              board::UseItem::POP}) {
    // Each item in the list has a slot; one added without a case in SlotOf would index past the
    // array.
    const ItemSlot& slot = items[SlotOf(item)];
    const int32_t count = ItemCount(item);
    // The plus and the number exclude each other: a count of 0 shows the plus on green, a count of
    // 3 shows "3" on blue.
    SetActive(slot.plus, count <= 0);
    if (engine::TextMesh* text = slot.count.get()) {
      text->gameObject()->SetActive(count > 0);
      text->text = std::to_string(count);
    }
    if (engine::SpriteRenderer* bg = slot.countBg.get()) bg->SetSprite("ui", count > 0 ? "btn_blue_xs" : "btn_green_xs");
  }
}

void PlaySceneHandlerBase::ShowArmedItem(const std::array<ItemSlot, kItemButtons>& items, engine::Object* backdrop,
                                         engine::Object* topBar, board::UseItem item, const BarDepths& depths) {
  // Everything goes back to rest first, so moving from one armed item to another leaves a single
  // mark, and NONE simply disarms.
  if (backdrop) backdrop->SetActive(false);
  for (const ItemSlot& slot : items) {
    SetActive(slot.check, false);
    SetDepth(slot.button.get(), depths.button);
  }
  SetDepth(topBar, depths.top);
  const ItemButton armed = SlotOf(item);
  if (armed == kItemButtons) return;
  SetActive(items[armed].check, true);
  SetDepth(items[armed].button.get(), depths.armed);
  if (backdrop) backdrop->SetActive(true);
  SetDepth(topBar, depths.topArmed);
}

void PlaySceneHandlerBase::SetItemCount() { ShowItemCounts(items); }

void PlaySceneHandlerBase::SetItemCheck(board::UseItem item) {
  ShowArmedItem(items, itemBlackBg.get(), top.get(), item, depths_);
}

void PlaySceneHandlerBase::OnClickItem(board::UseItem item) {
  if (Busy()) return;
  TLSoundHelper::Play("button_click");
  // Pressing charges nothing; the wallet pays in SpendItem.
  if (ItemCount(item) > 0) {
    UseHeldItem(item);
    return;
  }
  engine::Ref<PlaySceneHandlerBase> self(this);
  scene::Scene::QueuePopup("ItemStorePopup", item, [self](const std::any&) {
    // The popup's result is ignored, since the refresh reads the wallet itself.
    if (PlaySceneHandlerBase* h = self.get()) h->SetItemCount();
  });
}

void PlaySceneHandlerBase::SpendItem(board::UseItem item) {
  // Items without an id skip the payment and its logs but still refresh the bar.
  if (const char* id = ItemId(item)) {
    if (!store::Wallet::Use(id, 1))
      Debugger::LogWarning(std::string(name_) + ".OnUseItem : the wallet had no " + id);
    CoffertonCustomLogger::InventoryLog(CoffertonStatus::USE, "playscene", id, 1);
    EconomyLog::SendEconomyLog(LOG_FROM::ON_PLAYING, LOG_TYPE::CONSUMPTION, id, 1);
  }
  SetItemCount();
}

// ---- the pause menu ----

void PlaySceneHandlerBase::OpenPause() {
  if (Busy()) return;
  TLSoundHelper::Play("button_click");
  engine::Ref<PlaySceneHandlerBase> self(this);
  scene::Scene::QueuePopup("PausePopup", {}, [self](const std::any& result) {
    const auto* resume = std::any_cast<bool>(&result);
    // Only an explicit false leaves: an empty result or one of another type gives a null pointer
    // here and counts as resume.
    if (PlaySceneHandlerBase* h = self.get()) h->OnPauseClosed(!resume || *resume);
  });
}

// ---- a tutorial step ----

std::shared_ptr<bool> PlaySceneHandlerBase::QueueTutorialStep(engine::Component& ctrl, TutorialInfo::Tutorial* step,
                                                              int32_t running, std::function<void(bool)> noteSkip) {
  std::vector<foundation::Point> cells = BoardFrame::StepCells(*step, BoardGrid());
  BoardFrame::AimPanel(tutorialPopupAnimation.get(), *step);
  // Shared with the close callback, which may come after the routine waiting on it was stopped.
  auto closed = std::make_shared<bool>(false);
  engine::Ref<PlaySceneHandlerBase> self(this);
  // The popup has to read these by position and exact type: the step pointer, the board's local
  // position, the cells, the running number.
  std::vector<std::any> param{std::any(step), std::any(ctrl.transform().localPosition()), std::any(cells),
                              std::any(running)};
  // `step` is captured as a raw pointer, so the tutorial list must outlive the popup. The flag is
  // set before the handler is looked up, so a waiting routine is released even when the handler is
  // gone.
  scene::Scene::QueuePopup("TutorialPopup", param, [self, step, closed, noteSkip](const std::any& result) {
    *closed = true;
    PlaySceneHandlerBase* h = self.get();
    if (!h) return;
    const BoardFrame::StepAnswer answer = BoardFrame::ReadAnswer(result);
    noteSkip(answer.skipped);
    // Steps of another touch type end with the overlay's closing and pass nothing to the board.
    if (answer.skipped || step->touchType != TutorialInfo::TouchType::INTERACTION) return;
    h->FollowTutorialStep(*step, answer.tapped);
  });
  return closed;
}

void PlaySceneHandlerBase::FollowTutorialStep(const TutorialInfo::Tutorial& step, foundation::Point tapped) {
  switch (step.tutorialType) {
    case TutorialInfo::TutorialType::POINT:
    case TutorialInfo::TutorialType::BLOCKTYPE:
    case TutorialInfo::TutorialType::LAYERTYPE:
      TutorialTouch(tapped);
      break;
    case TutorialInfo::TutorialType::ITEM: {
      // The step presses the item's button, as the player would.
      const board::UseItem item = ItemOfTutorialIndex(step.ItemIndex());
      // Going through OnClickItem keeps its rules: a busy board ignores the press and an item not
      // held opens the store. An index outside 0 to 4 presses nothing.
      if (item != board::UseItem::NONE) OnClickItem(item);
      break;
    }
    default: break;
  }
}

// ---- the controller's events ----

bool PlaySceneHandlerBase::BeginSubscribe(engine::Component* ctrl) {
  // False tells the caller not to call Listen, which would otherwise register the same handlers
  // twice.
  if (!ctrl || subscribed_.get() == ctrl) return false;
  // Must come before subscribed_ changes, because Unsubscribe uses it to tell whether the old
  // controller still exists.
  Unsubscribe();
  subscribed_ = ctrl;
  return true;
}

void PlaySceneHandlerBase::Unsubscribe() {
  // The undo functions hold references to the controller's events, so they may run only while that
  // controller lives; otherwise the list is just dropped.
  if (subscribed_.get())
    for (const auto& undo : unsubscribes_) undo();
  unsubscribes_.clear();
  subscribed_.reset();
}

}  // namespace game
