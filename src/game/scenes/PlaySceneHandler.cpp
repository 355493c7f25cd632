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
#include "src/game/scenes/Director.h"
#include "src/game/scenes/LevelSceneHandler.h"
#include "src/game/scenes/LumoraAchievement.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/Profile.h"
#include "src/scene/Scene.h"

namespace game {

using SvcModule::TLSound::TLSoundHelper;
using SvcPlatform::Diagnostics::Debugger;

bool PlaySceneHandler::isProgressLevel = false;

namespace {

constexpr size_t kBoosters = 3;

Data::TutorialRecord* TutorialRecord() {
  auto data = Root::Data();
  return data && data->tutorialdata ? &data->tutorialdata->record() : nullptr;
}

int32_t LevelIndex(const Data::LevelData* level) { return level ? level->stage : 0; }

std::string AuthorOf(const Data::LevelData* level) {
  return level && level->author && !level->author->empty() ? *level->author : std::string();
}

}  // namespace

std::string OrlemLogEvent::Log(const Data::LevelData* level) {
  const std::string index = std::to_string(LevelIndex(level));
  const std::string author = AuthorOf(level);
  return author.empty() ? index : index + "@" + author;
}

PlaySceneHandler::PlaySceneHandler() : PlaySceneHandlerOf("PlaySceneHandler", {0, -4.5f, 0, -6}) {}

void PlaySceneHandler::Awake() {
  PlaySceneHandlerBase::Awake();
  LumoraAchievement::InstallForPuzzle();
}

void PlaySceneHandler::OnEnterScene(const std::any& param) {
  SetMusic("playscene");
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
  SetMusic("mainscene");
  Unsubscribe();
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
  retryCount = 0;
  clearResult.reset();
  failResult.reset();
  isPrevClear = false;
  touchCount = 0;
  StopRoutine(tutorialRoutine_);
  ResetFrame();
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

void PlaySceneHandler::OnUseItem(board::UseItem item, bool) {
  SpendItem(item);
  if (board::PuzzleCtrl* ctrl = puzzleCtrl.get()) ctrl->useItem = board::UseItem::NONE;
  SetItemCheck(board::UseItem::NONE);
  analytics::AnalyticsHelper::LogEvent("Use_Item", std::vector<std::string>{ItemName(item), OrlemLogEvent::Log(currentLevel.get())});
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
    board::PuzzleCtrl* ctrl = puzzleCtrl.get();
    if (!ctrl) co_return;
    const std::shared_ptr<bool> closed =
        QueueTutorialStep(*ctrl, steps.front(), running, [this](bool skipped) { isSkip = skipped; });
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
  if (!BeginSubscribe(ctrl)) return;
  engine::Ref<PlaySceneHandler> self(this);
  Listen(ctrl->onPuzzlePrevClear, [self] {
    if (PlaySceneHandler* h = self.get()) h->OnPrevClear();
  });
  Listen(ctrl->onPuzzleClear, [self](const board::ScoreInfo& s) {
    if (PlaySceneHandler* h = self.get()) h->OnClear(s);
  });
  Listen(ctrl->onPuzzleFail, [self](const board::ScoreInfo& s) {
    if (PlaySceneHandler* h = self.get()) h->OnFail(h->Completed(s));
  });
  Listen(ctrl->onRemainCount, [self](int32_t n) {
    if (PlaySceneHandler* h = self.get()) h->OnRemainCount(n);
  });
  Listen(ctrl->onUseItem, [self](board::UseItem item, bool used) {
    if (PlaySceneHandler* h = self.get()) h->OnUseItem(item, used);
  });
  Listen(ctrl->onTouchCount, [self](int32_t n) {
    if (PlaySceneHandler* h = self.get()) h->OnTouchCount(n);
  });
}

}  // namespace game
