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
#include "engine/backend/HeadlessRenderer.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/InputScript.h"
#include "sdk/ads/FullScreenCard.h"
#include "sdk/ads/MobileAds.h"
#include "src/account/login/HelpDeskMetaData.h"
#include "src/game/scenes/MainSceneHandler.h"
#include "src/game/scenes/PlaySceneHandler.h"
#include "src/game/scenes/RewardAd.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/TutorialInfo.h"
#include "src/game/scenes/popups/ClearPopupHandler.h"
#include "src/game/scenes/popups/HavingFunPopupHandler.h"
#include "src/game/scenes/popups/ReadyPopupHandler.h"
#include "src/game/scenes/popups/ReadyRibbonPopupHandler.h"
#include "src/game/scenes/tests/GameLaunch.h"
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
    renderer.reset();
    sdk::ads::MobileAds::Shared().Reset();
    for (int32_t level = 0; level < 80; ++level) TutorialInfo::TutorialInit(level);
  }
  void SetUp() override {
    ASSERT_TRUE(g.StartToTitle());
    data = Root::Data();
  }
  // Frames with the ad stand-in's worker drained after each, as a phone's SDK thread keeps up.
  bool Run(double seconds, const std::function<bool()>& until = [] { return false; }) {
    const double end = g.t().app().RealtimeSinceStartup() + seconds;
    while (!until()) {
      if (g.t().app().RealtimeSinceStartup() >= end) return false;
      g.t().Step();
      sdk::ads::MobileAds::Shared().reports().WaitIdle();
    }
    return true;
  }
  template <class H>
  H* Popup(const char* name) {
    engine::Object* root = engine::Object::Find(scene::Scene::kPopupWndName);
    engine::Transform* t = root ? root->transform().Find(name) : nullptr;
    return t ? t->gameObject()->GetComponent<H>() : nullptr;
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
  bool Picture(const std::string& name) {
    const auto folder = std::filesystem::path(NINEFOLD_BINARY_DIR) / "screens";
    std::filesystem::create_directories(folder);
    if (!renderer) renderer = std::make_unique<engine::HeadlessRenderer>(g.t().app());
    return engine::App::Current().Screenshot((folder / (name + ".png")).string());
  }

  GameLaunch g;
  std::shared_ptr<Data::Root> data;
  std::unique_ptr<engine::HeadlessRenderer> renderer;
  bool closed = false;
};

TEST_F(PopupWiringTest, TheClearVideoIsTheRewardedVideoHelpersAndPaysWhenTheCardEarnsItsReward) {
  store::AdManager* ads = store::AdManager::Instance();
  ASSERT_NE(ads, nullptr);
  ASSERT_TRUE(Run(20, [ads] { return ads->IsPossibleToShowVideo(); })) << "the stand-in's video loads";
  auto* clear = Popup<ClearPopupHandler>(ClearPopupHandler::kName);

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
  Popup<FeedbackPopupHandler>(FeedbackPopupHandler::kName)->OnClickSend();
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
    if (name == std::string(ReadyPopupHandler::kName)) Picture("popup-ready-missions");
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
  auto* overlay = Popup<TutorialPopupHandler>(TutorialPopupHandler::kName);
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
    // The buttons keep to the other side of the panel.
    EXPECT_EQ(overlay->btnRoot->transform().localPosition().y > 0, overlay->bgRoot->transform().localPosition().y < 0);
    if (c.moves && c.step == low) {
      Run(0.3);
      Picture("play-tutorial-moved");
    }
    ASSERT_TRUE(CloseTop(TutorialPopupHandler::kName));
  }
}

}  // namespace
}  // namespace game
