#include "src/game/scenes/PlaySceneHandler.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/popups/ClearInfoLogHelper.h"
#include "src/game/popups/CoffertonCustomLogger.h"
#include "src/game/popups/EconomyLog.h"
#include "src/game/scenes/BoardFrame.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/LevelSceneHandler.h"
#include "src/game/scenes/LumoraAchievement.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/Profile.h"
#include "src/scene/Scene.h"
#include "src/store/Wallet.h"

namespace game {

using SvcModule::TLSound::TLSoundHelper;
using SvcPlatform::Diagnostics::Debugger;

bool PlaySceneHandler::isProgressLevel = false;

namespace {

// Local z of the bars: smaller is nearer. The backdrop of an armed item stands at -5.
constexpr float kBarDepth = 0, kArmedDepth = -4.5f, kTopDepth = 0, kTopArmedDepth = -6;
constexpr size_t kBoosters = 3;

Data::TutorialRecord* TutorialRecord() {
  auto data = Root::Data();
  return data && data->tutorialdata ? &data->tutorialdata->record() : nullptr;
}

int32_t LevelIndex(const Data::LevelData* level) { return level ? level->stage : 0; }

std::string AuthorOf(const Data::LevelData* level) {
  return level && level->author && !level->author->empty() ? *level->author : std::string();
}

const char* ItemName(board::UseItem item) {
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

void SetActive(const engine::Ref<engine::Object>& o, bool on) {
  if (engine::Object* obj = o.get()) obj->SetActive(on);
}

void SetDepth(engine::Object* o, float z) {
  if (!o) return;
  engine::Vec3 at = o->transform().localPosition();
  at.z = z;
  o->transform().SetLocalPosition(at);
}

}  // namespace

std::string OrlemLogEvent::Log(const Data::LevelData* level) {
  const std::string index = std::to_string(LevelIndex(level));
  const std::string author = AuthorOf(level);
  return author.empty() ? index : index + "@" + author;
}

const char* PlaySceneHandler::ItemId(board::UseItem item) {
  switch (item) {
    case board::UseItem::DRILL: return "item_drill";
    case board::UseItem::SHUFFLE: return "item_shuffle";
    case board::UseItem::COL: return "item_col";
    case board::UseItem::ROW: return "item_row";
    case board::UseItem::POP: return "item_pop";
    default: return nullptr;
  }
}

PlaySceneHandler::ItemButton PlaySceneHandler::SlotOf(board::UseItem item) {
  switch (item) {
    case board::UseItem::DRILL: return kDrill;
    case board::UseItem::COL: return kCol;
    case board::UseItem::ROW: return kRow;
    case board::UseItem::POP: return kPop;
    case board::UseItem::SHUFFLE: return kShuffle;
    default: return kItemButtons;
  }
}

board::UseItem PlaySceneHandler::ItemOfTutorialIndex(int32_t index) {
  switch (index) {
    case 0: return board::UseItem::DRILL;
    case 1: return board::UseItem::SHUFFLE;
    case 2: return board::UseItem::ROW;
    case 3: return board::UseItem::COL;
    case 4: return board::UseItem::POP;
    default: return board::UseItem::NONE;
  }
}

void PlaySceneHandler::Awake() {
  HandleWith("OnEnterScene", [this](const std::any& param) -> std::any {
    OnEnterScene(param);
    return {};
  });
  Handle("OnLeaveScene", &PlaySceneHandler::OnLeaveScene);
  Handle("DoDataExchange", &PlaySceneHandler::DoDataExchange);
  Handle("OnEscape", &PlaySceneHandler::OnEscape);
  LumoraAchievement::InstallForPuzzle();
}

void PlaySceneHandler::OnDestroy() { Unsubscribe(); }

void PlaySceneHandler::OnEnterScene(const std::any& param) {
  if (Director* director = Director::InstanceIfAny()) {
    director->bgmName = "playscene";
    director->BGMSetting();
  }
  time = 0;
  Subscribe();
  useBoosters = {};
  if (const auto* boosters = std::any_cast<std::array<bool, kBoosters>>(&param)) useBoosters = *boosters;
  else if (const auto* list = std::any_cast<std::vector<bool>>(&param))
    for (size_t i = 0; i < kBoosters && i < list->size(); ++i) useBoosters[i] = (*list)[i];
  auto data = Root::Data();
  if (const auto* given = std::any_cast<std::shared_ptr<Data::LevelData>>(&param); given && *given && data)
    data->currentLevel = *given;
  if (!data || !data->currentLevel) {
    Debugger::LogError("PlaySceneHandler.OnEnterScene : no level was chosen");
    return;
  }
  LevelSceneHandler::LastLevel = LevelIndex(data->currentLevel.get()) + 1;
  Init(false);
}

void PlaySceneHandler::OnLeaveScene() {
  if (Director* director = Director::InstanceIfAny()) {
    director->bgmName = "mainscene";
    director->BGMSetting();
  }
  Unsubscribe();
}

void PlaySceneHandler::SetCoordinate() {
  board::PuzzleCtrl* ctrl = puzzleCtrl.get();
  BoardFrame::FitCells(topPoint.get(), bottomPoint.get(), ctrl ? ctrl->grid.get() : nullptr, "PlaySceneHandler");
}

void PlaySceneHandler::StartLevel(std::shared_ptr<Data::LevelData> level) {
  auto data = Root::Data();
  if (!data || !level) {
    Debugger::LogError("PlaySceneHandler.StartLevel : no level to start");
    return;
  }
  data->currentLevel = std::move(level);
  Subscribe();
  Init(false);
}

void PlaySceneHandler::Init(bool isScreenShot) {
  board::PuzzleCtrl* ctrl = puzzleCtrl.get();
  auto data = Root::Data();
  if (!ctrl || !data || !data->currentLevel) {
    Debugger::LogError("PlaySceneHandler.Init : the scene has no puzzle controller or no current level");
    return;
  }
  engine::Time::SetTimeScale(1);
  SetActive(btnSkip, false);
  isClearTime = false;
  if (remainColor) remainColor->Stop();
  SetActive(itemBlackBg, false);
  SetDepth(top.get(), kTopDepth);
  retryCount = 0;
  clearResult.reset();
  failResult.reset();
  isPrevClear = false;
  touchCount = 0;
  StopRoutine(tutorialRoutine_);

  if (Director* director = Director::InstanceIfAny())
    if (scene::JewelBannerAnchor* anchor = director->jewelBannerAnchor.get()) {
      anchor->Init();
      if (bannerAnchor) anchor->SetBottomPosition(bannerAnchor.get());
      if (top) anchor->SetTopPosition(top.get());
    }
  SetCoordinate();
  SetItemActive();
  SetItemCount();
  SetItemCheck(board::UseItem::NONE);
  currentLevel = data->currentLevel;
  PopupParts::SetText(levelTitle.get(), PopupParts::LevelTitle(currentLevel.get()));

  if (!isScreenShot) {
    isSkip = false;
    const int32_t index = LevelIndex(currentLevel.get());
    TutorialInfo::TutorialInit(index);
    const TutorialInfo::TutorialList steps = TutorialInfo::GetTutorials(index, 0);
    Data::LevelDataRecord& record = currentLevel->record();
    isShowTutorial = !record.isClear;
    if (!steps.empty() && steps.front()->tutorialType == TutorialInfo::TutorialType::ITEM && !record.isShowTutorial)
      isShowTutorial = false;
    TutorialInfo::TutorialInit(index);
    if (record.isShowTutorial) {
      record.isShowTutorial = false;
      currentLevel->SaveContext();
    }
  }

  SetCtrlPosition();
  remainMoves = currentLevel->touchLimit;
  if (engine::TextMesh* text = remainCount.get()) text->text = std::to_string(currentLevel->touchLimit);
  OrlemStart();
  ctrl->LoadLevel(currentLevel, 0, useBoosters);

  bool ribbon = false;
  if (!isScreenShot && scene::Scene::popupCache().count("ReadyRibbonPopup")) {
    engine::Ref<board::PuzzleCtrl> board(ctrl);
    ribbon = scene::Scene::ShowPopup("ReadyRibbonPopup", currentLevel, [board](const std::any&) {
      if (board::PuzzleCtrl* c = board.get()) c->SetCloseReadyRibbon();
    });
  }
  if (!ribbon) ctrl->SetCloseReadyRibbon();
}

void PlaySceneHandler::SetCtrlPosition() {
  board::PuzzleCtrl* ctrl = puzzleCtrl.get();
  engine::Vec3 at;
  // A level without any board cell leaves the board where it is.
  if (ctrl && currentLevel && BoardFrame::CentreOf(*currentLevel, topPoint.get(), bottomPoint.get(), at))
    ctrl->transform().SetLocalPosition(at);
}

void PlaySceneHandler::OrlemStart() {
  isProgressLevel = true;
  const std::string author = AuthorOf(currentLevel.get());
  authorInfo = author.empty() ? "unknown"
                              : "000_NORMAL/000_FirstPack/" + std::to_string(LevelIndex(currentLevel.get()) + 1) + "@" + author;
  analytics::AnalyticsHelper::StartStageEvent(authorInfo, INT_MAX);
  const platform::PlatformContext* context = platform::PlatformContext::Instance();
  const bool firstRun = context && context->isFirstRun;
  ClearInfoLogHelper::OnStartGame(author.empty() ? "unknown" : author, currentLevel ? currentLevel->record().starCount : 0,
                                  currentLevel ? currentLevel->touchLimit : 0, firstRun);
}

void PlaySceneHandler::OnRemainCount(int32_t count) {
  remainMoves = count;
  if (count == 5 && !isClearTime) {
    TLSoundHelper::Play("moveleft");
    if (remainColor) remainColor->Play();
  } else if (count > 5 && remainColor) {
    remainColor->Stop();
  }
  if (engine::TextMesh* text = remainCount.get()) text->text = std::to_string(count);
}

bool PlaySceneHandler::Busy() const {
  const board::PuzzleCtrl* ctrl = puzzleCtrl.get();
  return !ctrl || ctrl->touchBlocker;
}

bool PlaySceneHandler::IsUnlocked(board::UseItem item) const {
  const Data::TutorialRecord* r = TutorialRecord();
  if (!r) return false;
  switch (item) {
    case board::UseItem::DRILL: return r->isUnlockHammer;
    case board::UseItem::SHUFFLE: return r->isUnlockShuffle;
    case board::UseItem::COL: return r->isUnlockFirerocketCol;
    case board::UseItem::ROW: return r->isUnlockFirerocketRow;
    case board::UseItem::POP: return r->isUnlockCrystalCube;
    default: return false;
  }
}

void PlaySceneHandler::SetItemActive() {
  for (board::UseItem item : {board::UseItem::DRILL, board::UseItem::SHUFFLE, board::UseItem::COL, board::UseItem::ROW,
                              board::UseItem::POP}) {
    const ItemSlot& slot = items[SlotOf(item)];
    const bool open = IsUnlocked(item);
    SetActive(slot.button, open);
    SetActive(slot.lock, !open);
  }
}

void PlaySceneHandler::ShowItemCounts(const std::array<ItemSlot, kItemButtons>& items) {
  for (board::UseItem item : {board::UseItem::DRILL, board::UseItem::SHUFFLE, board::UseItem::COL, board::UseItem::ROW,
                              board::UseItem::POP}) {
    const ItemSlot& slot = items[SlotOf(item)];
    const char* id = ItemId(item);
    const int32_t count = id && store::Wallet::IsValid() ? store::Wallet::GetItemCount(id) : 0;
    SetActive(slot.plus, count <= 0);
    if (engine::TextMesh* text = slot.count.get()) {
      text->gameObject()->SetActive(count > 0);
      text->text = std::to_string(count);
    }
    if (engine::SpriteRenderer* bg = slot.countBg.get()) bg->SetSprite("ui", count > 0 ? "btn_blue_xs" : "btn_green_xs");
  }
}

void PlaySceneHandler::ShowArmedItem(const std::array<ItemSlot, kItemButtons>& items, engine::Object* backdrop,
                                     engine::Object* topBar, board::UseItem item, const BarDepths& depths) {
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

void PlaySceneHandler::SetItemCount() { ShowItemCounts(items); }

void PlaySceneHandler::SetItemCheck(board::UseItem item) {
  ShowArmedItem(items, itemBlackBg.get(), top.get(), item, {kBarDepth, kArmedDepth, kTopDepth, kTopArmedDepth});
}

void PlaySceneHandler::OnClickItem(board::UseItem item) {
  board::PuzzleCtrl* ctrl = puzzleCtrl.get();
  if (Busy()) return;
  TLSoundHelper::Play("button_click");
  if (store::Wallet::IsValid() && store::Wallet::GetItemCount(ItemId(item)) > 0) {
    ctrl->useItem = ctrl->useItem == board::UseItem::NONE ? item : board::UseItem::NONE;
    SetItemCheck(ctrl->useItem);
    return;
  }
  engine::Ref<PlaySceneHandler> self(this);
  scene::Scene::QueuePopup("ItemStorePopup", item, [self](const std::any&) {
    if (PlaySceneHandler* h = self.get()) h->SetItemCount();
  });
}

void PlaySceneHandler::OnClickItemShuffle() {
  board::PuzzleCtrl* ctrl = puzzleCtrl.get();
  if (Busy()) return;
  TLSoundHelper::Play("button_click");
  if (store::Wallet::IsValid() && store::Wallet::GetItemCount(ItemId(board::UseItem::SHUFFLE)) > 0) {
    ctrl->UseItemShuffle();
    return;
  }
  engine::Ref<PlaySceneHandler> self(this);
  scene::Scene::QueuePopup("ItemStorePopup", board::UseItem::SHUFFLE, [self](const std::any&) {
    if (PlaySceneHandler* h = self.get()) h->SetItemCount();
  });
}

void PlaySceneHandler::OnUseItem(board::UseItem item, bool) {
  if (const char* id = ItemId(item)) {
    if (!store::Wallet::Use(id, 1)) Debugger::LogWarning(std::string("PlaySceneHandler.OnUseItem : the wallet had no ") + id);
    CoffertonCustomLogger::InventoryLog(CoffertonStatus::USE, "playscene", id, 1);
    EconomyLog::SendEconomyLog(LOG_FROM::ON_PLAYING, LOG_TYPE::CONSUMPTION, id, 1);
  }
  SetItemCount();
  if (board::PuzzleCtrl* ctrl = puzzleCtrl.get()) ctrl->useItem = board::UseItem::NONE;
  SetItemCheck(board::UseItem::NONE);
  analytics::AnalyticsHelper::LogEvent("Use_Item", std::vector<std::string>{ItemName(item), OrlemLogEvent::Log(currentLevel.get())});
}

void PlaySceneHandler::OnClickPause() {
  if (Busy()) return;
  TLSoundHelper::Play("button_click");
  engine::Ref<PlaySceneHandler> self(this);
  scene::Scene::QueuePopup("PausePopup", {}, [self](const std::any& result) {
    const auto* resume = std::any_cast<bool>(&result);
    if (PlaySceneHandler* h = self.get()) h->OnPauseClosed(!resume || *resume);
  });
}

void PlaySceneHandler::OnEscape() { OnClickPause(); }

void PlaySceneHandler::OnApplicationPause(bool paused) {
  if (!paused || scene::Scene::IsPopupOpen()) return;
  if (scene::Scene::CurrentScene() != gameObject()) return;
  OnClickPause();
}

void PlaySceneHandler::OnPauseClosed(bool resume) {
  if (resume) return;
  if (currentLevel) {
    currentLevel->record().failCount += 1;
    currentLevel->SaveContext();
  }
  Director* director = Director::InstanceIfAny();
  if (director && director->isEdit) scene::Scene::ChangeTo("EditScene");
  else ToLevelMap();
  board::ScoreInfo left(board::GameOver::EXITGAME, {});
  if (board::PuzzleCtrl* ctrl = puzzleCtrl.get())
    for (int32_t i = 0; i < ctrl->MissionCount(); ++i) left.missions.push_back(ctrl->missions[static_cast<size_t>(i)]);
  OrlemEnd(false, left);
}

void PlaySceneHandler::OnTouchCount(int32_t count) {
  touchCount = count;
  StartTutorials(count);
}

void PlaySceneHandler::StartTutorials(int32_t count) {
  if (Director* director = Director::InstanceIfAny(); director && director->isEdit) return;
  if (!isShowTutorial) return;
  TutorialInfo::TutorialList steps = TutorialInfo::GetTutorials(LevelIndex(currentLevel.get()), count);
  if (steps.empty()) return;
  if (!scene::Scene::popupCache().count("TutorialPopup")) {
    Debugger::LogWarning("PlaySceneHandler.OnTouchCount : this scene has no tutorial overlay");
    return;
  }
  tutorialRoutine_ = engine::StartRoutine(this, CoTutorial(std::move(steps)));
}

engine::Routine PlaySceneHandler::CoTutorial(TutorialInfo::TutorialList steps) {
  co_await engine::EndOfFrame{};
  int32_t running = 0;
  while (!steps.empty() && !isSkip) {
    TutorialInfo::Tutorial* step = steps.front();
    board::PuzzleCtrl* ctrl = puzzleCtrl.get();
    if (!ctrl) co_return;
    std::vector<foundation::Point> cells = BoardFrame::StepCells(*step, ctrl->grid.get());
    BoardFrame::AimPanel(tutorialPopupAnimation.get(), *step);
    // Shared with the close callback, which may come after this routine was stopped.
    auto closed = std::make_shared<bool>(false);
    engine::Ref<PlaySceneHandler> self(this);
    std::vector<std::any> param{std::any(step), std::any(ctrl->transform().localPosition()), std::any(cells),
                                std::any(running)};
    scene::Scene::QueuePopup("TutorialPopup", param, [self, step, closed](const std::any& result) {
      *closed = true;
      PlaySceneHandler* h = self.get();
      if (!h) return;
      const BoardFrame::StepAnswer answer = BoardFrame::ReadAnswer(result);
      const foundation::Point tapped = answer.tapped;
      h->isSkip = answer.skipped;
      if (answer.skipped || step->touchType != TutorialInfo::TouchType::INTERACTION) return;
      board::PuzzleCtrl* c = h->puzzleCtrl.get();
      switch (step->tutorialType) {
        case TutorialInfo::TutorialType::POINT:
        case TutorialInfo::TutorialType::BLOCKTYPE:
        case TutorialInfo::TutorialType::LAYERTYPE:
          if (c) c->TutorialTouch(tapped);
          break;
        case TutorialInfo::TutorialType::ITEM:
          switch (ItemOfTutorialIndex(step->ItemIndex())) {
            case board::UseItem::DRILL: h->OnClickItemDrill(); break;
            case board::UseItem::SHUFFLE: h->OnClickItemShuffle(); break;
            case board::UseItem::ROW: h->OnClickItemRow(); break;
            case board::UseItem::COL: h->OnClickItemCol(); break;
            case board::UseItem::POP: h->OnClickItemPop(); break;
            default: break;
          }
          break;
        default: break;
      }
    });
    steps.erase(steps.begin());
    ++running;
    while (!*closed || (puzzleCtrl && puzzleCtrl->touchBlocker)) co_await engine::NextFrame{};
  }
}

void PlaySceneHandler::Update() {
  time += static_cast<float>(engine::Time::deltaTime());
  if (!platform::Profile::IsEnableCheat() || time <= 0.1f) return;
  board::PuzzleCtrl* ctrl = puzzleCtrl.get();
  if (engine::Input::GetKey(engine::Key::E)) {
    // A program without the level editor keeps the level going, its stage still open.
    if (!scene::Scene::IsSceneChanging() && scene::Scene::sceneCache().count("EditScene")) {
      OrlemEnd(false, board::ScoreInfo(board::GameOver::EXITGAME, {}));
      scene::Scene::ChangeTo("EditScene");
      time = -100;
    }
  } else if (engine::Input::GetKey(engine::Key::L)) {
    screenShotRoutine_ = engine::StartRoutine(this, CoLevelScreenShot());
    time = -10000;
  } else if (engine::Input::GetKey(engine::Key::C)) {
    time = 0;
  } else if (engine::Input::GetKey(engine::Key::M)) {
    if (ctrl) ctrl->MinusPlayerMove();
    time = 0;
  } else if (engine::Input::GetKey(engine::Key::N)) {
    if (Data::TutorialRecord* r = TutorialRecord()) {
      r->isUnlockHammer = r->isUnlockShuffle = r->isUnlockFirerocketCol = r->isUnlockFirerocketRow =
          r->isUnlockCrystalCube = true;
    }
    SetItemActive();
    time = 0;
  }
}

engine::Routine PlaySceneHandler::CoLevelScreenShot() {
  auto data = Root::Data();
  const std::string dataPath = engine::App::Current().config().dataPath;
  if (!data || !data->levelData || dataPath.empty()) {
    Debugger::LogError("PlaySceneHandler.CoLevelScreenShot : no levels or no data folder");
    time = 0;
    co_return;
  }
  const std::filesystem::path folder = std::filesystem::path(dataPath) / "ScreenShot" / "Level";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (size_t i = 0; i < data->levelData->size(); ++i) {
    data->currentLevel = (*data->levelData)[i];
    Init(true);
    // An earlier picture of the level is replaced.
    const std::string file = (folder / ("Level_" + std::to_string(i + 1) + ".png")).string();
    if (!engine::App::Current().Screenshot(file)) Debugger::LogError("PlaySceneHandler : could not write " + file);
    co_await engine::WaitSeconds(0.1);
  }
  co_await engine::WaitSeconds(0.1);
  time = 0;
}

void PlaySceneHandler::Subscribe() {
  board::PuzzleCtrl* ctrl = puzzleCtrl.get();
  if (!ctrl || subscribed_.get() == ctrl) return;
  Unsubscribe();
  engine::Ref<PlaySceneHandler> self(this);
  tokens_[0] = ctrl->onPuzzlePrevClear.Subscribe([self] {
    if (PlaySceneHandler* h = self.get()) h->OnPrevClear();
  });
  tokens_[1] = ctrl->onPuzzleClear.Subscribe([self](const board::ScoreInfo& s) {
    if (PlaySceneHandler* h = self.get()) h->OnClear(s);
  });
  tokens_[2] = ctrl->onPuzzleFail.Subscribe([self](const board::ScoreInfo& s) {
    if (PlaySceneHandler* h = self.get()) h->OnFail(h->Completed(s));
  });
  tokens_[3] = ctrl->onRemainCount.Subscribe([self](int32_t n) {
    if (PlaySceneHandler* h = self.get()) h->OnRemainCount(n);
  });
  tokens_[4] = ctrl->onUseItem.Subscribe([self](board::UseItem item, bool used) {
    if (PlaySceneHandler* h = self.get()) h->OnUseItem(item, used);
  });
  tokens_[5] = ctrl->onTouchCount.Subscribe([self](int32_t n) {
    if (PlaySceneHandler* h = self.get()) h->OnTouchCount(n);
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
