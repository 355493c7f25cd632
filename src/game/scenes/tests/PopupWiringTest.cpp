// The play popups wired into the running game: their rewarded videos through the
// rewarded-video helper and the ad stand-in, the feedback popup and the login's support
// pairs through the help desk; and how they read: mission counts on white panels, the
// tutorial panel beside the cells its step points at.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/InputScript.h"
#include "sdk/ads/FullScreenCard.h"
#include "sdk/ads/MobileAds.h"
#include "src/account/login/HelpDeskMetaData.h"
#include "src/game/scenes/MainSceneHandler.h"
#include "src/game/scenes/PlaySceneHandler.h"
#include "src/game/scenes/RewardAd.h"
#include "src/game/scenes/Root.h"
#include "src/board/core/Coordinate.h"
#include "src/game/scenes/BoardFrame.h"
#include "src/game/scenes/TutorialInfo.h"
#include "src/game/scenes/TutorialMaster.h"
#include "src/game/scenes/popups/ClearPopupHandler.h"
#include "src/game/scenes/popups/HavingFunPopupHandler.h"
#include "src/game/scenes/popups/ReadyPopupHandler.h"
#include "src/game/scenes/popups/ReadyRibbonPopupHandler.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/game/scenes/tests/ScreenChecks.h"
#include "src/game/scenes/tutorial/TutorialPopupHandler.h"
#include "src/platform/HelpDeskManager.h"
#include "src/platform/PlatformContext.h"
#include "src/scene/Scene.h"
#include "src/store/AdManager.h"
#include "src/store/Wallet.h"

namespace game {
namespace {

using test::GameLaunch;

class PopupWiringTest : public ::testing::Test {
 protected:
  PopupWiringTest() { sdk::ads::MobileAds::Shared().Reset(); }
  ~PopupWiringTest() override {
    sdk::ads::MobileAds::Shared().Reset();
    for (int32_t level = 0; level < 80; ++level) TutorialInfo::TutorialInit(level);
  }
  void SetUp() override {
    ASSERT_TRUE(g.StartToTitle());
    data = Root::Data();
  }
  bool Run(double seconds, const std::function<bool()>& until = [] { return false; }) {
    return g.RunWithAds(seconds, until);
  }
  bool Open(const std::string& name, std::any param = {}) {
    closed = false;
    if (!scene::Scene::ShowPopup(name, std::move(param), [this](const std::any&) { closed = true; })) return false;
    return Run(5, [] { return !scene::Scene::IsPopupShowing() && !scene::Scene::IsPopupClosing(); });
  }
  bool CloseTop(const std::string& name) {
    scene::Scene::ClosePopup(name, std::any());
    return Run(5, [this] { return closed && !scene::Scene::IsPopupClosing(); });
  }
  std::vector<std::any> ClearRecord(int32_t paid) {
    board::ScoreInfo score;
    score.score = 900;
    score.star = 3;
    return {std::any((*data->levelData)[0]), std::any(score), std::any(int32_t{0}), std::any(paid)};
  }

  GameLaunch g;
  std::shared_ptr<Data::Root> data;
  bool closed = false;
};

TEST_F(PopupWiringTest, TheClearVideoIsTheRewardedVideoHelpersAndPaysWhenTheCardEarnsItsReward) {
  store::AdManager* ads = store::AdManager::Instance();
  ASSERT_NE(ads, nullptr);
  ASSERT_TRUE(Run(20, [ads] { return ads->IsPossibleToShowVideo(); })) << "the stand-in's video loads";
  auto* clear = g.Popup<ClearPopupHandler>(ClearPopupHandler::kName);

  // Offline the helper offers nothing.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  ASSERT_TRUE(Open(ClearPopupHandler::kName, ClearRecord(2)));
  EXPECT_FALSE(clear->btnVideoAds->activeSelf());
  ASSERT_TRUE(CloseTop(ClearPopupHandler::kName));
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

  const int32_t coins = store::Wallet::GetItemCount("jewelcoin");
  ASSERT_TRUE(Open(ClearPopupHandler::kName, ClearRecord(2)));
  ASSERT_TRUE(clear->btnVideoAds->activeSelf());
  clear->OnClickVideoAds();
  ASSERT_TRUE(Run(3, [] { return sdk::ads::FullScreenCard::IsShown(); })) << "the stand-in's rewarded card";
  Run(6);
  sdk::ads::FullScreenCard::Close();
  ASSERT_TRUE(Run(5, [&] { return store::Wallet::GetItemCount("jewelcoin") == coins + 2; }));
  EXPECT_EQ(engine::Prefs::GetInt(RewardAd::kCountKey), 1) << "counted as one of the day's videos";
  EXPECT_TRUE(clear->textDouble->activeSelf());
  EXPECT_FALSE(clear->btnVideoAds->activeSelf());
}

TEST_F(PopupWiringTest, TheFeedbackPopupAndTheLoginsPairsReachTheHelpDesk) {
  ASSERT_TRUE(Run(5, [] { return platform::HelpDeskManager::Instance() != nullptr; }));
  account::HelpDeskMetaData::SetCustomMetaData("vantor_userid", "player-7");
  EXPECT_EQ(platform::HelpDeskManager::Instance()->customMetaData().count("vantor_userid"), 1u);

  ASSERT_TRUE(Open(FeedbackPopupHandler::kName));
  g.Popup<FeedbackPopupHandler>(FeedbackPopupHandler::kName)->OnClickSend();
  ASSERT_TRUE(Run(5, [this] { return closed; }));
  platform::PlatformContext* context = platform::PlatformContext::Instance();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->recoverPoint.value_or(""), platform::HelpDeskManager::kRecoverPoint)
      << "the help desk's screen was asked for";
  EXPECT_FALSE(g.t().log().Contains("no help desk is bound"));
}

TEST_F(PopupWiringTest, MissionCountsOnThePopupsWhitePanelsAreOutlined) {
  // (The fail and clear popups show marks in place of counts.)
  auto level = (*data->levelData)[9];
  const std::vector<std::pair<const char*, std::any>> screens = {
      {ReadyPopupHandler::kName, level},
      {ReadyRibbonPopupHandler::kName, level},
  };
  for (const auto& [name, param] : screens) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Open(name, param));
    engine::Object* popup = scene::Scene::CurrentPopup();
    ASSERT_NE(popup, nullptr);
    int counts = 0;
    for (auto* slot : popup->GetComponentsInChildren<board::PuzzleMission>(false)) {
      const engine::TextMesh* text = slot->missionText.get();
      if (!text || !text->gameObject()->activeInHierarchy()) continue;
      ++counts;
      EXPECT_TRUE(text->sharedMaterial() && text->sharedMaterial()->hasOutline()) << slot->gameObject()->name();
    }
    EXPECT_GT(counts, 0);
    if (name == std::string(ReadyPopupHandler::kName)) g.Picture("popup-ready-missions");
    ASSERT_TRUE(CloseTop(name));
  }
}

TEST_F(PopupWiringTest, TheTutorialPanelLeavesTheCellsOfItsStepVisible) {
  engine::Object* title = scene::Scene::CurrentScene();
  auto* main = title ? title->GetComponent<MainSceneHandler>() : nullptr;
  ASSERT_NE(main, nullptr);
  engine::test::TapWorld(g.t(), main->playButton->transform().position(), scene::Scene::GetCamera(title));
  ASSERT_TRUE(Run(5, [] { return GameLaunch::IsCurrent("PlayScene"); }));
  auto* play = scene::Scene::CurrentScene()->GetComponent<PlaySceneHandler>();
  ASSERT_NE(play, nullptr);
  // Level 2 laid out on the full board; its own steps are skipped.
  for (int levelIndex : {0, 1}) {
    if (levelIndex > 0) {
      Run(1.1);  // the back key's pause before it acts again
      data->currentLevel = (*data->levelData)[static_cast<size_t>(levelIndex)];
      play->StartLevel(data->currentLevel);
    }
    ASSERT_TRUE(Run(8, [] { return scene::Scene::IsPopupOpen(TutorialPopupHandler::kName); }));
    ASSERT_TRUE(Run(5, [] { return !scene::Scene::IsPopupShowing(); }));
    scene::Scene::Escape();
    ASSERT_TRUE(Run(5, [] { return !scene::Scene::IsPopupOpen() && !scene::Scene::IsPopupClosing(); }));
  }

  // The steps as the play scene hands them over: level 2's rocket step (panel low) and
  // level 7's (panel high), pointed at cells in the bottom, middle and top rows.
  TutorialInfo::Tutorial* low = TutorialInfo::GetTutorials(1, 1).at(0);
  TutorialInfo::Tutorial* high = TutorialInfo::GetTutorials(6, 0).at(0);
  TutorialInfo::TutorialInit(1);
  TutorialInfo::TutorialInit(6);
  ASSERT_LT(low->position, 0);
  ASSERT_GT(high->position, 0);
  const struct {
    const char* why;
    TutorialInfo::Tutorial* step;
    foundation::Point cell;
    bool moves;
  } cases[] = {
      {"a low panel over a bottom-row cell", low, {4, 0}, true},
      {"a low panel clear of a middle cell", low, {4, 4}, false},
      {"a high panel over a top-row cell", high, {4, 8}, true},
      {"a high panel clear of a middle cell", high, {4, 4}, false},
  };
  auto* overlay = g.Popup<TutorialPopupHandler>(TutorialPopupHandler::kName);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const std::vector<std::any> param{std::any(c.step), std::any(play->puzzleCtrl->transform().localPosition()),
                                      std::any(std::vector<foundation::Point>{c.cell}), std::any(int32_t{0})};
    ASSERT_TRUE(Open(TutorialPopupHandler::kName, param));
    ASSERT_EQ(overlay->tutorialMasks.size(), 1u);
    const float panel = overlay->bgRoot->transform().position().y;
    const auto& mask = overlay->tutorialMasks[0]->transform();
    const float y = mask.position().y, half = std::abs(mask.lossyScale().y) / 2;
    EXPECT_TRUE(y + half <= panel - 1.3f || y - half >= panel + 1.3f) << "the cell at " << y << ", the panel at " << panel;
    EXPECT_LE(std::abs(panel) + 1.3f, 8.0f) << "the panel stays on the screen";
    EXPECT_EQ(std::abs(overlay->bgRoot->transform().localPosition().y - c.step->position) > 1e-3f, c.moves);
    // The buttons ride on the panel, so they hide nothing it spares.
    EXPECT_FLOAT_EQ(overlay->btnRoot->transform().position().y, panel);
    for (engine::Object* button : {overlay->nextBtn.get(), overlay->skipBtn.get()}) {
      if (!button->activeInHierarchy()) continue;
      EXPECT_LE(std::abs(button->transform().position().y - panel), 1.3f) << button->name();
    }
    if (c.moves && c.step == low) {
      Run(0.3);
      g.Picture("play-tutorial-moved");
    }
    ASSERT_TRUE(CloseTop(TutorialPopupHandler::kName));
  }
}


// Every step of every shipped level, shown over its own level's board as the play scene
// shows it: the dashed frame is the step's cells and no more, and neither the panel nor
// a button lies over any of the step's targets (cells, item button or mission panel).
TEST_F(PopupWiringTest, EveryShippedStepFramesItsCellsAndCoversNoneOfItsTargets) {
  engine::Object* title = scene::Scene::CurrentScene();
  auto* main = title->GetComponent<MainSceneHandler>();
  engine::test::TapWorld(g.t(), main->playButton->transform().position(), scene::Scene::GetCamera(title));
  ASSERT_TRUE(Run(5, [] { return GameLaunch::IsCurrent("PlayScene"); }));
  auto* play = scene::Scene::CurrentScene()->GetComponent<PlaySceneHandler>();
  auto* overlay = g.Popup<TutorialPopupHandler>(TutorialPopupHandler::kName);
  ASSERT_TRUE(Run(8, [] { return scene::Scene::IsPopupOpen(TutorialPopupHandler::kName); }));
  ASSERT_TRUE(Run(5, [] { return !scene::Scene::IsPopupShowing(); }));
  scene::Scene::Escape();
  ASSERT_TRUE(Run(5, [] { return !scene::Scene::IsPopupOpen() && !scene::Scene::IsPopupClosing(); }));
  const std::string folder = std::string(NINEFOLD_ASSETS_DIR) + "/levels/MASTER/";
  int checked = 0;
  for (int index = 0; std::filesystem::is_regular_file(folder + std::to_string(index) + ".txt"); ++index) {
    std::vector<TutorialInfo::Tutorial*> steps;
    for (TutorialInfo::Tutorial& step : TutorialMaster::tutorials())
      if (step.num == index + 1) steps.push_back(&step);
    if (steps.empty() || index >= static_cast<int>(data->levelData->size())) continue;
    // The level laid out, its own steps put aside; then each step shown on its board.
    Run(1.1);
    data->currentLevel = (*data->levelData)[static_cast<size_t>(index)];
    play->StartLevel(data->currentLevel);
    // Every shipped level with steps has some at its start: shown, and put aside.
    ASSERT_TRUE(Run(8, [] { return scene::Scene::IsPopupOpen(TutorialPopupHandler::kName); })) << "level " << index + 1;
    ASSERT_TRUE(Run(5, [] { return !scene::Scene::IsPopupShowing(); }));
    scene::Scene::Escape();
    ASSERT_TRUE(Run(5, [] { return !scene::Scene::IsPopupOpen() && !scene::Scene::IsPopupClosing(); }));
    for (size_t k = 0; k < steps.size(); ++k) {
      TutorialInfo::Tutorial* step = steps[k];
      // Its place in the batch handed out with it: the steps of its level and turn.
      const auto i = std::count_if(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(k),
                                   [step](const TutorialInfo::Tutorial* s) { return s->turn == step->turn; });
      SCOPED_TRACE("level " + std::to_string(step->num) + " turn " + std::to_string(step->turn) + " step " + std::to_string(i));
      const std::vector<foundation::Point> cells = BoardFrame::StepCells(*step, play->puzzleCtrl->grid.get());
      // A step on the blocks of given kinds waits for moves that make them (the rockets of
      // level 2's second step): on the opening board it has nothing to point at.
      const bool byKind = step->tutorialType == TutorialInfo::TutorialType::BLOCKTYPE ||
                          step->tutorialType == TutorialInfo::TutorialType::LAYERTYPE;
      if (byKind && cells.empty()) continue;
      const std::vector<std::any> param{std::any(step), std::any(play->puzzleCtrl->transform().localPosition()),
                                        std::any(cells), std::any(static_cast<int32_t>(i))};
      ASSERT_TRUE(Open(TutorialPopupHandler::kName, param));
      const std::vector<test::Box> targets = test::TutorialTargets(*overlay);
      ASSERT_FALSE(targets.empty()) << "the step points at something on its board";
      EXPECT_EQ(test::TutorialPartsOverTargets(*overlay), std::vector<std::string>{});
      // The frame: the outline's extent is the targets' extent, give or take its line.
      const board::DashBound* bound = overlay->bound.get();
      ASSERT_NE(bound->meshRenderer(), nullptr);
      test::Box frame{1e9f, 1e9f, -1e9f, -1e9f}, want = frame;
      for (const engine::Vec3& v : bound->meshRenderer()->vertices) {
        const engine::Vec3 w = bound->transform().TransformPoint(v);
        frame = {std::min(frame.x0, w.x), std::min(frame.y0, w.y), std::max(frame.x1, w.x), std::max(frame.y1, w.y)};
      }
      for (const test::Box& t : targets) want = {std::min(want.x0, t.x0), std::min(want.y0, t.y0), std::max(want.x1, t.x1), std::max(want.y1, t.y1)};
      const float slack = 0.35f * board::Coordinate::sizeX + 0.3f;
      EXPECT_NEAR(frame.x0, want.x0, slack);
      EXPECT_NEAR(frame.x1, want.x1, slack);
      EXPECT_NEAR(frame.y0, want.y0, slack);
      EXPECT_NEAR(frame.y1, want.y1, slack);
      if (step->num <= 2) {
        Run(0.2);
        g.Picture("tutorial-" + std::to_string(step->num) + "-" + std::to_string(step->turn) + "-" + std::to_string(i));
      }
      ASSERT_TRUE(CloseTop(TutorialPopupHandler::kName));
      ++checked;
    }
  }
  EXPECT_GE(checked, 20) << "the shipped levels hold the first twenty steps and more";
}

}  // namespace
}  // namespace game
