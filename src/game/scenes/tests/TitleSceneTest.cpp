// The title screen: where play leads, the back key, and the store-update suggestion.
#include "src/game/scenes/MainSceneHandler.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/input/Key.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/InputScript.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/scenes/PlaySceneHandler.h"
#include "src/game/scenes/ScreenBuilder.h"
#include "src/game/scenes/PlayEngineScene.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/ExitPopupHandler.h"
#include "src/game/scenes/popups/PlayPopup.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/scenes/popups/StoreUpdatePopupHandler.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/game/shop/ShopPopups.h"
#include "engine/input/UIItem.h"
#include "src/platform/storeupdate/StoreUpdateChecker.h"
#include "src/scene/IGameScene.h"
#include "src/scene/Scene.h"

namespace game {
namespace {

using SvcModule::StoreUpdateBase::StoreUpdateChecker;
using test::GameLaunch;

// The level map as far as the title sees it: a screen that keeps what it was entered with.
class MapStandIn : public engine::Component, public scene::IGameScene {
 public:
  std::any param;
  int entries = 0;
  void Awake() override {
    HandleWith("OnEnterScene", [this](const std::any& p) -> std::any {
      OnEnterScene(p);
      return {};
    });
    Handle("OnLeaveScene", &MapStandIn::OnLeaveScene);
  }
  void DoDataExchange() override {}
  void OnEnterScene(const std::any& p) override {
    param = p;
    ++entries;
  }
  void OnLeaveScene() override {}
};

class TitleSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mapBuilder_ = PlayEngineScene::AddSceneBuilder([](engine::Object* scenes) {
      engine::Object* map = ScreenBuilder::BuildMember(MainSceneHandler::kLevelScene, scenes);
      map->AddComponent<MapStandIn>();
      map->SetActive(false);
    });
  }
  void TearDown() override {
    PlayEngineScene::RemoveSceneBuilder(mapBuilder_);
  }
  static MainSceneHandler* Title() {
    engine::Object* current = scene::Scene::CurrentScene();
    return current ? current->GetComponent<MainSceneHandler>() : nullptr;
  }
  static bool TapPlay(GameLaunch& g) {
    MainSceneHandler* title = Title();
    return title && engine::test::TapWorld(g.t(), title->playButton->transform().position(),
                                           scene::Scene::GetCamera(title->gameObject()));
  }
  static bool UpdateShown() { return scene::Scene::IsPopupOpen(MainSceneHandler::kStoreUpdatePopup); }
  static void CloseUpdate() {
    if (auto* popup = GameLaunch::Popup<StoreUpdatePopupHandler>(StoreUpdatePopupHandler::kName)) popup->Close({});
  }

  int mapBuilder_ = 0;
};

TEST_F(TitleSceneTest, TheFirstPressOpensLevelOneWithoutReadyPopupOrBoostersAndEveryLaterPressTheMap) {
  GameLaunch g;
  ASSERT_TRUE(g.StartToTitle());
  ASSERT_TRUE(TapPlay(g));
  ASSERT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent(MainSceneHandler::kPlayScene); }, 5));
  auto data = Root::Data();
  EXPECT_EQ(data->currentLevel, data->levelData->front());
  EXPECT_FALSE(data->tutorialdata->record().isFirstSession);
  auto* play = scene::Scene::CurrentScene()->GetComponent<PlaySceneHandler>();
  EXPECT_EQ(play->useBoosters, (std::array<bool, 3>{false, false, false}));
  EXPECT_FALSE(scene::Scene::IsPopupOpen("ReadyPopup"));

  // Back on the title in this run, and in the next one: the map, entered with false.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    if (run == 0) {
      scene::Scene::ChangeTo(MainSceneHandler::kName);
      ASSERT_TRUE(g.RunUntilTitle());
    } else {
      g.NextRun();
      ASSERT_TRUE(g.StartToTitle());
    }
    ASSERT_TRUE(TapPlay(g));
    ASSERT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent(MainSceneHandler::kLevelScene); }, 5));
    auto* map = scene::Scene::CurrentScene()->GetComponent<MapStandIn>();
    ASSERT_NE(map, nullptr);
    const bool* param = std::any_cast<bool>(&map->param);
    ASSERT_NE(param, nullptr);
    EXPECT_FALSE(*param);
  }
}

// The title offers play and nothing else: no store button, and the day's reward (due on a
// first start) waits for the map instead of covering the title, on this entry and the next.
TEST_F(TitleSceneTest, TheTitleOffersOnlyPlayAndOpensNoPopupOfItsOwn) {
  shop::ShopPopups::Register();
  GameLaunch g;
  ASSERT_TRUE(g.StartToTitle());
  for (int entry = 0; entry < 2; ++entry) {
    SCOPED_TRACE(entry);
    if (entry == 1) {
      scene::Scene::ChangeTo(MainSceneHandler::kName);
      ASSERT_TRUE(g.RunUntilTitle());
    }
    g.t().RunFor(1.5);
    EXPECT_FALSE(scene::Scene::IsPopupOpen()) << scene::Scene::CurrentPopup()->name();
    std::vector<std::string> buttons;
    for (engine::UIItem* item : Title()->gameObject()->GetComponentsInChildren<engine::UIItem>(false))
      buttons.push_back(item->gameObject()->name());
    EXPECT_EQ(buttons, std::vector<std::string>{"PlayButton"});
  }
  shop::ShopPopups::Unregister();
}

TEST_F(TitleSceneTest, TheBackKeyAsksThroughTheExitPopupAndOnlyYesQuits) {
  for (bool answer : {false, true}) {
    SCOPED_TRACE(answer);
    GameLaunch g;
    ASSERT_TRUE(g.StartToTitle());
    int quits = 0;
    g.t().app().AddLifecycleListener([&](const char* event, bool) {
      if (std::string(event) == "wantsToQuit") ++quits;
    });
    engine::test::PressKey(g.t(), engine::Key::Escape);
    ASSERT_TRUE(g.t().RunUntil([] { return scene::Scene::IsPopupOpen(ExitPopupHandler::kName); }, 5));
    auto* exit = GameLaunch::Popup<ExitPopupHandler>(ExitPopupHandler::kName);
    ASSERT_NE(exit, nullptr);
    if (answer) exit->OnClickOk();
    else exit->OnClickClose();
    g.t().RunFor(1);
    EXPECT_FALSE(scene::Scene::IsPopupOpen(ExitPopupHandler::kName));
    EXPECT_EQ(quits, answer ? 1 : 0);
    if (!answer) {
      EXPECT_TRUE(GameLaunch::IsCurrent(MainSceneHandler::kName)) << "no is no change";
    }
  }
}

TEST_F(TitleSceneTest, AChosenSuggestionShowsTheUpdatePopupAndACheckPastFiveSecondsIsNoUpdate) {
  struct Case {
    const char* name;
    bool progressing;
    bool suggestion;
    int shown;
  };
  for (const Case& c : {Case{"chosen", false, true, 1}, Case{"none", false, false, 0}, Case{"answered after six seconds", true, false, 0}}) {
    SCOPED_TRACE(c.name);
    GameLaunch g;
    g.Start();
    StoreUpdateChecker::SetIsProgressing(c.progressing);
    if (c.suggestion) StoreUpdateChecker::SetVersionSuggestion(SvcModule::StoreUpdateBase::VersionSuggestion{"9.9.9", 999, 1, {}});
    ASSERT_TRUE(g.RunUntilTitle());
    g.t().RunFor(0.5);
    if (c.progressing) {
      // The check chooses a suggestion only after six seconds: the title asked for five.
      g.t().RunFor(5.5);
      StoreUpdateChecker::SetVersionSuggestion(SvcModule::StoreUpdateBase::VersionSuggestion{"9.9.9", 999, 1, {}});
      StoreUpdateChecker::SetIsProgressing(false);
      g.t().RunFor(1);
    }
    EXPECT_EQ(UpdateShown() ? 1 : 0, c.shown);
    EXPECT_TRUE(GameLaunch::IsCurrent(MainSceneHandler::kName));
  }
}

TEST_F(TitleSceneTest, TheDailyUpdatePopupIsQueuedOnceADayAndTodayIsRecorded) {
  GameLaunch g;
  ASSERT_TRUE(g.StartToTitle());
  struct Case {
    const char* name;
    double hoursAgo;  // negative: never considered
    int queued;
  };
  for (const Case& c : {Case{"never", -1, 1}, Case{"a day ago", 24, 1}, Case{"23 hours ago", 23, 0}}) {
    SCOPED_TRACE(c.name);
    const foundation::DateTime now = foundation::DateTime::Now();
    if (c.hoursAgo < 0) engine::Prefs::DeleteKey(MainSceneHandler::kShowUpdatePopupTime);
    else DateTimeCustomExtension::SetDateTime(MainSceneHandler::kShowUpdatePopupTime, now.AddHours(-c.hoursAgo));
    MainSceneHandler::ShowStoreUpdatePopup();
    g.t().RunFor(1);
    EXPECT_EQ(UpdateShown() ? 1 : 0, c.queued);
    EXPECT_EQ(DateTimeCustomExtension::GetDateTime(MainSceneHandler::kShowUpdatePopupTime, {}), now.Date());
    CloseUpdate();
    g.t().RunFor(1);
  }
}

}  // namespace
}  // namespace game
