// The end of a level in the running game: the level's record and the clear coins, the
// popups that follow a clear, the continues of a failure, the play-result lines, a clear
// that survives a kill, and levels played by taps to their end. The level map is a bare
// stand-in here.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/InputScript.h"
#include "src/game/autoplay/ScriptedPlayer.h"
#include "src/scene/LocaleManager.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "src/account/sync/MirrowenHelper.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/actionevent/ActionEventBase.h"
#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/board/play/PuzzleMission.h"
#include "src/game/popups/CommonLogs.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/ScreenBuilder.h"
#include "src/game/scenes/LevelSceneHandler.h"
#include "src/game/scenes/PlannerBuild.h"
#include "src/game/scenes/PlayEngineScene.h"
#include "src/game/scenes/PlaySceneHandler.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/TutorialInfo.h"
#include "src/game/scenes/popups/ClearPopupHandler.h"
#include "src/game/scenes/popups/ClearRibbonPopupHandler.h"
#include "src/game/scenes/popups/ContinuePopupHandler.h"
#include "src/game/scenes/popups/FailPopupHandler.h"
#include "src/game/scenes/popups/HavingFunPopupHandler.h"
#include "src/game/scenes/popups/ItemUnlockPopupHandler.h"
#include "src/game/scenes/popups/PausePopupHandler.h"
#include "src/game/scenes/popups/PlayPopup.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/scenes/popups/ReadyPopupHandler.h"
#include "src/game/scenes/popups/UIUX.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/platform/Profile.h"
#include "engine/input/InputService.h"
#include "engine/render/TextMesh.h"
#include "src/scene/IGameScene.h"
#include "src/scene/Scene.h"
#include "src/store/Wallet.h"

namespace game {
namespace {

using test::GameLaunch;
namespace fs = std::filesystem;

// A screen the play scene leads to (the level map, the level editor) as far as the play
// scene sees it: it keeps what it was entered with.
class ScreenStandIn : public engine::Component, public scene::IGameScene {
 public:
  int entered = 0;
  std::any param;
  void Awake() override {
    HandleWith("OnEnterScene", [this](const std::any& p) -> std::any {
      OnEnterScene(p);
      return {};
    });
    Handle("OnLeaveScene", &ScreenStandIn::OnLeaveScene);
  }
  void DoDataExchange() override {}
  void OnEnterScene(const std::any& p) override {
    ++entered;
    param = p;
  }
  void OnLeaveScene() override {}
};

int StandIns() {
  return PlayEngineScene::AddPopupBuilder([](engine::Object*) {
    if (engine::Object* scenes = engine::Object::Find(scene::Scene::kGameSceneName)) {
      for (const char* name : {"LevelScene", "EditScene"}) {
        engine::Object* screen = ScreenBuilder::BuildMember(name, scenes);
        screen->AddComponent<ScreenStandIn>();
        screen->SetActive(false);
      }
    }
  });
}

// The purchase-record lines of earned items, as "EARN where item count".
struct EarnLines final : ItemFlowLogger {
  std::vector<std::string> lines;
  void InventoryLog(CoffertonStatus status, const std::string& where, const std::string& item, int count) override {
    if (status == CoffertonStatus::EARN) lines.push_back("EARN " + where + " " + item + " " + std::to_string(count));
  }
  void ExchangeLog(const std::string&, const std::string&, int, const std::string&, int, CoffertonStatus) override {}
  void SendIapLog(const std::string&, const std::string&) override {}
  void SetValue(const std::string&, float) override {}
  void SetStageName(const std::string&) override {}
};

std::vector<analytics::AnalyticsHelper::Event> Events(const std::string& name) {
  std::vector<analytics::AnalyticsHelper::Event> found;
  for (auto& e : analytics::AnalyticsHelper::Recorded())
    if (e.name == name) found.push_back(e);
  return found;
}

// The shipped level with a time bomb on its first board, if any.
int32_t TimebombLevel(const std::vector<std::shared_ptr<Data::LevelData>>& levels) {
  for (const auto& level : levels)
    if (level && level->blockInfo)
      for (const auto& b : *level->blockInfo)
        if (b.blockType == static_cast<int32_t>(board::BlockType::BLOCKER) &&
            b.detailType == static_cast<int32_t>(board::BlockBlocker::TIMEBOMB))
          return level->stage;
  return -1;
}

class PlaySceneEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    builder_ = StandIns();
    ASSERT_TRUE(g.StartToTitle());
    data = Root::Data();
    ASSERT_TRUE(data && data->levelData && data->levelData->size() > 60);
    director = Director::InstanceIfAny();
    ASSERT_NE(director, nullptr);
  }
  void TearDown() override {
    PlayEngineScene::RemovePopupBuilder(builder_);
    for (int32_t level = 0; level < 800; ++level) TutorialInfo::TutorialInit(level);
  }

  std::shared_ptr<Data::LevelData> Level(int32_t index) { return (*data->levelData)[static_cast<size_t>(index)]; }
  template <class H>
  H* Popup(const char* name) {
    engine::Object* root = engine::Object::Find(scene::Scene::kPopupWndName);
    engine::Transform* t = root ? root->transform().Find(name) : nullptr;
    return t ? t->gameObject()->GetComponent<H>() : nullptr;
  }
  ScreenStandIn* Map() {
    engine::Object* scenes = engine::Object::Find(scene::Scene::kGameSceneName);
    engine::Transform* t = scenes ? scenes->transform().Find("LevelScene") : nullptr;
    return t ? t->gameObject()->GetComponent<ScreenStandIn>() : nullptr;
  }
  bool Settled() {
    return g.t().RunUntil([] { return !scene::Scene::IsPopupShowing() && !scene::Scene::IsPopupClosing(); }, 5);
  }
  // `name` stands on top, done showing.
  bool Showing(const std::string& name) {
    return g.t().RunUntil([&] { return scene::Scene::IsPopupOpen(name); }, 5) && Settled();
  }
  bool NoPopup() { return g.t().RunUntil([] { return !scene::Scene::IsPopupOpen() && !scene::Scene::IsPopupClosing(); }, 5); }
  // The level at `index` played in the play scene, its ribbon gone and its tutorials off.
  PlaySceneHandler* Enter(int32_t index) {
    Level(index)->record().isClear = true;  // no tutorial step stands in the way
    scene::Scene::ChangeTo("PlayScene", Level(index));
    if (!g.t().RunUntil([] { return GameLaunch::IsCurrent("PlayScene"); }, 5)) return nullptr;
    auto* play = scene::Scene::CurrentScene()->GetComponent<PlaySceneHandler>();
    if (!play || !NoPopup()) return nullptr;
    if (!g.t().RunUntil([play] { return !play->puzzleCtrl->touchBlocker; }, 5)) return nullptr;
    return play;
  }
  // Answers the clear popup the ribbon led to.
  bool ChooseOnClear(ClearType type) {
    auto* clear = Popup<ClearPopupHandler>(ClearPopupHandler::kName);
    return clear && Showing(ClearPopupHandler::kName) && clear->Close(type);
  }
  static board::ScoreInfo Won(int32_t stars, int32_t score) {
    board::ScoreInfo s;
    s.star = stars;
    s.score = score;
    return s;
  }

  GameLaunch g;
  std::shared_ptr<Data::Root> data;
  Director* director = nullptr;
  int builder_ = 0;
};

TEST_F(PlaySceneEndTest, AClearPaysCoinsOnlyForANewThirdStarWhileTheRewardIsOn) {
  struct Case {
    const char* name;
    bool clearReward;
    int32_t previous, stars;
    int32_t coins;      // paid
    bool earnLine;      // the purchase-record line, even with 0
    int32_t starsAfter;
  };
  const Case cases[] = {
      {"one to three stars", true, 1, 3, 2, true, 3},
      {"a first clear with three stars", true, 0, 3, 2, true, 3},
      {"none to two stars", true, 0, 2, 0, true, 2},
      {"a fresh install", false, 1, 3, 0, false, 3},
      {"fewer stars", true, 3, 2, 0, false, 3},
      {"the same stars", true, 2, 2, 0, false, 2},
  };
  PlaySceneHandler* play = Enter(10);
  ASSERT_NE(play, nullptr);
  auto earns = std::make_shared<EarnLines>();
  CommonLogs::BindItemFlow(earns);
  auto level = Level(10);
  auto next = Level(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    director->isClearReward = c.clearReward;
    level->record().starCount = c.previous;
    level->record().bestScore = 5000;
    level->record().failCount = 2;
    next->record().locked = true;
    PlaySceneHandler::isProgressLevel = true;
    const int32_t coins = store::Wallet::GetItemCount("jewelcoin");
    earns->lines.clear();
    const size_t uploads = account::sync::MirrowenHelper::RequestedUploads().size();
    analytics::ActionEventBase* cleared = analytics::ActionEventManager::GetActionEvent("AEO_LEVEL");
    ASSERT_NE(cleared, nullptr);
    const int32_t clears = cleared->Value();
    play->OnClear(Won(c.stars, 4000));
    EXPECT_EQ(cleared->Value(), clears + 1);
    EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), coins + c.coins);
    EXPECT_EQ(earns->lines, c.earnLine ? std::vector<std::string>{"EARN playscene jewelcoin " + std::to_string(c.coins)}
                                       : std::vector<std::string>{});
    EXPECT_EQ(level->record().starCount, c.starsAfter);
    EXPECT_EQ(level->record().bestScore, 5000) << "the best score only rises";
    EXPECT_TRUE(level->record().isClear);
    EXPECT_EQ(level->record().failCount, 0);
    EXPECT_FALSE(next->record().locked);
    const auto requested = account::sync::MirrowenHelper::RequestedUploads();
    ASSERT_EQ(requested.size(), uploads + 1);
    std::vector<std::string> keys;
    for (const auto& p : requested.back()) {
      keys.push_back(p.dataConverterKey);
      EXPECT_EQ(p.index, -1);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"gamedata", "walletdata", "leveldata"}));

    // The ribbon shows first and hands [level, result, previous stars, coins] on.
    EXPECT_TRUE(scene::Scene::IsPopupOpen(ClearRibbonPopupHandler::kName));
    auto* clear = Popup<ClearPopupHandler>(ClearPopupHandler::kName);
    ASSERT_TRUE(g.t().RunUntil([] { return scene::Scene::IsPopupOpen(ClearPopupHandler::kName); }, 10));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(clear->level, level);
    EXPECT_EQ(clear->scoreInfo.gameOver, board::GameOver::CLEAR);
    EXPECT_EQ(clear->prevStar, c.previous);
    EXPECT_EQ(clear->rewardCoin, c.coins);
    EXPECT_EQ(clear->rewardCount->text, std::to_string(c.coins)) << "the popup shows what was paid";
    EXPECT_EQ(clear->rewardGoins[2]->activeSelf(), c.clearReward && c.previous < 3) << "the third star's coin mark";
    // Closed without a choice: nothing follows.
    ASSERT_TRUE(clear->Close(std::any()));
    ASSERT_TRUE(NoPopup());
  }
  // The best score rises with a better play.
  PlaySceneHandler::isProgressLevel = true;
  play->OnClear(Won(3, 9000));
  EXPECT_EQ(level->record().bestScore, 9000);
}

TEST_F(PlaySceneEndTest, TheLastPlayableLevelUnlocksNothingAndItsNextGoesToTheMap) {
  PlaySceneHandler* play = Enter(20);
  ASSERT_NE(play, nullptr);
  PlannerBuild::Current()->lastLevelNumber = 21;
  Level(21)->record().locked = true;
  play->OnClear(Won(1, 100));
  EXPECT_TRUE(Level(21)->record().locked);
  ASSERT_TRUE(ChooseOnClear(ClearType::Next));
  ASSERT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent("LevelScene"); }, 5));
  EXPECT_EQ(std::any_cast<bool>(Map()->param), false);
  EXPECT_EQ(data->currentLevel, Level(20));
}

TEST_F(PlaySceneEndTest, AfterTheClearPopupComesAnIntroductionOrTheRatePromptAtMostOnce) {
  struct Case {
    const char* name;
    int32_t index;
    bool hammerUnlocked;
    int32_t rateCount;
    const char* expected;  // the popup shown after the clear popup
    int32_t rateCountAfter;
  };
  const Case cases[] = {
      {"level 7 introduces the drill", 6, false, 0, ItemUnlockPopupHandler::kName, 0},
      {"level 7 once the drill is known", 6, true, 0, ReadyPopupHandler::kName, 0},
      {"level 50 asks once", 49, true, 0, HavingFunPopupHandler::kName, 1},
      {"level 50 asked already", 49, true, 1, ReadyPopupHandler::kName, 1},
      {"level 100 asked twice", 99, true, 2, ReadyPopupHandler::kName, 2},
  };
  PlaySceneHandler* play = Enter(5);
  ASSERT_NE(play, nullptr);
  Data::TutorialRecord& tutorial = data->tutorialdata->record();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (static_cast<size_t>(c.index) >= data->levelData->size()) continue;
    tutorial.isUnlockHammer = c.hammerUnlocked;
    tutorial.ratePopupCount = c.rateCount;
    tutorial.isReviewed = false;
    play->currentLevel = Level(c.index);
    play->OnCloseClearPopup(ClearType::Replay);
    ASSERT_TRUE(Showing(c.expected));
    EXPECT_EQ(tutorial.ratePopupCount, c.rateCountAfter);
    EXPECT_TRUE(tutorial.isUnlockHammer);
    if (std::string(c.expected) == ItemUnlockPopupHandler::kName) {
      EXPECT_EQ(Popup<ItemUnlockPopupHandler>(ItemUnlockPopupHandler::kName)->item, board::UseItem::DRILL);
    }
    // The choice (Replay: the ready popup for the same level) waits for the one before it.
    if (std::string(c.expected) != ReadyPopupHandler::kName) {
      ASSERT_TRUE(scene::Scene::ClosePopup(c.expected, std::any()));
      ASSERT_TRUE(Showing(ReadyPopupHandler::kName));
    }
    EXPECT_EQ(Popup<ReadyPopupHandler>(ReadyPopupHandler::kName)->level, Level(c.index));
    ASSERT_TRUE(scene::Scene::ClosePopup(ReadyPopupHandler::kName, std::any()));
    ASSERT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent("LevelScene"); }, 5)) << "no play: the map";
    scene::Scene::ChangeTo("PlayScene", Level(5));
    ASSERT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent("PlayScene"); }, 5));
    ASSERT_TRUE(NoPopup());
  }
}

TEST_F(PlaySceneEndTest, TheRatePromptLeadsToTheRateOrFeedbackPopupThenTheChoice) {
  struct Case {
    const char* name;
    std::function<void(HavingFunPopupHandler&)> answer;
    const char* then;  // before the choice; nullptr for none
  };
  const Case cases[] = {
      {"love", [](HavingFunPopupHandler& h) { h.OnClickLove(); }, RatePopupHandler::kName},
      {"not really", [](HavingFunPopupHandler& h) { h.OnClickNotReally(); }, FeedbackPopupHandler::kName},
      {"close", [](HavingFunPopupHandler& h) { h.OnClickClose(); }, nullptr},
  };
  PlaySceneHandler* play = Enter(5);
  ASSERT_NE(play, nullptr);
  Data::TutorialRecord& tutorial = data->tutorialdata->record();
  tutorial.isUnlockHammer = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tutorial.ratePopupCount = 0;
    play->currentLevel = Level(49);
    play->OnCloseClearPopup(ClearType::Close);
    ASSERT_TRUE(Showing(HavingFunPopupHandler::kName));
    c.answer(*Popup<HavingFunPopupHandler>(HavingFunPopupHandler::kName));
    if (c.then) {
      ASSERT_TRUE(Showing(c.then));
      ASSERT_TRUE(scene::Scene::ClosePopup(c.then, std::any()));
    }
    ASSERT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent("LevelScene"); }, 5)) << "Close: the map";
    scene::Scene::ChangeTo("PlayScene", Level(5));
    ASSERT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent("PlayScene"); }, 5));
    ASSERT_TRUE(NoPopup());
  }
}

TEST_F(PlaySceneEndTest, NextOpensTheReadyPopupAndItsPlayStartsANewStageInTheSameScene) {
  PlaySceneHandler* play = Enter(12);
  ASSERT_NE(play, nullptr);
  const size_t starts = Events("level_start").size();
  play->retryCount = 2;
  play->OnClear(Won(2, 100));
  ASSERT_TRUE(ChooseOnClear(ClearType::Next));
  ASSERT_TRUE(Showing(ReadyPopupHandler::kName));
  auto* ready = Popup<ReadyPopupHandler>(ReadyPopupHandler::kName);
  EXPECT_EQ(ready->level, Level(13));
  EXPECT_EQ(data->currentLevel, Level(13));
  ready->OnClickPlay();
  ASSERT_TRUE(g.t().RunUntil([&] { return play->currentLevel == Level(13) && !play->puzzleCtrl->touchBlocker; }, 10));
  EXPECT_EQ(scene::Scene::CurrentScene(), play->gameObject()) << "the same scene";
  EXPECT_EQ(play->retryCount, 0);
  EXPECT_EQ(play->puzzleCtrl->currentLevel, Level(13));
  EXPECT_TRUE(PlaySceneHandler::isProgressLevel);
  EXPECT_EQ(Events("level_start").size(), starts + 1);

  // Replay offers the same level again.
  play->OnClear(Won(2, 100));
  ASSERT_TRUE(ChooseOnClear(ClearType::Replay));
  ASSERT_TRUE(Showing(ReadyPopupHandler::kName));
  EXPECT_EQ(ready->level, Level(13));
}

TEST_F(PlaySceneEndTest, AFailureOffersUpToThreeContinuesAndNoneWithoutAMove) {
  struct Case {
    const char* name;
    board::GameOver kind;
    int32_t retries;
    const char* expected;
  };
  const Case cases[] = {
      {"the first failure", board::GameOver::TOUCHLIMIT, 0, ContinuePopupHandler::kName},
      {"two continues taken", board::GameOver::TOUCHLIMIT, 2, ContinuePopupHandler::kName},
      {"three continues taken", board::GameOver::TOUCHLIMIT, 3, FailPopupHandler::kName},
      {"no move left on the board", board::GameOver::NOTOUCHBLOCK, 0, FailPopupHandler::kName},
  };
  UIUX::SetGotFreeReadyItem(UIUX::kShown);  // no free item stands over the fail popup
  // The give-up offer was shown: the first offered continue stamps its close time.
  engine::Prefs::SetInt("DONTGIVEUP1_ALREADY_SHOWN", 1);
  engine::Prefs::DeleteKey("DONTGIVEUP_CLOSE_TIME");
  PlaySceneHandler* play = Enter(10);
  ASSERT_NE(play, nullptr);
  auto level = Level(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    play->retryCount = c.retries;
    PlaySceneHandler::isProgressLevel = true;
    const int32_t failures = level->record().failCount;
    play->OnFail(board::ScoreInfo(c.kind, {false}));
    ASSERT_TRUE(Showing(c.expected));
    if (std::string(c.expected) == ContinuePopupHandler::kName) {
      auto* offer = Popup<ContinuePopupHandler>(ContinuePopupHandler::kName);
      EXPECT_EQ(offer->retryCount, c.retries);
      EXPECT_EQ(offer->type, c.kind);
      EXPECT_EQ(level->record().failCount, failures) << "not failed yet";
      EXPECT_TRUE(engine::Prefs::HasKey("DONTGIVEUP_CLOSE_TIME"));
      ASSERT_TRUE(scene::Scene::ClosePopup(ContinuePopupHandler::kName, false));
      ASSERT_TRUE(Showing(FailPopupHandler::kName)) << "given up";
    }
    EXPECT_EQ(level->record().failCount, failures + 1);
    EXPECT_FALSE(PlaySceneHandler::isProgressLevel);
    // A retry from the fail popup offers the level again.
    ASSERT_TRUE(scene::Scene::ClosePopup(FailPopupHandler::kName, true));
    ASSERT_TRUE(Showing(ReadyPopupHandler::kName));
    EXPECT_EQ(Popup<ReadyPopupHandler>(ReadyPopupHandler::kName)->level, level);
    ASSERT_TRUE(scene::Scene::ClosePopup(ReadyPopupHandler::kName, std::any()));
    ASSERT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent("LevelScene"); }, 5));
    scene::Scene::ChangeTo("PlayScene", level);
    ASSERT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent("PlayScene"); }, 5));
    ASSERT_TRUE(NoPopup());
  }
}

TEST_F(PlaySceneEndTest, AContinueGivesFiveMovesOrFiveLivesOnEveryBomb) {
  PlaySceneHandler* play = Enter(10);
  ASSERT_NE(play, nullptr);
  board::PuzzleCtrl& ctrl = *play->puzzleCtrl;
  // Out of moves: the continue adds five and the moves text follows.
  ctrl.SetPlayerMove(0);
  play->OnFail(board::ScoreInfo(board::GameOver::TOUCHLIMIT, {false}));
  ASSERT_TRUE(Showing(ContinuePopupHandler::kName));
  ASSERT_TRUE(scene::Scene::ClosePopup(ContinuePopupHandler::kName, true));
  ASSERT_TRUE(NoPopup());
  EXPECT_EQ(play->retryCount, 1);
  EXPECT_EQ(ctrl.touchLimit, 5);
  EXPECT_EQ(play->remainMoves, 5);
  ASSERT_NE(play->remainCount.get(), nullptr);
  EXPECT_EQ(play->remainCount->text, "5");
  EXPECT_FALSE(play->failResult);
  EXPECT_TRUE(PlaySceneHandler::isProgressLevel) << "the play goes on";

  const int32_t bombs = TimebombLevel(*data->levelData);
  ASSERT_GE(bombs, 0) << "a shipped level has a time bomb";
  play = Enter(bombs);
  ASSERT_NE(play, nullptr);
  std::vector<int32_t> lives;
  for (board::BlockHandler* b : play->puzzleCtrl->grid->GetTimebomb()) lives.push_back(b->info.blockLife);
  ASSERT_FALSE(lives.empty());
  play->OnFail(board::ScoreInfo(board::GameOver::TIMEBOMB, {false}));
  ASSERT_TRUE(Showing(ContinuePopupHandler::kName));
  ASSERT_TRUE(scene::Scene::ClosePopup(ContinuePopupHandler::kName, true));
  ASSERT_TRUE(NoPopup());
  std::vector<int32_t> after;
  for (board::BlockHandler* b : play->puzzleCtrl->grid->GetTimebomb()) after.push_back(b->info.blockLife);
  ASSERT_EQ(after.size(), lives.size());
  for (size_t i = 0; i < lives.size(); ++i) EXPECT_EQ(after[i], lives[i] + 5) << "bomb " << i;
}

TEST_F(PlaySceneEndTest, ThePlayResultLineRatesTheMovesOfAClearAndTheMissionsOfAFailure) {
  struct Case {
    const char* name;
    bool success;
    board::GameOver kind;
    int32_t touchCount, retries, redLeft;
    std::optional<std::vector<std::string>> line;  // after the stage label; none: no line
  };
  const Case cases[] = {
      {"a clear using 15 of 20 moves", true, board::GameOver::CLEAR, 15, 0, 0,
       std::vector<std::string>{"1", "26", "GainMove:20|UseMove:15|Retry:0"}},
      {"out of moves with 3 of 10 reds left", false, board::GameOver::TOUCHLIMIT, 20, 1, 3,
       std::vector<std::string>{"0", "-31", "FailType:TOUCHLIMIT|Retry:1|RED:3"}},
      {"left through the pause menu", false, board::GameOver::EXITGAME, 4, 0, 10,
       std::vector<std::string>{"-1", "-101", "FailType:EXITGAME|Retry:0|RED:10"}},
      {"a time bomb went off", false, board::GameOver::TIMEBOMB, 4, 0, 3, std::nullopt},
      {"no move left", false, board::GameOver::NOTOUCHBLOCK, 4, 0, 3, std::nullopt},
  };
  PlaySceneHandler* play = Enter(10);
  ASSERT_NE(play, nullptr);
  // One mission of 10 red blocks, a move limit of 20.
  auto level = std::make_shared<Data::LevelData>(*Level(10));
  level->touchLimit = 20;
  Data::MissionInfo red;
  red.missionType = static_cast<int32_t>(board::MissionType::BLOCK);
  red.type = static_cast<int32_t>(board::BlockType::NORMAL);
  red.blockColor = static_cast<int32_t>(board::BlockColor::RED);
  red.missionCount = 10;
  level->missionInfo = std::vector<Data::MissionInfo>{red};
  play->currentLevel = level;
  board::PuzzleMission* slot = play->puzzleCtrl->missions[0].get();
  ASSERT_NE(slot, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaySceneHandler::isProgressLevel = true;
    analytics::AnalyticsHelper::StartStageEvent(play->authorInfo, INT_MAX);
    play->retryCount = c.retries;
    slot->count = c.redLeft;
    board::ScoreInfo s(c.kind, {false});
    s.touchCount = c.touchCount;
    s.missions = {play->puzzleCtrl->missions[0]};
    const size_t lines = Events("LevelQuality").size();
    const size_t ends = Events("level_end").size();
    play->OrlemEnd(c.success, s);
    play->OrlemEnd(c.success, s);  // a second close does nothing
    EXPECT_EQ(Events("level_end").size(), ends + 1);
    const auto sent = Events("LevelQuality");
    ASSERT_EQ(sent.size(), lines + (c.line ? 1u : 0u));
    if (!c.line) continue;
    const auto& values = sent.back().values;
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], play->authorInfo);
    EXPECT_EQ(std::vector<std::string>(values.begin() + 1, values.end()), *c.line);
  }
}

TEST_F(PlaySceneEndTest, LeavingThroughThePauseMenuClosesTheStageOnceAndCountsAFailure) {
  PlaySceneHandler* play = Enter(10);
  ASSERT_NE(play, nullptr);
  const int32_t failures = Level(10)->record().failCount;
  const size_t lines = Events("LevelQuality").size();
  const size_t ends = Events("level_end").size();
  play->OnClickPause();
  ASSERT_TRUE(Showing(PausePopupHandler::kName));
  Popup<PausePopupHandler>(PausePopupHandler::kName)->OnClickClose();
  ASSERT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent("LevelScene"); }, 5));
  EXPECT_EQ(Level(10)->record().failCount, failures + 1);
  EXPECT_EQ(Events("level_end").size(), ends + 1);
  const auto sent = Events("LevelQuality");
  ASSERT_EQ(sent.size(), lines + 1);
  EXPECT_EQ(sent.back().values.at(1), "-1");
  EXPECT_EQ(LevelSceneHandler::LastLevel, 11) << "the map knows the level last played";
}

TEST_F(PlaySceneEndTest, ADevelopersKeyEClosesTheStageWithoutAResultLine) {
  platform::Profile::SetUserLv(platform::Profile::ENABLE_CHEAT | 1024);
  PlaySceneHandler* play = Enter(10);
  ASSERT_NE(play, nullptr);
  const size_t lines = Events("LevelQuality").size();
  const size_t ends = Events("level_end").size();
  auto& input = g.t().app().Service<engine::InputService>();
  input.FeedKey(engine::Key::E, true);
  g.t().RunFrames(3);
  input.FeedKey(engine::Key::E, false);
  g.t().RunFrames(3);
  EXPECT_FALSE(PlaySceneHandler::isProgressLevel);
  EXPECT_EQ(Events("level_end").size(), ends + 1);
  EXPECT_EQ(Events("LevelQuality").size(), lines) << "no missions: no line";
  EXPECT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent("EditScene"); }, 5)) << "the editor opens";
}

// Levels played through the screen to their end, in each language: a clear runs the
// ribbon, the clear popup and the next level's ready popup; a failure the continue offer,
// the fail popup and the map. Every screen finds its texts and their glyphs.
TEST_F(PlaySceneEndTest, LevelsPlayedByTapsRunTheirPopupsToTheNextLevelOrTheMap) {
  engine::HeadlessRenderer renderer(g.t().app());
  UIUX::SetGotFreeReadyItem(UIUX::kShown);  // the fail popup alone
  const std::string folder = std::string(NINEFOLD_BINARY_DIR) + "/screens";
  fs::create_directories(folder);
  auto picture = [&](const std::string& name) { EXPECT_TRUE(g.t().app().Screenshot(folder + "/" + name + ".png")); };
  // Taps the scripted player's choice until the level ends; false when it never does.
  auto playToEnd = [&](PlaySceneHandler* play, int maxTaps) {
    board::PuzzleCtrl& ctrl = *play->puzzleCtrl;
    auto ended = [play] { return play->clearResult || play->failResult; };
    for (int i = 0; i < maxTaps && !ended(); ++i) {
      board::BlockHandler* b = ScriptedPlayer(ctrl).Choose();
      if (!b) return false;
      engine::test::TapWorld(g.t(), b->transform().position());
      g.t().RunUntil([&] { return !ctrl.touchBlocker || ended() || play->isPrevClear; }, 20);
      if (play->isPrevClear) g.t().RunUntil(ended, 20 + 3.0 * std::max(0, ctrl.touchLimit));
    }
    return ended();
  };
  for (const char* language : {"EN", "JP", "KR"}) {
    SCOPED_TRACE(language);
    engine::Prefs::SetString(scene::LocaleManager::LanguageKey, language);
    scene::LocaleManager::ChangeLocaleLanguage();
    const std::string suffix = std::string("-") + language;

    PlaySceneHandler* play = Enter(0);
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(playToEnd(play, 60));
    ASSERT_TRUE(play->clearResult) << "the first level is an easy win";
    ASSERT_TRUE(Showing(ClearRibbonPopupHandler::kName));
    picture("end-ribbon" + suffix);
    ASSERT_TRUE(g.t().RunUntil([] { return scene::Scene::IsPopupOpen(ClearPopupHandler::kName); }, 10));
    ASSERT_TRUE(Settled());
    g.t().RunFor(2);
    picture("end-clear" + suffix);
    Popup<ClearPopupHandler>(ClearPopupHandler::kName)->OnClickNext();
    ASSERT_TRUE(Showing(ReadyPopupHandler::kName));
    auto* ready = Popup<ReadyPopupHandler>(ReadyPopupHandler::kName);
    EXPECT_EQ(ready->level, Level(1));
    picture("end-ready" + suffix);
    ready->OnClickClose();
    ASSERT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent("LevelScene"); }, 5));

    // One move left on the second level: the next tap spends it and the level is lost.
    play = Enter(1);
    ASSERT_NE(play, nullptr);
    play->puzzleCtrl->SetPlayerMove(1);
    ASSERT_TRUE(playToEnd(play, 1));
    ASSERT_TRUE(play->failResult);
    ASSERT_EQ(play->failResult->gameOver, board::GameOver::TOUCHLIMIT);
    ASSERT_TRUE(Showing(ContinuePopupHandler::kName));
    picture("end-continue" + suffix);
    scene::Scene::Escape();  // given up
    ASSERT_TRUE(Showing(FailPopupHandler::kName));
    picture("end-fail" + suffix);
    Popup<FailPopupHandler>(FailPopupHandler::kName)->OnClickClose();
    ASSERT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent("LevelScene"); }, 5));
    EXPECT_FALSE(PlaySceneHandler::isProgressLevel);
    EXPECT_EQ(scene::LocaleManager::MissingKeys(), std::vector<std::string>{});
  }
  EXPECT_FALSE(g.t().log().Contains("no font has the glyph"));
  engine::Prefs::SetString(scene::LocaleManager::LanguageKey, "EN");
  scene::LocaleManager::ChangeLocaleLanguage();
}

// A clear in a game killed (SIGKILL) right after the first save that carries the level's
// new stars: the next start shows the stars and their coins together.
TEST(PlaySceneEndKillTest, AClearKilledAfterItsFirstSaveKeepsTheStarsWithTheirCoins) {
  const fs::path root = fs::temp_directory_path() / ("ninefold-clear-kill-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const std::string file = (root / "settings.sqlite").string();
  constexpr int32_t kLevel = 10;

  // Watches each commit of the settings for the level's record.
  struct Watched final : engine::PrefsStore {
    std::shared_ptr<engine::PrefsStore> inner;
    std::function<void(const engine::PrefMap&)> afterCommit;
    engine::PrefMap Load() override { return inner->Load(); }
    bool Commit(const engine::PrefMap& values) override {
      const bool ok = inner->Commit(values);
      if (ok && afterCommit) afterCommit(values);
      return ok;
    }
  };

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    auto store = std::make_shared<Watched>();
    store->inner = std::make_shared<engine::SqlitePrefsStore>(file);
    const int builder = StandIns();
    GameLaunch game(store);
    if (!game.StartToTitle()) _exit(4);
    auto data = Root::Data();
    auto level = (*data->levelData)[kLevel];
    level->record().starCount = 1;
    level->record().isClear = true;
    level->SaveContext();
    scene::Scene::ChangeTo("PlayScene", level);
    if (!game.t().RunUntil([] { return GameLaunch::IsCurrent("PlayScene"); }, 5)) _exit(5);
    game.t().RunFor(3);
    Director::InstanceIfAny()->isClearReward = true;
    engine::Prefs::Save();
    const std::string key = level->GetKey().value_or("");
    const engine::PrefMap before = store->inner->Load();
    const auto was = before.find(key);
    const std::optional<engine::PrefValue> old =
        was == before.end() ? std::nullopt : std::optional<engine::PrefValue>(was->second);
    const std::string coins = std::to_string(store::Wallet::GetItemCount("jewelcoin"));
    store->afterCommit = [&](const engine::PrefMap& values) {
      const auto now = values.find(key);
      if (now == values.end() || (old && now->second == *old)) return;
      (void)!write(ready[1], coins.c_str(), coins.size());
      for (;;) pause();
    };
    scene::Scene::CurrentScene()->GetComponent<PlaySceneHandler>()->ShowGameOver(true, 0);
    game.t().RunFor(5);
    PlayEngineScene::RemovePopupBuilder(builder);
    _exit(3);  // no save carried the clear
  }
  char buf[32] = {};
  const ssize_t n = read(ready[0], buf, sizeof buf - 1);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ready[0]);
  close(ready[1]);
  ASSERT_GT(n, 0) << "the child ended with " << WEXITSTATUS(status) << " before a save carried the clear";
  const int32_t coinsBefore = std::stoi(std::string(buf, static_cast<size_t>(n)));

  {
    GameLaunch game(std::make_shared<engine::SqlitePrefsStore>(file));
    ASSERT_TRUE(game.StartToTitle());
    game.t().RunFrames(3);
    auto level = (*Root::Data()->levelData)[kLevel];
    EXPECT_EQ(level->record().starCount, 3);
    EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), coinsBefore + 2) << "the coins came with the stars";
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace game
