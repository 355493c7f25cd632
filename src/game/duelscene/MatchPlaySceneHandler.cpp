#include "src/game/duelscene/MatchPlaySceneHandler.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "src/account/MirrowenHelper.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/board/core/BoardTypes.h"
#include "src/foundation/core/Debugger.h"
#include "src/game/duel/MatchDayRule.h"
#include "src/game/duel/MatchInfo.h"
#include "src/game/duel/MatchLayout.h"
#include "src/game/popups/ClearInfoLogHelper.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/platform/PlatformContext.h"
#include "src/scene/Scene.h"

namespace game {

using SvcPlatform::Diagnostics::Debugger;

bool MatchPlaySceneHandler::isProgressLevel = false;

namespace {

constexpr const char* kMapScene = "LevelScene";
constexpr const char* kLogLevel = "Level_Match";

std::string AuthorOf(const Data::LevelData* level) {
  return level && level->author ? *level->author : std::string();
}

int32_t StarsOf(Data::LevelData* level) { return level ? level->record().starCount : 0; }

void LeaveForMap() { scene::Scene::ChangeTo(kMapScene, true); }

}  // namespace

MatchPlaySceneHandler::MatchPlaySceneHandler() : PlaySceneHandlerOf("MatchPlaySceneHandler", {0, -10, -20, 5}) {}

void MatchPlaySceneHandler::OnEnterScene(const std::any&) {
  SetMusic("playscene");
  Subscribe();
  Init();
}

void MatchPlaySceneHandler::OnLeaveScene() {
  SetMusic("mainscene");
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
  ResetFrame();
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

void MatchPlaySceneHandler::OnUseItem(board::UseItem item, bool) {
  SpendItem(item);
  SetItemCheck(board::UseItem::NONE);
  analytics::AnalyticsHelper::LogEvent("Use_Item", std::vector<std::string>{ItemName(item), kLogLevel});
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
    MatchPuzzleCtrl* ctrl = puzzleCtrl.get();
    if (!ctrl) co_return;
    const std::shared_ptr<bool> closed =
        QueueTutorialStep(*ctrl, tutorials.front(), running, [skipped](bool skip) { *skipped = skip; });
    tutorials.erase(tutorials.begin());
    ++running;
    while (!*closed || Busy()) co_await engine::EndOfFrame{};
  }
}

void MatchPlaySceneHandler::Subscribe() {
  MatchPuzzleCtrl* ctrl = puzzleCtrl.get();
  if (!BeginSubscribe(ctrl)) return;
  engine::Ref<MatchPlaySceneHandler> self(this);
  Listen(ctrl->onPuzzleClear, [self] {
    if (MatchPlaySceneHandler* h = self.get()) h->OnClear();
  });
  Listen(ctrl->onPuzzleFail, [self] {
    if (MatchPlaySceneHandler* h = self.get()) h->OnFail();
  });
  Listen(ctrl->onRemainCount, [self](int32_t n) {
    if (MatchPlaySceneHandler* h = self.get()) h->OnRemainCount(n);
  });
  Listen(ctrl->onUseItem, [self](board::UseItem item, bool used) {
    if (MatchPlaySceneHandler* h = self.get()) h->OnUseItem(item, used);
  });
  // The views the controller drives through the scene: the turn ribbons and the share bar.
  Listen(ctrl->onTurnRibbon, [](bool mine) { scene::Scene::ShowPopup("TurnRibbonPopup", mine); });
  Listen(ctrl->onShareInit, [self](int32_t joy, int32_t mevil) {
    MatchPlaySceneHandler* h = self.get();
    if (MatchPuzzleProgress* bar = h ? h->progress.get() : nullptr) bar->Init(joy, mevil);
  });
  Listen(ctrl->onShareProgress, [self](int32_t joy, int32_t mevil) {
    MatchPlaySceneHandler* h = self.get();
    if (MatchPuzzleProgress* bar = h ? h->progress.get() : nullptr) bar->SetProgress(joy, mevil);
  });
}

}  // namespace game
