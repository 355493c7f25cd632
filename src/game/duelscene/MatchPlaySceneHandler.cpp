#include "src/game/duelscene/MatchPlaySceneHandler.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "src/account/MirrowenHelper.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/board/core/BoardTypes.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/duel/MatchDayRule.h"
#include "src/game/duel/MatchInfo.h"
#include "src/game/duel/MatchLayout.h"
#include "src/game/popups/ClearInfoLogHelper.h"
#include "src/game/popups/CoffertonCustomLogger.h"
#include "src/game/popups/EconomyLog.h"
#include "src/game/scenes/BoardFrame.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/platform/PlatformContext.h"
#include "src/scene/Scene.h"
#include "src/store/Wallet.h"

namespace game {

using SvcModule::TLSound::TLSoundHelper;
using SvcPlatform::Diagnostics::Debugger;

bool MatchPlaySceneHandler::isProgressLevel = false;

namespace {

// Local z of the bars (smaller is nearer); the backdrop of an armed item stands at -5.
constexpr float kButtonDepth = 0, kArmedDepth = -10, kTopDepth = -20, kTopArmedDepth = 5;
constexpr const char* kMapScene = "LevelScene";
constexpr const char* kLogLevel = "Level_Match";

void SetActive(const engine::Ref<engine::Object>& o, bool on) {
  if (engine::Object* obj = o.get()) obj->SetActive(on);
}

void SetDepth(engine::Object* o, float z) {
  if (!o) return;
  engine::Vec3 at = o->transform().localPosition();
  at.z = z;
  o->transform().SetLocalPosition(at);
}

std::string AuthorOf(const Data::LevelData* level) {
  return level && level->author ? *level->author : std::string();
}

int32_t StarsOf(Data::LevelData* level) { return level ? level->record().starCount : 0; }

int32_t ItemCount(board::UseItem item) {
  const char* id = PlaySceneHandler::ItemId(item);
  return id && store::Wallet::IsValid() ? store::Wallet::GetItemCount(id) : 0;
}

const char* UseItemName(board::UseItem item) {
  switch (item) {
    case board::UseItem::DRILL: return "DRILL";
    case board::UseItem::SHUFFLE: return "SHUFFLE";
    case board::UseItem::COL: return "COL";
    case board::UseItem::ROW: return "ROW";
    case board::UseItem::POP: return "POP";
    default: return "NONE";
  }
}

void LeaveForMap() { scene::Scene::ChangeTo(kMapScene, true); }

}  // namespace

void MatchPlaySceneHandler::Awake() {
  HandleWith("OnEnterScene", [this](const std::any& param) -> std::any {
    OnEnterScene(param);
    return {};
  });
  Handle("OnLeaveScene", &MatchPlaySceneHandler::OnLeaveScene);
  Handle("DoDataExchange", &MatchPlaySceneHandler::DoDataExchange);
  Handle("OnEscape", &MatchPlaySceneHandler::OnEscape);
}

void MatchPlaySceneHandler::OnDestroy() { Unsubscribe(); }

void MatchPlaySceneHandler::OnEnterScene(const std::any&) {
  if (Director* director = Director::InstanceIfAny()) {
    director->bgmName = "playscene";
    director->BGMSetting();
  }
  Subscribe();
  Init();
}

void MatchPlaySceneHandler::OnLeaveScene() {
  if (Director* director = Director::InstanceIfAny()) {
    director->bgmName = "mainscene";
    director->BGMSetting();
  }
  StopRoutine(tutorialRoutine_);
  Unsubscribe();
}

void MatchPlaySceneHandler::Init() {
  MatchPuzzleCtrl* ctrl = puzzleCtrl.get();
  if (!ctrl) {
    Debugger::LogError("MatchPlaySceneHandler.Init : the scene has no duel controller");
    return;
  }
  StopRoutine(tutorialRoutine_);
  if (remainColor) remainColor->Stop();
  SetActive(itemBlackBg, false);
  SetDepth(top.get(), kTopDepth);
  if (Director* director = Director::InstanceIfAny())
    if (scene::JewelBannerAnchor* anchor = director->jewelBannerAnchor.get()) {
      anchor->Init();
      if (bannerAnchor) anchor->SetBottomPosition(bannerAnchor.get());
      if (top) anchor->SetTopPosition(top.get());
    }
  SetCoordinate();
  SetItemCount();
  SetItemCheck(board::UseItem::NONE);

  // Only a layout with two touching cells can ever hold a move.
  const bool tutorial = MatchDayRule::IsTutorialPending();
  auto data = Root::Data();
  currentLevel = data && data->levelData ? MatchLayout::Choose(*data->levelData, tutorial) : nullptr;
  if (!currentLevel) {
    Debugger::LogError("MatchPlaySceneHandler.Init : no level can lend the duel its board; back to the map");
    LeaveForMap();
    return;
  }
  SetCtrlPosition();
  if (engine::TextMesh* text = remainCount.get()) text->text = "";
  PopupParts::SetText(PopupParts::TextAt(this, "top/turnsCaption"), PopupParts::Text("m_match_turns"));
  PopupParts::SetText(PopupParts::TextAt(this, "top/joyCaption"), PopupParts::Text("m_match_you"));
  PopupParts::SetText(PopupParts::TextAt(this, "top/mevilCaption"), PopupParts::Text("m_match_rival"));
  OrlemStart();
  ctrl->LoadLevel(currentLevel, MatchInfo::FromWinCount(MatchDayRule::ClearLevel()), tutorial);

  engine::Ref<MatchPlaySceneHandler> self(this);
  const bool shown = scene::Scene::ShowPopup("TurnRibbonPopup", true, [self](const std::any&) {
    if (MatchPlaySceneHandler* h = self.get()) h->OnRibbonClosed();
  });
  if (!shown) OnRibbonClosed();
}

void MatchPlaySceneHandler::OnRibbonClosed() {
  if (!MatchDayRule::IsTutorialPending()) return;
  TutorialInfo::TutorialList steps = TutorialInfo::GetTutorials(TutorialInfo::DailyIndex, 0);
  if (!steps.empty()) {
    if (scene::Scene::popupCache().count("TutorialPopup"))
      tutorialRoutine_ = engine::StartRoutine(this, CoTutorial(std::move(steps)));
    else
      Debugger::LogWarning("MatchPlaySceneHandler : this scene has no tutorial overlay");
  }
  MatchDayRule::MarkTutorialShown();
}

void MatchPlaySceneHandler::SetCoordinate() {
  MatchPuzzleCtrl* ctrl = puzzleCtrl.get();
  BoardFrame::FitCells(topPoint.get(), bottomPoint.get(), ctrl ? ctrl->grid.get() : nullptr,
                       "MatchPlaySceneHandler");
}

void MatchPlaySceneHandler::SetCtrlPosition() {
  MatchPuzzleCtrl* ctrl = puzzleCtrl.get();
  engine::Vec3 at;
  if (ctrl && currentLevel && BoardFrame::CentreOf(*currentLevel, topPoint.get(), bottomPoint.get(), at))
    ctrl->transform().SetLocalPosition(at);
}

void MatchPlaySceneHandler::OrlemStart() {
  const std::string stage = kStagePrefix + std::to_string(MatchDayRule::ClearLevel());
  analytics::AnalyticsHelper::StartStageEvent(stage, INT_MAX);
  const platform::PlatformContext* context = platform::PlatformContext::Instance();
  ClearInfoLogHelper::OnStartGame(AuthorOf(currentLevel.get()), StarsOf(currentLevel.get()),
                                  currentLevel ? currentLevel->touchLimit : 0, context && context->isFirstRun);
  isProgressLevel = true;
}

void MatchPlaySceneHandler::OrlemEnd(bool isSuccess) {
  if (!isProgressLevel) return;
  analytics::AnalyticsHelper::EndStageEvent(isSuccess, -1, 0, INT_MAX);
  ClearInfoLogHelper::OnEndGame(isSuccess, StarsOf(currentLevel.get()), 0, 999, 0);
  isProgressLevel = false;
}

void MatchPlaySceneHandler::OnClear() {
  OrlemEnd(true);
  const int32_t wins = MatchDayRule::AddWin();
  analytics::ActionEventManager::AddValue("AEO_LEVEL", 1);
  scene::Scene::QueuePopup("MatchClearPopup", wins, [](const std::any&) { LeaveForMap(); });
  account::MirrowenHelper::UploadClientDatas({{"gamedata", -1}, {"walletdata", -1}, {"leveldata", -1}});
}

void MatchPlaySceneHandler::OnFail() {
  OrlemEnd(false);
  engine::Ref<MatchPlaySceneHandler> self(this);
  scene::Scene::QueuePopup("MatchFailPopup", {}, [self](const std::any& result) {
    const auto* retry = std::any_cast<bool>(&result);
    MatchPlaySceneHandler* h = self.get();
    if (h && retry && *retry) h->Init();
    else LeaveForMap();
  });
}

void MatchPlaySceneHandler::OnRemainCount(int32_t count) {
  if (count == kFlashAt) {
    if (remainColor) remainColor->Play();
  } else if (count > kFlashAt && remainColor) {
    remainColor->Stop();
  }
  if (engine::TextMesh* text = remainCount.get()) text->text = std::to_string(count);
}

bool MatchPlaySceneHandler::Busy() const {
  const MatchPuzzleCtrl* ctrl = puzzleCtrl.get();
  return !ctrl || ctrl->touchBlocker;
}

void MatchPlaySceneHandler::SetItemCount() { PlaySceneHandler::ShowItemCounts(items); }

void MatchPlaySceneHandler::SetItemCheck(board::UseItem item) {
  PlaySceneHandler::ShowArmedItem(items, itemBlackBg.get(), top.get(), item,
                                  {kButtonDepth, kArmedDepth, kTopDepth, kTopArmedDepth});
}

void MatchPlaySceneHandler::OnClickItem(board::UseItem item) {
  if (Busy()) return;
  TLSoundHelper::Play("button_click");
  MatchPuzzleCtrl* ctrl = puzzleCtrl.get();
  if (ItemCount(item) > 0) {
    switch (item) {
      case board::UseItem::DRILL: ctrl->UseItemDrill(); break;
      case board::UseItem::COL: ctrl->UseItemCol(); break;
      case board::UseItem::ROW: ctrl->UseItemRow(); break;
      case board::UseItem::POP: ctrl->UseItemPop(); break;
      default: break;
    }
    SetItemCheck(ctrl->useItem);
    return;
  }
  engine::Ref<MatchPlaySceneHandler> self(this);
  scene::Scene::QueuePopup("ItemStorePopup", item, [self](const std::any&) {
    if (MatchPlaySceneHandler* h = self.get()) h->SetItemCount();
  });
}

void MatchPlaySceneHandler::OnClickItemShuffle() {
  if (Busy()) return;
  TLSoundHelper::Play("button_click");
  if (ItemCount(board::UseItem::SHUFFLE) > 0) {
    puzzleCtrl->UseItemShuffle();
    return;
  }
  engine::Ref<MatchPlaySceneHandler> self(this);
  scene::Scene::QueuePopup("ItemStorePopup", board::UseItem::SHUFFLE, [self](const std::any&) {
    if (MatchPlaySceneHandler* h = self.get()) h->SetItemCount();
  });
}

void MatchPlaySceneHandler::OnUseItem(board::UseItem item, bool) {
  if (const char* id = PlaySceneHandler::ItemId(item)) {
    if (!store::Wallet::Use(id, 1))
      Debugger::LogWarning(std::string("MatchPlaySceneHandler.OnUseItem : the wallet had no ") + id);
    CoffertonCustomLogger::InventoryLog(CoffertonStatus::USE, "playscene", id, 1);
    EconomyLog::SendEconomyLog(LOG_FROM::ON_PLAYING, LOG_TYPE::CONSUMPTION, id, 1);
  }
  SetItemCount();
  SetItemCheck(board::UseItem::NONE);
  analytics::AnalyticsHelper::LogEvent("Use_Item", std::vector<std::string>{UseItemName(item), kLogLevel});
}

void MatchPlaySceneHandler::OnClickPause() {
  if (Busy()) return;
  TLSoundHelper::Play("button_click");
  engine::Ref<MatchPlaySceneHandler> self(this);
  scene::Scene::QueuePopup("PausePopup", {}, [self](const std::any& result) {
    const auto* resume = std::any_cast<bool>(&result);
    if (MatchPlaySceneHandler* h = self.get()) h->OnPauseClosed(!resume || *resume);
  });
}

void MatchPlaySceneHandler::OnApplicationPause(bool paused) {
  if (!paused || scene::Scene::IsPopupOpen()) return;
  if (scene::Scene::CurrentScene() != gameObject()) return;
  OnClickPause();
}

void MatchPlaySceneHandler::OnPauseClosed(bool resume) {
  if (resume) return;
  Director* director = Director::InstanceIfAny();
  if (director && director->isEdit) scene::Scene::ChangeTo("EditScene");
  else LeaveForMap();
  OrlemEnd(false);
}

engine::Routine MatchPlaySceneHandler::CoTutorial(TutorialInfo::TutorialList tutorials) {
  co_await engine::EndOfFrame{};
  int32_t running = 0;
  // Shared with the close callbacks, which may come after this routine was stopped.
  auto skipped = std::make_shared<bool>(false);
  while (!tutorials.empty() && !*skipped) {
    TutorialInfo::Tutorial* step = tutorials.front();
    MatchPuzzleCtrl* ctrl = puzzleCtrl.get();
    if (!ctrl) co_return;
    std::vector<foundation::Point> cells = BoardFrame::StepCells(*step, ctrl->grid.get());
    BoardFrame::AimPanel(tutorialPopupAnimation.get(), *step);
    auto closed = std::make_shared<bool>(false);
    engine::Ref<MatchPlaySceneHandler> self(this);
    std::vector<std::any> param{std::any(step), std::any(ctrl->transform().localPosition()), std::any(cells),
                                std::any(running)};
    scene::Scene::QueuePopup("TutorialPopup", param, [self, step, closed, skipped](const std::any& result) {
      *closed = true;
      MatchPlaySceneHandler* h = self.get();
      if (!h) return;
      const BoardFrame::StepAnswer answer = BoardFrame::ReadAnswer(result);
      const foundation::Point tapped = answer.tapped;
      *skipped = answer.skipped;
      if (*skipped || step->touchType != TutorialInfo::TouchType::INTERACTION) return;
      switch (step->tutorialType) {
        case TutorialInfo::TutorialType::POINT:
        case TutorialInfo::TutorialType::BLOCKTYPE:
        case TutorialInfo::TutorialType::LAYERTYPE:
          if (MatchPuzzleCtrl* c = h->puzzleCtrl.get()) c->TutorialTouch(tapped);
          break;
        case TutorialInfo::TutorialType::ITEM: {
          // The step presses the item's button, as the player would.
          const board::UseItem item = PlaySceneHandler::ItemOfTutorialIndex(step->ItemIndex());
          if (item == board::UseItem::SHUFFLE) h->OnClickItemShuffle();
          else if (item != board::UseItem::NONE) h->OnClickItem(item);
          break;
        }
        default: break;
      }
    });
    tutorials.erase(tutorials.begin());
    ++running;
    while (!*closed || Busy()) co_await engine::EndOfFrame{};
  }
}

void MatchPlaySceneHandler::Subscribe() {
  MatchPuzzleCtrl* ctrl = puzzleCtrl.get();
  if (!ctrl || subscribed_.get() == ctrl) return;
  Unsubscribe();
  engine::Ref<MatchPlaySceneHandler> self(this);
  tokens_[0] = ctrl->onPuzzleClear.Subscribe([self] {
    if (MatchPlaySceneHandler* h = self.get()) h->OnClear();
  });
  tokens_[1] = ctrl->onPuzzleFail.Subscribe([self] {
    if (MatchPlaySceneHandler* h = self.get()) h->OnFail();
  });
  tokens_[2] = ctrl->onRemainCount.Subscribe([self](int32_t n) {
    if (MatchPlaySceneHandler* h = self.get()) h->OnRemainCount(n);
  });
  tokens_[3] = ctrl->onUseItem.Subscribe([self](board::UseItem item, bool used) {
    if (MatchPlaySceneHandler* h = self.get()) h->OnUseItem(item, used);
  });
  // The views the controller drives through the scene: the turn ribbons and the share bar.
  tokens_[4] = ctrl->onTurnRibbon.Subscribe([](bool mine) { scene::Scene::ShowPopup("TurnRibbonPopup", mine); });
  tokens_[5] = ctrl->onShareInit.Subscribe([self](int32_t joy, int32_t mevil) {
    MatchPlaySceneHandler* h = self.get();
    if (MatchPuzzleProgress* bar = h ? h->progress.get() : nullptr) bar->Init(joy, mevil);
  });
  tokens_[6] = ctrl->onShareProgress.Subscribe([self](int32_t joy, int32_t mevil) {
    MatchPlaySceneHandler* h = self.get();
    if (MatchPuzzleProgress* bar = h ? h->progress.get() : nullptr) bar->SetProgress(joy, mevil);
  });
  subscribed_ = ctrl;
}

void MatchPlaySceneHandler::Unsubscribe() {
  if (MatchPuzzleCtrl* ctrl = subscribed_.get()) {
    ctrl->onPuzzleClear.Unsubscribe(tokens_[0]);
    ctrl->onPuzzleFail.Unsubscribe(tokens_[1]);
    ctrl->onRemainCount.Unsubscribe(tokens_[2]);
    ctrl->onUseItem.Unsubscribe(tokens_[3]);
    ctrl->onTurnRibbon.Unsubscribe(tokens_[4]);
    ctrl->onShareInit.Unsubscribe(tokens_[5]);
    ctrl->onShareProgress.Unsubscribe(tokens_[6]);
  }
  tokens_ = {};
  subscribed_.reset();
}

}  // namespace game
