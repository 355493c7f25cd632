// The end of a level on the play scene: the stage logs, the level's record and its clear
// coins, the chain of result popups, and the continues a failure allows.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "src/account/UploadClientDataParam.h"
#include "src/account/sync/MirrowenHelper.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/actionevent/ActionEventBase.h"
#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/board/play/PuzzleMission.h"
#include "src/foundation/core/Debugger.h"
#include "src/game/popups/ClearInfoLogHelper.h"
#include "src/game/popups/CoffertonCustomLogger.h"
#include "src/game/popups/EconomyLog.h"
#include "src/game/scenes/CustomCalendar.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/LumoraAchievement.h"
#include "src/game/scenes/PlannerBuild.h"
#include "src/game/scenes/PlaySceneHandler.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/ClearPopupHandler.h"
#include "src/game/scenes/popups/ClearRibbonPopupHandler.h"
#include "src/game/scenes/popups/HavingFunPopupHandler.h"
#include "src/scene/Scene.h"
#include "src/store/Wallet.h"

namespace game {

using SvcPlatform::Diagnostics::Debugger;

namespace {

// Goes only into the log of a continue; AddMove is called without a count, so changing this does
// not change the moves given.
constexpr int32_t kContinueMoves = 5;

// The position in `names` is the value itself, so each list must keep the order of its enum. A
// value past the end or below zero becomes its number as text: 9 in a list of five gives "9".
std::string NameOf(int32_t value, std::initializer_list<const char*> names) {
  const auto i = static_cast<size_t>(value);
  return value >= 0 && i < names.size() ? std::string(names.begin()[i]) : std::to_string(value);
}

std::string GameOverName(board::GameOver kind) {
  return NameOf(static_cast<int32_t>(kind), {"TOUCHLIMIT", "TIMEBOMB", "NOTOUCHBLOCK", "EXITGAME", "CLEAR"});
}

// The kind a mission collects, as the failure line names it; "" for a mission without one.
std::string MissionKindName(const Data::MissionInfo& m) {
  // Layer missions are named by `type` alone, so type 4 gives "LOCK"; block missions need a second
  // field, chosen below by the block's type.
  if (m.missionType == static_cast<int32_t>(board::MissionType::LAYER))
    return NameOf(m.type, {"NONE", "BUBBLE", "CAGE", "EMPTY", "LOCK", "UNLOCK", "DUSTMAN", "JAM"});
  if (m.missionType != static_cast<int32_t>(board::MissionType::BLOCK)) return {};
  switch (static_cast<board::BlockType>(m.type)) {
    case board::BlockType::NORMAL:
      // Plain blocks are told apart by colour, not by detailType: blockColor 2 gives "RED".
      return NameOf(m.blockColor, {"RANDOM", "BLUE", "RED", "PINK", "YELLOW", "GREEN", "ORANGE"});
    case board::BlockType::ITEM:
      return NameOf(m.detailType, {"NONE", "COL", "ROW", "BOMB", "POP", "COLROW", "BIGCOLROW", "BIGBOMB",
                                   "EXTENDCOLROW", "EXTENDBOMB", "BIGPOP"});
    case board::BlockType::SINKER:
      return NameOf(m.detailType, {"CROWN_DOWN", "KEY_DOWN", "CROWN_UP", "KEY_UP", "PENDANT_DOWN", "RING_DOWN",
                                   "PENDANT_UP", "RING_UP"});
    case board::BlockType::BLOCKER:
      return NameOf(m.detailType, {"MAGICBALL", "STONESLAB", "LAMP", "ICE", "TIMEBOMB", "BROOCH", "MAGICPOT",
                                   "CHAMELEON", "SHELL", "CRYSTAL", "CRYSTALNEIGHBOR", "COLORSTONESLAB", "POUCH",
                                   "QUARTZ", "HARP", "BUTTERFLY", "MIRRORON", "MIRROROFF", "COBRA"});
    // An empty name keeps the mission out of the failure text, while FailQualityText still counts
    // it in its totals.
    default: return {};
  }
}

// The stage is a zero-based index into the level list. No level gives 0 as well, the same answer
// as the first level, so a caller that cares must test the pointer itself.
int32_t LevelIndex(const Data::LevelData* level) { return level ? level->stage : 0; }

// How many levels can be played: the planner's number, or every level without a planner.
int32_t LastLevelNumber() {
  // A planner number of 0 or less is ignored and the size of the level list decides. Without data
  // the result is 0, which makes every "index + 1 <" test fail, so there is no next level.
  if (PlannerBuild* planner = PlannerBuild::Current(); planner && planner->lastLevelNumber > 0)
    return planner->lastLevelNumber;
  auto data = Root::Data();
  return data && data->levelData ? static_cast<int32_t>(data->levelData->size()) : 0;
}

std::shared_ptr<Data::LevelData> LevelAt(int32_t index) {
  auto data = Root::Data();
  // The planner's number may exceed the list, so the index is checked again here: with 150 levels
  // loaded, index 150 gives nullptr even if the planner allows 200.
  if (!data || !data->levelData || index < 0 || static_cast<size_t>(index) >= data->levelData->size()) return nullptr;
  return (*data->levelData)[static_cast<size_t>(index)];
}

// The item the first clear of a level introduces, with its unlock flag.
struct Introduction {
  // Zero-based like the stage, so 6 means the seventh level.
  int32_t levelIndex;
  // A pointer to member lets one loop test and set a different flag for each row.
  bool Data::TutorialRecord::*unlocked;
  board::UseItem item;
};
// The rows need no order, as the lookup compares each index. Indexes should stay distinct: the
// lookup stops at the first row still locked, so a second row for the same level would wait for
// another clear.
constexpr Introduction kIntroductions[] = {
    {6, &Data::TutorialRecord::isUnlockHammer, board::UseItem::DRILL},
    {10, &Data::TutorialRecord::isUnlockShuffle, board::UseItem::SHUFFLE},
    {23, &Data::TutorialRecord::isUnlockFirerocketCol, board::UseItem::COL},
    {17, &Data::TutorialRecord::isUnlockFirerocketRow, board::UseItem::ROW},
    {31, &Data::TutorialRecord::isUnlockCrystalCube, board::UseItem::POP},
};

// Counts one for the conversion counter `key`; a build without the counters (the bare
// play harness) counts nothing, with a warning.
void CountAction(const char* key) {
  // The key is searched for first, so AddValue is called only for a registered counter; null
  // entries are passed over.
  for (const auto& e : analytics::ActionEventManager::AllActionEvents())
    if (e && e->Key() == key) {
      analytics::ActionEventManager::AddValue(key, 1);
      return;
    }
  Debugger::LogWarning(std::string("PlaySceneHandler : no counter ") + key + " in this build; not counted");
}

// The rate prompt comes on every 50th level, at most three times and never after a review.
constexpr int32_t kRateEvery = 50;
constexpr int32_t kRateShownMost = 3;

}  // namespace

int32_t PlaySceneHandler::ClearCoins(int32_t previousStars, int32_t stars) {
  auto at = [](int32_t n) { return kStarCoins[static_cast<size_t>(std::clamp(n, 0, 3))]; };
  // Pays the difference between two totals, so stars already paid for are not paid again: going
  // from 1 star to 3 gives at(3) - at(1), and an equal or lower result gives 0.
  return stars > previousStars ? at(stars) - at(previousStars) : 0;
}

board::ScoreInfo PlaySceneHandler::Completed(board::ScoreInfo scoreInfo) const {
  const board::PuzzleCtrl* ctrl = puzzleCtrl.get();
  if (!ctrl) return scoreInfo;
  // Missions the caller filled in are kept; an empty list is taken from the controller. Score,
  // stars and touches below are overwritten in either case.
  if (scoreInfo.missions.empty())
    for (int32_t i = 0; i < ctrl->MissionCount(); ++i) scoreInfo.missions.push_back(ctrl->missions[static_cast<size_t>(i)]);
  scoreInfo.score = ctrl->scoreInfo.score;
  scoreInfo.star = ctrl->scoreInfo.star;
  scoreInfo.touchCount = ctrl->totalTouchCount;
  return scoreInfo;
}

void PlaySceneHandler::OnPrevClear() {
  if (Director* director = Director::InstanceIfAny()) director->BGMStop();
  // Sets flags and quiets the scene but records nothing; the logs, the record and the coins belong
  // to OnClear.
  isClearTime = true;
  isPrevClear = true;
  if (remainColor) remainColor->Stop();
}

void PlaySceneHandler::OrlemEnd(bool isSuccess, const board::ScoreInfo& scoreInfo) {
  // Lowering the flag at once makes this run once per play: a second end of the same play sends no
  // further logs. A failure that is continued doesn't come here, so the flag stays up for the real
  // end.
  if (!isProgressLevel) return;
  isProgressLevel = false;
  const int32_t limit = currentLevel ? currentLevel->touchLimit : 0;
  if (isSuccess) {
    analytics::AnalyticsHelper::EndStageEvent(true, scoreInfo.star, 0, INT_MAX);
    ClearInfoLogHelper::OnEndGame(true, scoreInfo.star, scoreInfo.touchCount, limit, scoreInfo.score);
    const std::string label = OrlemLogEvent::Log(currentLevel.get());
    // OnClear calls this before it pays, so the balance logged leaves out the coins of this clear.
    const int32_t coins = store::Wallet::IsValid() ? store::Wallet::GetItemCount(store::kCoinId) : 0;
    analytics::AnalyticsHelper::LogEvent("TouchCount", {label, scoreInfo.touchCount});
    analytics::AnalyticsHelper::LogEvent("ClearScore", {label, scoreInfo.score});
    analytics::AnalyticsHelper::LogEvent("CurrentCoin", {label, coins});
    if (limit <= 0) {
      // A share of no moves means nothing; the line would carry a division by zero.
      Debugger::LogError("PlaySceneHandler.OrlemEnd : the level has no move limit; no quality line is sent");
      return;
    }
    const float used = static_cast<float>(scoreInfo.touchCount) / static_cast<float>(limit) * 100.0f;
    // Fewer moves give a higher number: 10 of 20 used is 50 percent and gives 51, all 20 give 1. A
    // touch count above the limit drops below that, 25 of 20 giving -24.
    const int32_t quality = 101 - static_cast<int32_t>(std::trunc(used));
    const std::string text = "GainMove:" + std::to_string(limit) + "|UseMove:" + std::to_string(scoreInfo.touchCount) +
                             "|Retry:" + std::to_string(retryCount);
    analytics::AnalyticsHelper::LogEvent("LevelQuality", {authorInfo, 1, quality, text});
    return;
  }
  // Only leaving the level or running out of moves sends a quality line; other failures go
  // straight to the stage logs at the end.
  const bool sendsQuality =
      scoreInfo.gameOver == board::GameOver::EXITGAME || scoreInfo.gameOver == board::GameOver::TOUCHLIMIT;
  if (!scoreInfo.missions.empty() && sendsQuality) {
    int32_t total = 0, left = 0;
    const std::string text = FailQualityText(scoreInfo, total, left);
    if (total > 0) {
      const float reached = static_cast<float>(total - left) / static_cast<float>(total) * 100.0f;
      // Failures land below zero: with 40 to collect and 10 left, 75 percent was reached, which
      // gives -26. Nothing collected gives -101 and everything collected gives -1.
      const int32_t quality = static_cast<int32_t>(std::trunc(reached)) - 101;
      // Takes the place where a clear sends 1, so the three outcomes differ in this field: 1
      // cleared, 0 out of moves, -1 left.
      const int32_t kind = scoreInfo.gameOver == board::GameOver::EXITGAME ? -1 : 0;
      analytics::AnalyticsHelper::LogEvent("LevelQuality", {authorInfo, kind, quality, text});
    } else {
      Debugger::LogError("PlaySceneHandler.OrlemEnd : the level's missions have no target; no quality line is sent");
    }
  }
  // Sent for each failure that passed the guard above, whether or not a quality line went out.
  analytics::AnalyticsHelper::EndStageEvent(false, -1, 0, INT_MAX);
  ClearInfoLogHelper::OnEndGame(false, scoreInfo.star, scoreInfo.touchCount, limit, scoreInfo.score);
}

std::string PlaySceneHandler::FailQualityText(const board::ScoreInfo& scoreInfo, int32_t& total, int32_t& left) const {
  std::string text = "FailType:" + GameOverName(scoreInfo.gameOver) + "|Retry:" + std::to_string(retryCount);
  // Zeroed before the early return, so a level without missions leaves total at 0 and the caller
  // doesn't divide by it.
  total = left = 0;
  if (!currentLevel || !currentLevel->missionInfo) return text;
  const auto& missions = *currentLevel->missionInfo;
  for (size_t i = 0; i < missions.size(); ++i) {
    // Progress is matched to the level's missions by position, so both lists must share one order.
    // A mission without a progress entry counts as untouched, its whole missionCount remaining.
    const board::PuzzleMission* slot = i < scoreInfo.missions.size() ? scoreInfo.missions[i].get() : nullptr;
    const int32_t remain = slot ? slot->RemainCount() : missions[i].missionCount;
    total += missions[i].missionCount;
    left += remain;
    // A plain block mission of blockColor 2 with 4 left adds "|RED:4".
    if (const std::string kind = MissionKindName(missions[i]); !kind.empty())
      text += "|" + kind + ":" + std::to_string(remain);
  }
  return text;
}

void PlaySceneHandler::QueueEndPopup(const std::string& name, std::any param,
                                     std::function<void(const std::any&)> onClose) {
  if (!scene::Scene::popupCache().count(name)) {
    Debugger::LogError("PlaySceneHandler : the game has no " + name + "; the level goes on without it");
    // The callback runs inside this call, before it returns, with an empty result. Callbacks
    // passed here must therefore accept an empty answer: without ContinuePopup, for example,
    // OnFail goes on to NoContinue.
    if (onClose) onClose(std::any());
    return;
  }
  scene::Scene::QueuePopup(name, std::move(param), std::move(onClose));
}

void PlaySceneHandler::ToLevelMap() { scene::Scene::ChangeTo("LevelScene", false); }

void PlaySceneHandler::OnClear(board::ScoreInfo scoreInfo) {
  if (engine::Object* skip = btnSkip.get()) skip->SetActive(false);
  // Whatever speed the end of the play ran at, the popups that follow get normal time again.
  engine::Time::SetTimeScale(1);
  // Overwritten because the caller's result may carry another kind, and both clearResult and the
  // popups take it from here.
  scoreInfo.gameOver = board::GameOver::CLEAR;
  clearResult = scoreInfo;
  OrlemEnd(true, scoreInfo);
  // Holding a share of its own keeps the same level through the saves and the popup parameters,
  // even if currentLevel is changed meanwhile.
  std::shared_ptr<Data::LevelData> level = currentLevel;
  if (!level) {
    Debugger::LogError("PlaySceneHandler.OnClear : no level is being played");
    return;
  }

  // The record goes into the settings before the coins, and both reach the disk in the
  // save right after: the wallet writes its text as it changes, and anything that saves
  // the settings while the coins are paid carries the record with them. So a stop can
  // neither leave the stars without their coins nor pay them twice on the next clear.
  Data::LevelDataRecord& record = level->record();
  record.isClear = true;
  record.failCount = 0;
  // Must be read before starCount is raised below; the coins and the clear popup both need the old
  // value.
  const int32_t previous = record.starCount;
  Director* director = Director::InstanceIfAny();
  // The stars are recorded even while isClearReward is off, so a later clear pays only for stars
  // beyond them.
  const bool pays = scoreInfo.star > previous && director && director->isClearReward;
  const int32_t coins = pays ? ClearCoins(previous, scoreInfo.star) : 0;
  // The record never falls: after a 3-star clear, a 2-star replay keeps 3 and pays nothing.
  record.starCount = std::max(previous, scoreInfo.star);
  record.bestScore = std::max(record.bestScore, scoreInfo.score);
  level->SaveContext();
  if (pays) {
    store::Wallet::Gain(store::kCoinId, coins);
    CoffertonCustomLogger::InventoryLog(CoffertonStatus::EARN, "playscene", store::kCoinId, coins);
    EconomyLog::SendEconomyLog(LOG_FROM::STAGE_CLEAR, LOG_TYPE::SUPPLY, store::kCoinId, coins);
  }
  engine::Prefs::Save();

  LumoraAchievement::StarCount();
  LumoraAchievement::ThreeStarCount();
  LumoraAchievement::SaveContexts();
  const int32_t index = LevelIndex(level.get());
  // With 30 levels, clearing index 28 unlocks 29, while clearing 29 finds 30 < 30 false and
  // unlocks nothing. A replay just sets the flag to false again.
  if (index + 1 < LastLevelNumber())
    if (std::shared_ptr<Data::LevelData> next = LevelAt(index + 1)) {
      next->record().locked = false;
      next->SaveContext();
      engine::Prefs::Save();
    }
  // Counts every clear with a level, replays included.
  CountAction("AEO_LEVEL");

  // The ribbon hands its parameter on to the clear popup.
  std::vector<std::any> result{std::any(level), std::any(scoreInfo), std::any(previous), std::any(coins)};
  engine::Ref<PlaySceneHandler> self(this);
  // `result` is captured as well as passed, as the fallback when the ribbon hands back no list,
  // which is also the case when the popup is missing and the callback gets an empty value.
  QueueEndPopup(ClearRibbonPopupHandler::kName, result, [self, result](const std::any& handed) {
    const auto* values = std::any_cast<std::vector<std::any>>(&handed);
    std::vector<std::any> param = values ? *values : result;
    if (!self.get()) return;
    self->QueueEndPopup(ClearPopupHandler::kName, std::move(param), [self](const std::any& chosen) {
      PlaySceneHandler* h = self.get();
      if (!h) return;
      // The popup may answer with the enum or with a plain number; a number is clamped to 0 to 2
      // before the cast, so 7 is taken as 2.
      if (const auto* type = std::any_cast<ClearType>(&chosen)) h->OnCloseClearPopup(*type);
      else if (const auto* number = std::any_cast<int32_t>(&chosen))
        h->OnCloseClearPopup(static_cast<ClearType>(std::clamp(*number, 0, 2)));
    });
  });

  // Runs as soon as the ribbon is queued and after the saves above, without waiting for the player
  // to close the popups.
  account::sync::MirrowenHelper::UploadClientDatas({{"gamedata", -1}, {"walletdata", -1}, {"leveldata", -1}});
}

void PlaySceneHandler::OnCloseClearPopup(ClearType type) {
  auto data = Root::Data();
  // Null when the tutorial data is absent, which skips both the item introduction and the rate
  // prompt and goes straight to the player's choice.
  Data::TutorialRecord* tutorial = data && data->tutorialdata ? &data->tutorialdata->record() : nullptr;
  const int32_t index = LevelIndex(currentLevel.get());
  engine::Ref<PlaySceneHandler> self(this);
  // Carries the player's choice past the extra popup: whichever one comes in between, its closing
  // ends in OnCloseClearNext with the same type.
  auto next = [self, type](const std::any&) {
    if (PlaySceneHandler* h = self.get()) h->OnCloseClearNext(type);
  };
  if (tutorial)
    for (const Introduction& intro : kIntroductions) {
      // The flag, not the clear count, marks the first time, so a replay of the level passes over
      // its row.
      if (intro.levelIndex != index || tutorial->*intro.unlocked) continue;
      // Set and stored before the popup is queued, so the item is not introduced twice. The return
      // below also means a level that introduces an item shows no rate prompt on that clear.
      tutorial->*intro.unlocked = true;
      data->tutorialdata->SaveContext();
      QueueEndPopup("ItemUnlockPopup", intro.item, next);
      return;
    }
  const int32_t n = index + 1;
  // n / 50 is how many prompts could be due by this level: at level 50 the count must be 0, so
  // replaying it after one prompt shows nothing, and at level 100 a count of 1 still passes.
  if (tutorial && n % kRateEvery == 0 && tutorial->ratePopupCount < n / kRateEvery &&
      tutorial->ratePopupCount < kRateShownMost && !tutorial->isReviewed) {
    // Counted when shown, so closing the prompt without an answer uses up one of the three.
    tutorial->ratePopupCount += 1;
    data->tutorialdata->SaveContext();
    QueueEndPopup(HavingFunPopupHandler::kName, {}, [self, next](const std::any& answer) {
      PlaySceneHandler* h = self.get();
      if (!h) return;
      // Both answers open one more popup that leads to `next`; closing without an answer calls
      // `next` directly.
      const auto* rate = std::any_cast<RateType>(&answer);
      if (rate && *rate == RateType::LOVE) h->QueueEndPopup(RatePopupHandler::kName, {}, next);
      else if (rate && *rate == RateType::NOTREALLY) h->QueueEndPopup(FeedbackPopupHandler::kName, {}, next);
      else next({});
    });
    return;
  }
  OnCloseClearNext(type);
}

void PlaySceneHandler::OnCloseClearNext(ClearType type) {
  switch (type) {
    case ClearType::Close:
      ToLevelMap();
      return;
    case ClearType::Replay:
      ShowReady(currentLevel);
      return;
    case ClearType::Next: {
      const int32_t index = LevelIndex(currentLevel.get());
      // The same limit as the unlock in OnClear, so "next" leads to a level that clear has opened;
      // past the last one the player goes to the map.
      std::shared_ptr<Data::LevelData> next = index + 1 < LastLevelNumber() ? LevelAt(index + 1) : nullptr;
      auto data = Root::Data();
      if (!next || !data) {
        ToLevelMap();
        return;
      }
      // Moves the shared data's current level; the handler's own currentLevel is not changed here.
      data->currentLevel = next;
      ShowReady(next);
      return;
    }
  }
}

void PlaySceneHandler::ShowReady(const std::shared_ptr<Data::LevelData>& level) {
  engine::Ref<PlaySceneHandler> self(this);
  QueueEndPopup("ReadyPopup", level, [self](const std::any& answer) {
    PlaySceneHandler* h = self.get();
    if (!h) return;
    // Stays false for an empty or unexpected answer, so closing the popup leads to the map.
    bool play = false;
    // Expected is a list with the play flag first and the three booster choices second. Each is
    // taken only if its type matches exactly; otherwise useBoosters keeps its old value.
    if (const auto* values = std::any_cast<std::vector<std::any>>(&answer); values && values->size() >= 2) {
      if (const auto* p = std::any_cast<bool>(&(*values)[0])) play = *p;
      if (const auto* b = std::any_cast<std::array<bool, 3>>(&(*values)[1])) h->useBoosters = *b;
    }
    // Playing sets the level up again within this scene; only the other way out changes scene.
    if (play) h->Init(false);
    else ToLevelMap();
  });
}

void PlaySceneHandler::OnFail(board::ScoreInfo scoreInfo) {
  failResult = scoreInfo;
  Director* director = Director::InstanceIfAny();
  if (director) director->BGMStop();
  // No continue is offered when no block can be touched, nor once retryCount has reached the
  // limit.
  if (scoreInfo.gameOver == board::GameOver::NOTOUCHBLOCK || retryCount >= kMaxContinues) {
    NoContinue(scoreInfo);
    return;
  }
  const bool offerShown = engine::Prefs::GetInt("DONTGIVEUP1_ALREADY_SHOWN", 0) == 1 ||
                          engine::Prefs::GetInt("DONTGIVEUP2_ALREADY_SHOWN", 0) == 1;
  // Once either offer has been shown, the time of the first failure after it is kept; the HasKey
  // test stops later failures from moving it.
  if (offerShown && !engine::Prefs::HasKey("DONTGIVEUP_CLOSE_TIME")) {
    DateTimeCustomExtension::SetDateTime("DONTGIVEUP_CLOSE_TIME", CustomCalendar::Now());
    engine::Prefs::Save();
  }
  engine::Ref<PlaySceneHandler> self(this);
  const board::GameOver kind = scoreInfo.gameOver;
  QueueEndPopup("ContinuePopup", std::vector<std::any>{std::any(retryCount), std::any(kind)},
                [self, kind, scoreInfo](const std::any& answer) {
                  PlaySceneHandler* h = self.get();
                  if (!h) return;
                  // Only an explicit true continues; an empty or other answer ends the level as
                  // failed.
                  const auto* go = std::any_cast<bool>(&answer);
                  if (!go || !*go) {
                    h->NoContinue(scoreInfo);
                    return;
                  }
                  // Raised only for an accepted continue. OnFail compares it with kMaxContinues,
                  // and the quality lines report it as "Retry".
                  h->retryCount += 1;
                  h->Continue(kind);
                  CountAction("AEO_CONT");
                });
}

void PlaySceneHandler::Continue(board::GameOver kind) {
  if (Director* director = Director::InstanceIfAny()) director->BGMSetting();
  // The play goes on, so the failure kept by OnFail no longer holds.
  failResult.reset();
  board::PuzzleCtrl* ctrl = puzzleCtrl.get();
  if (!ctrl) return;
  // Gives back what ran out: a bomb failure gets AddTimebomb and is logged with 0 moves, a spent
  // move limit gets AddMove and is logged with 5. NOTOUCHBLOCK has no branch, since OnFail offers
  // it no continue.
  if (kind == board::GameOver::TIMEBOMB) {
    ctrl->AddTimebomb();
    ClearInfoLogHelper::OnContinueGame(0);
  } else if (kind == board::GameOver::TOUCHLIMIT) {
    ctrl->AddMove();  // raises the moves left, so the text follows
    ClearInfoLogHelper::OnContinueGame(kContinueMoves);
  }
}

void PlaySceneHandler::NoContinue(const board::ScoreInfo& scoreInfo) {
  // The failure becomes final here, so this is where the stage logs are sent; a continued one has
  // sent none yet.
  OrlemEnd(false, scoreInfo);
  if (currentLevel) {
    // Counts final failures since the last clear; OnClear sets it back to 0.
    currentLevel->record().failCount += 1;
    currentLevel->SaveContext();
  }
  LumoraAchievement::FailCount();
  engine::Ref<PlaySceneHandler> self(this);
  QueueEndPopup("FailPopup", std::vector<std::any>{std::any(currentLevel), std::any(scoreInfo.isMissionClears)},
                [self](const std::any& answer) {
                  PlaySceneHandler* h = self.get();
                  if (!h) return;
                  const auto* replay = std::any_cast<bool>(&answer);
                  if (!replay || !*replay) {
                    ToLevelMap();
                    return;
                  }
                  h->ShowReady(h->currentLevel);
                  // OnFail stopped the music, so a replay has to start it again.
                  if (Director* director = Director::InstanceIfAny()) director->BGMSetting();
                });
}

void PlaySceneHandler::ShowGameOver(bool isWin, int32_t move) {
  if (isWin) {
    // A forced win runs through the real OnClear: 999999 can become the level's best score, and
    // the 3 stars are recorded and paid like earned ones.
    board::ScoreInfo won;
    won.score = 999999;
    won.star = 3;
    won.gameOver = board::GameOver::CLEAR;
    OnClear(won);
    return;
  }
  if (board::PuzzleCtrl* ctrl = puzzleCtrl.get()) ctrl->SetPlayerMove(move);
  // The empty mission list makes OrlemEnd skip the quality line if the level then ends; the
  // continue check in OnFail still applies.
  OnFail(board::ScoreInfo(board::GameOver::EXITGAME, {}));
}

}  // namespace game
