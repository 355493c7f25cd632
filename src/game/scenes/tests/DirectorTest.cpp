// The director as the program runs it: its start up to the title, the clear-reward
// rule and the advertising grace across runs, the unlock item, and its small companions.
#include "src/game/scenes/Director.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestApp.h"
#include "sdk/social/SocialSdk.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/foundation/core/TypeNames.h"
#include "src/game/scenes/DataMigration.h"
#include "src/game/scenes/MainSceneHandler.h"
#include "src/game/scenes/PlannerBuild.h"
#include "src/game/scenes/PlaySceneHandler.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/SafeAreaControl.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/platform/Module.h"
#include "src/platform/Platform.h"
#include "src/scene/IndicatorWithMessage.h"
#include "src/scene/LocaleManager.h"
#include "src/store/AdManager.h"
#include "src/store/Cofferton.h"
#include "src/store/Wallet.h"

namespace game {
namespace {

using test::GameLaunch;

std::vector<std::vector<std::string>> EventValues(const std::string& name) {
  std::vector<std::vector<std::string>> out;
  for (const auto& e : analytics::AnalyticsHelper::Recorded())
    if (e.name == name) out.push_back(e.values);
  return out;
}

TEST(DirectorStartTest, TheScreenWaitsUnderLoadingForTheAdManagerThenTheTitleLeadsIntoPlay) {
  GameLaunch g;
  const int activations = sdk::social::SocialSdk::Shared().activations();
  g.Start();
  g.t().RunFor(0.9);
  EXPECT_TRUE(scene::Scene::IsLocked());
  EXPECT_EQ(scene::IndicatorWithMessage::Text(), "Loading...");
  EXPECT_EQ(scene::Scene::CurrentScene(), nullptr) << "the first look at the ad manager comes after a second";
  ASSERT_TRUE(g.RunUntilTitle());
  EXPECT_FALSE(scene::Scene::IsLocked());
  EXPECT_TRUE(platform::Platform::IsInitialized());
  EXPECT_EQ(g.t().log().Count("Tollary.GDPR.Promotion.GDPRAgreeAdvertisement::IsTOSAgreed: "), 1)
      << "the platform came up once";

  // What the start left behind it.
  std::vector<std::string> contexts;
  for (auto& context : platform::Module::moduleContexts()) contexts.push_back(foundation::FullTypeName(typeid(*context)));
  EXPECT_EQ(contexts, (std::vector<std::string>{"analytics.AppsFlyerManager", "platform.PlatformContext", "store.CoffertonInstance",
                                                "platform.HelpDeskManager", "store.AdManager", "account.SocialPlatformInstance"}));
  const auto marks = EventValues("LoadCompleteTime");
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0][1], "OUT");
  EXPECT_GT(std::stof(marks[0][0]), 0.0f);
  EXPECT_EQ(sdk::social::SocialSdk::Shared().activations(), activations + 1) << "the social SDK reports the app's start";
  EXPECT_EQ(analytics::ActionEventManager::CoinInventoryId(), "jewelcoin");
  EXPECT_EQ(store::StoreAnalytics::CoinInventoryId(), "jewelcoin") << "the store counts the same coins";
  Director* director = Director::InstanceIfAny();
  ASSERT_NE(director, nullptr);
  EXPECT_EQ(scene::DirectorFonts::Current(), director);
  EXPECT_EQ(director->bgmName, "mainscene");

  // The title's one button, tapped through the screen, opens level 1 with its music.
  engine::Object* title = scene::Scene::CurrentScene();
  auto* handler = title->GetComponent<MainSceneHandler>();
  EXPECT_EQ(handler->titleText->text, "ninefold");
  EXPECT_EQ(handler->playText->text, "Play");
  ASSERT_TRUE(engine::test::TapWorld(g.t(), handler->playButton->transform().position(), scene::Scene::GetCamera(title)));
  ASSERT_TRUE(g.t().RunUntil([] { return GameLaunch::IsCurrent("PlayScene"); }, 5));
  auto* play = scene::Scene::CurrentScene()->GetComponent<PlaySceneHandler>();
  EXPECT_EQ(play->levelTitle->text, "Level 1");
  EXPECT_TRUE(play->puzzleCtrl->grid) << "the level started on entering";
  EXPECT_EQ(director->bgmName, "playscene");
  EXPECT_EQ(scene::LocaleManager::MissingKeys(), std::vector<std::string>{}) << "every text the screens asked for exists";
}

TEST(DirectorStartTest, AFreshInstallNeverGetsClearCoinsAndAnOlderInstallKeepsThem) {
  struct Case {
    const char* name;
    bool installedBefore;
    const char* expected;
  };
  for (const Case& c : {Case{"fresh install", false, "false"}, Case{"installed before the rule", true, "true"}}) {
    GameLaunch g;
    if (c.installedBefore) engine::Prefs::SetString("installed", "2020-01-01 00:00:00");
    for (int run = 1; run <= 2; ++run) {
      g.Start();
      ASSERT_NE(Director::InstanceIfAny(), nullptr);
      EXPECT_EQ(engine::Prefs::GetString(Director::kClearRewardKey), c.expected) << c.name << ", run " << run;
      EXPECT_EQ(Director::InstanceIfAny()->isClearReward, std::string(c.expected) == "true") << c.name << ", run " << run;
      g.NextRun();
    }
  }
}

TEST(DirectorStartTest, InterstitialsWaitLongestOnTheFirstRunShortestOnTheSecondAndAWhileLater) {
  GameLaunch g;
  for (float grace : {180.0f, 20.0f, 120.0f, 120.0f}) {
    ASSERT_TRUE(g.StartToTitle());
    store::AdManager* ads = store::AdManager::Instance();
    EXPECT_EQ(ads->mode(), 273);
    const double skipLeft = ads->TimeOfEndSkip() - g.t().app().RealtimeSinceStartup();
    EXPECT_GT(skipLeft, grace - 10) << "the grace window was set as the title came";
    EXPECT_LE(skipLeft, grace);
    EXPECT_TRUE(ads->Running());
    g.NextRun();
  }
}

TEST(DirectorStartTest, APayerOrAnAdFreeOwnerGetsNoAdsAndGainingAdFreeStopsThem) {
  struct Case {
    const char* name;
    std::function<void()> before;
  };
  const std::vector<Case> cases = {
      {"payer", [] { store::Cofferton::SetRich(true); }},
      {"adfree owner", [] { engine::Prefs::SetString("wallet_inventory", R"(["adfree", 1])"); }},
      {"unlimited adfree", [] { engine::Prefs::SetString("wallet_inventory", R"(["adfree", 2147483647])"); }},
  };
  for (const Case& c : cases) {
    GameLaunch g;
    c.before();
    ASSERT_TRUE(g.StartToTitle()) << c.name;
    store::AdManager* ads = store::AdManager::Instance();
    EXPECT_EQ(ads->TimeOfEndSkip(), 0) << c.name << ": no grace window was set";
    EXPECT_FALSE(ads->Running()) << c.name;
  }

  GameLaunch g;
  ASSERT_TRUE(g.StartToTitle());
  store::AdManager* ads = store::AdManager::Instance();
  ASSERT_TRUE(ads->Running());
  store::Wallet::Gain("jewelcoin", 5, "test");
  EXPECT_TRUE(ads->Running()) << "coins change nothing";
  store::Wallet::Gain("adfree", 1, "test");
  EXPECT_FALSE(ads->Running());
}

TEST(DirectorStartTest, LevelControlUnlocksUpToItsCountWithThreeStarsBeforeIt) {
  GameLaunch g;
  ASSERT_TRUE(g.StartToTitle());
  auto data = Root::Data();
  ASSERT_TRUE(data && data->levelData && data->levelData->size() >= 6);
  const auto& levels = *data->levelData;
  store::Wallet::Gain("levelcontrol", 5, "test");
  for (size_t i = 0; i < 4; ++i) {
    const Data::LevelDataRecord& r = levels[i]->record();
    EXPECT_FALSE(r.locked) << i;
    EXPECT_EQ(r.starCount, 3) << i;
    EXPECT_TRUE(r.isClear) << i;
    EXPECT_TRUE(r.isShowTutorial) << i;
  }
  EXPECT_FALSE(levels[4]->record().locked);
  EXPECT_FALSE(levels[4]->record().isClear);
  EXPECT_EQ(levels[4]->record().starCount, 0);
  EXPECT_TRUE(levels[5]->record().locked);
  ASSERT_TRUE(levels[4]->LoadContext()) << "written to the stored settings";
  EXPECT_FALSE(levels[4]->record().locked);

  ASSERT_TRUE(store::Wallet::Use("levelcontrol", 5, "test"));
  EXPECT_TRUE(levels[5]->record().locked) << "using the item unlocks nothing";
}

TEST(PlannerBuildTest, ANumberThatIsNoneOrTooLargeBecomesTheNumberOfLevels) {
  engine::test::TestApp t;
  auto data = std::make_shared<Data::Root>();
  data->levelData.emplace();
  for (int i = 0; i < 700; ++i) data->levelData->push_back(std::make_shared<Data::LevelData>());
  Root::SetStaticInstance(data);
  for (auto [given, expected] : {std::pair{0, 700}, std::pair{-3, 700}, std::pair{701, 700}, std::pair{12, 12}}) {
    auto* planner = engine::Object::Create("PlannerBuild")->AddComponent<PlannerBuild>();
    planner->lastLevelNumber = given;
    t.Step();
    EXPECT_EQ(planner->lastLevelNumber, expected) << given;
    engine::Object::Destroy(planner->gameObject());
    t.Step();
  }
  Root::ResetForTesting();
}

TEST(SafeAreaControlTest, TheRootMovesClearOfTheInsetInWorldUnits) {
  engine::test::TestAppOptions options;
  options.screenHeight = 2000;
  options.screenWidth = 1000;
  engine::test::TestApp t(options);
  auto* camObject = engine::Object::Create("cam");
  camObject->tag = "MainCamera";
  camObject->AddComponent<engine::Camera>()->orthographicSize = 5;
  struct Case {
    bool isBottom;
    engine::Rect safe;
    float y;
  };
  for (const Case& c : {Case{true, {0, 100, 1000, 1900}, 0.5f}, Case{false, {0, 0, 1000, 1900}, -0.5f}}) {
    engine::Screen::SetSafeArea(c.safe);
    engine::Object* root = engine::Object::Create("ui");
    root->SetActive(false);
    auto* control = root->AddComponent<SafeAreaControl>();
    control->isBottom = c.isBottom;
    root->SetActive(true);
    EXPECT_FLOAT_EQ(control->posy, 0.5f) << c.isBottom;
    EXPECT_FLOAT_EQ(root->transform().localPosition().y, c.y) << c.isBottom;
    engine::Object::Destroy(root);
  }
}

TEST(DataMigrationTest, TheStarAchievementsAreCheckedAndSavedOnce) {
  engine::test::TestApp t;
  auto data = std::make_shared<Data::Root>();
  data->levelData.emplace();
  for (int stars : {3, 2, 0}) {
    auto level = std::make_shared<Data::LevelData>();
    level->record().starCount = stars;
    data->levelData->push_back(level);
  }
  auto achievement = [](const char* key, const char* target, int count) {
    auto a = std::make_shared<Data::Achievement>();
    a->key = key;
    a->successtarget = target;
    a->successcount = count;
    return a;
  };
  data->achievements = std::vector<std::shared_ptr<Data::Achievement>>{
      achievement("stars5", "star", 5), achievement("stars6", "star", 6), achievement("three1", "3stars", 1),
      achievement("bomb1", "bomb", 1)};
  Root::SetStaticInstance(data);
  data->gamedata->record().bombCount = 5;
  const auto& list = *data->achievements;

  DataMigration::Migration();
  EXPECT_TRUE(list[0]->record().isSuccess);
  EXPECT_FALSE(list[1]->record().isSuccess);
  EXPECT_TRUE(list[2]->record().isSuccess);
  EXPECT_FALSE(list[3]->record().isSuccess) << "only the star checks run";
  ASSERT_TRUE(list[0]->LoadContext()) << "saved";
  EXPECT_TRUE(list[0]->record().isSuccess);
  EXPECT_EQ(engine::Prefs::GetString(DataMigration::kDoneKey), "true");

  (*data->levelData)[2]->record().starCount = 3;
  DataMigration::Migration();
  EXPECT_FALSE(list[1]->record().isSuccess) << "it has run; later stars wait for the play scene's checks";
  Root::ResetForTesting();
}

}  // namespace
}  // namespace game
