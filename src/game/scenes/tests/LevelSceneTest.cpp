// The level map as a player meets it: the game started headless on synthetic levels, the
// map entered as the title and play scenes enter it, its buttons tapped through the screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputService.h"
#include "engine/testing/InputScript.h"
#include "engine/ui/UIScrollableArea.h"
#include "sdk/purchasing/StoreSheet.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/game/duelscene/MatchPlayScene.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/LevelHandler.h"
#include "src/game/scenes/LevelPageHandler.h"
#include "src/game/scenes/LevelScene.h"
#include "src/game/scenes/LevelSceneHandler.h"
#include "src/game/scenes/PlannerBuild.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/game/scenes/tests/ScreenChecks.h"
#include "src/game/shop/ShopPopups.h"
#include "src/scene/LocaleManager.h"
#include "src/store/Wallet.h"

namespace game::test {
namespace {

using foundation::DateTime;

const DateTime kWednesday(2026, 12, 30, 10, 0, 0);
const DateTime kSaturday(2027, 1, 2, 10, 0, 0);
const DateTime kValentine(2018, 2, 7, 10, 0, 0);  // a Wednesday inside the pack's window

class LevelSceneTest : public ::testing::Test {
 protected:
  LevelSceneTest() {
    MatchPlayScene::Register();
    shop::ShopPopups::Register();
    LevelScene::Register();
  }
  void TearDown() override {
    map = nullptr;
    g.reset();
    LevelSceneHandler::LastLevel = 1;
    LevelSceneHandler::Direction = 0;
    // The next test of this program starts with the screens it registers itself.
    LevelScene::Unregister();
    shop::ShopPopups::Unregister();
    MatchPlayScene::Unregister();
  }

  // Started on `now`, with `levels` synthetic levels of which the first `unlocked` are
  // open and the first `cleared` cleared with `stars` stars; the seven-day reward is
  // running and claimed today unless `dailyDue`.
  void Start(int levels, int unlocked, int cleared = 0, int stars = 3, DateTime now = kWednesday,
             bool dailyDue = false) {
    map = nullptr;
    g.reset();
    g = std::make_unique<GameLaunch>();
    seen.clear();
    PopupWatch::Start(&seen);
    g->t().clock().SetUtcNow(now.ToTimePoint());
    DateTimeCustomExtension::SetDateTime("REWARD_START", DateTime::Now());
    DateTimeCustomExtension::SetDateTime("REWARD_TIME", DateTime::Now());
    ASSERT_TRUE(g->StartToTitle());
    // Claimable from yesterday's claim on, once the title has passed without offering it.
    if (dailyDue) DateTimeCustomExtension::SetDateTime("REWARD_TIME", DateTime::Now().AddDays(-1));
    auto data = Root::Data();
    ASSERT_TRUE(data);
    std::vector<std::shared_ptr<Data::LevelData>> list;
    for (int i = 0; i < levels; ++i) {
      auto level = std::make_shared<Data::LevelData>();
      level->key = "synthetic" + std::to_string(i);
      level->stage = i;
      level->record().locked = i >= unlocked;
      level->record().isClear = i < cleared;
      level->record().starCount = i < cleared ? stars : 0;
      list.push_back(level);
    }
    data->levelData = list;
    engine::Object::Find("PlannerBuild")->GetComponent<PlannerBuild>()->lastLevelNumber = levels;
  }
  // Into the map with `param` (none: as the title enters it).
  LevelSceneHandler* Enter(std::any param = {}) {
    scene::Scene::ChangeTo(LevelSceneHandler::kSceneName, std::move(param));
    if (!g->t().RunUntil([] { return GameLaunch::IsCurrent(LevelSceneHandler::kSceneName); }, 5)) return nullptr;
    map = scene::Scene::CurrentScene()->GetComponent<LevelSceneHandler>();
    return map;
  }
  static std::string CurrentPopup() {
    engine::Object* p = scene::Scene::CurrentPopup();
    return p ? p->name() : "";
  }
  // Until `name` is the popup on top, shown.
  bool Shown(const std::string& name) {
    return g->t().RunUntil([&] { return CurrentPopup() == name && !scene::Scene::IsPopupShowing(); }, 5);
  }
  bool CloseCurrent(std::any result) {
    const std::string name = CurrentPopup();
    if (name.empty() || !scene::Scene::ClosePopup(name, std::move(result))) return false;
    return g->t().RunUntil([&] { return CurrentPopup() != name && !scene::Scene::IsPopupClosing(); }, 5);
  }
  // Every popup name that became current while `frames` frames ran.
  std::vector<std::string> Watch(int frames) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      const std::string now = CurrentPopup();
      if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
      g->t().Step();
    }
    return seen;
  }
  float ListY() const { return map->pageContents->transform().parent()->localPosition().y; }
  LevelHandler* Button(int levelIndex) {
    for (auto& page : map->pages)
      for (auto& b : page->levels)
        if (b && b->gameObject()->activeSelf() && b->level && b->level->stage == levelIndex) return b.get();
    return nullptr;
  }
  // Whether every button on screen shows level index `from` or later.
  bool VisibleFrom(int from) {
    for (auto& page : map->pages)
      for (auto& b : page->levels) {
        if (!b || !b->gameObject()->activeInHierarchy() || !b->level) continue;
        const float y = b->transform().position().y;
        if (y > -6.2f && y < 7.5f && b->level->stage < from) return false;
      }
    return true;
  }
  static std::shared_ptr<Data::LevelData> Level(int i) { return (*Root::Data()->levelData)[static_cast<size_t>(i)]; }

  std::unique_ptr<GameLaunch> g;
  LevelSceneHandler* map = nullptr;
  std::set<std::string> seen;  // every popup that showed on some frame of the run
};

TEST_F(LevelSceneTest, TheListOpensAtTheHighestUnlockedLevel) {
  struct Case {
    int unlocked;
    int lastLevelBefore;
    int lastLevel;
    float y;
  } cases[] = {
      {1, 1, 1, 0},    // only level 1 open: the shared value stays, the list at the top
      {1, 7, 7, 0},    // ... whatever it was
      {13, 1, 12, 0},  // the highest open index is 12: still the top
      {14, 1, 13, 6},  // 13 moves the list by two rows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unlocked);
    Start(60, c.unlocked);
    LevelSceneHandler::LastLevel = c.lastLevelBefore;
    ASSERT_TRUE(Enter());
    EXPECT_EQ(LevelSceneHandler::LastLevel, c.lastLevel);
    EXPECT_FLOAT_EQ(ListY(), c.y);
  }
}

TEST_F(LevelSceneTest, SevenHundredLevelsLiveOnTwoPagesThatLeapfrogAsTheListScrolls) {
  EXPECT_EQ(LevelSceneHandler::RowsFor(701), 173);
  EXPECT_FLOAT_EQ(LevelSceneHandler::ContentLengthFor(701), 529);
  Start(701, 701);
  LevelSceneHandler::LastLevel = 1;
  ASSERT_TRUE(Enter());
  EXPECT_FLOAT_EQ(map->pageArea->ContentLength(), 529);
  ASSERT_EQ(map->pages[0]->levels.size(), 40u);
  ASSERT_EQ(map->pages[1]->levels.size(), 40u);
  // Every level unlocked: the entry stood the list at level 700's row.
  EXPECT_EQ(LevelSceneHandler::LastLevel, 700);
  // The pages show the levels of where the list stands, not the first eighty.
  for (auto& page : map->pages) {
    const float y = page->transform().position().y;
    EXPECT_GT(y, LevelPageHandler::kBottomEdge - LevelPageHandler::kLeapfrog);
    EXPECT_LT(y, LevelPageHandler::kTopEdge);
  }
  EXPECT_NE(Button(699), nullptr);
  EXPECT_TRUE(VisibleFrom(660));
  EXPECT_EQ(map->comingSoon->transform().localPosition().y,
            map->topMask->transform().localPosition().y - 3.0f * (173 - 1) - 2);

  // Scrolled back to the top row by row, as a swipe does: the pages walk down with it,
  // the one that went past the last level too.
  engine::Transform* list = map->pageContents->transform().parent();
  for (float y = ListY(); y > 0; y -= 1.5f) {
    list->SetLocalPosition({0, std::max(0.0f, y - 1.5f), 0});
    g->t().Step();
  }
  g->t().RunFrames(3);
  EXPECT_FLOAT_EQ(ListY(), 0);
  for (int i : {0, 39, 40, 47}) EXPECT_NE(Button(i), nullptr) << i;
  EXPECT_FALSE(VisibleFrom(80));
}

// The shipped set as the game loads it: the map counts every level of the data, and the
// coming-soon marker stands below the row of the last one.
TEST_F(LevelSceneTest, TheShippedSetFillsTheMapUpToItsLastLevel) {
  g = std::make_unique<GameLaunch>();
  g->t().clock().SetUtcNow(kWednesday.ToTimePoint());
  ASSERT_TRUE(g->StartToTitle());
  auto data = Root::Data();
  ASSERT_TRUE(data && data->levelData);
  const auto shipped = static_cast<int32_t>(data->levelData->size());
  EXPECT_EQ(shipped, 701);
  EXPECT_EQ(LevelSceneHandler::LevelCount(), shipped);
  ASSERT_TRUE(Enter());
  EXPECT_FLOAT_EQ(map->pageArea->ContentLength(), LevelSceneHandler::ContentLengthFor(shipped));
  EXPECT_EQ(map->comingSoon->transform().localPosition().y,
            map->topMask->transform().localPosition().y - 3.0f * (LevelSceneHandler::RowsFor(shipped) - 1) - 2);
}

TEST_F(LevelSceneTest, AClearedLevelOpensTheNextAtTheNextUpdate) {
  Start(60, 3, 3);  // level 3 cleared, level 4 still locked
  ASSERT_TRUE(Enter());
  EXPECT_FALSE(Level(3)->record().locked);
  // The record reaches the stored settings, not only memory.
  Level(3)->record().locked = true;
  Level(3)->LoadContext();
  EXPECT_FALSE(Level(3)->record().locked);
  EXPECT_TRUE(Level(4)->record().locked);
}

TEST_F(LevelSceneTest, ButtonsShowTheirLockAndStars) {
  Start(60, 4, 2, 2);
  Level(2)->record().starCount = 0;  // open, not yet cleared
  ASSERT_TRUE(Enter());
  struct Case {
    int index;
    const char* sprite;
    int full, empty;
  } cases[] = {{0, LevelHandler::kOn, 2, 1}, {2, LevelHandler::kOn, 0, 0}, {10, LevelHandler::kOff, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    LevelHandler* b = Button(c.index);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->btnSprite->spriteName, c.sprite);
    int full = 0, empty = 0;
    for (auto& s : b->star) full += s->activeSelf();
    for (auto& s : b->emptyStar) empty += s->activeSelf();
    EXPECT_EQ(full, c.full);
    EXPECT_EQ(empty, c.empty);
    EXPECT_EQ(b->levelnum->text, std::to_string(c.index + 1));
  }
}

TEST_F(LevelSceneTest, ALevelButtonLeadsThroughTheReadyPopupIntoPlay) {
  Start(60, 3);
  ASSERT_TRUE(Enter());
  // A locked level only clicks.
  LevelHandler* locked = Button(5);
  ASSERT_TRUE(engine::test::TapWorld(g->t(), locked->transform().position(), map->cam.get()));
  g->t().RunFrames(5);
  EXPECT_EQ(CurrentPopup(), "");
  LevelHandler* open = Button(2);
  ASSERT_TRUE(engine::test::TapWorld(g->t(), open->transform().position(), map->cam.get()));
  ASSERT_TRUE(Shown("ReadyPopup"));
  EXPECT_EQ(LevelSceneHandler::LastLevel, 3);
  EXPECT_EQ(Root::Data()->currentLevel, Level(2));
  ASSERT_TRUE(CloseCurrent(std::vector<std::any>{std::any(true), std::any(std::array<bool, 3>{})}));
  EXPECT_TRUE(g->t().RunUntil([] { return GameLaunch::IsCurrent("PlayScene"); }, 5));
}

TEST_F(LevelSceneTest, EntryPopupsFollowTheDayAndTheRun) {
  // A day to claim: the daily reward, and on the first entry no bundle offer though the
  // beginners banner shows.
  Start(60, 13, 12, 3, kWednesday, true);
  ASSERT_TRUE(Enter());
  EXPECT_TRUE(map->banners[0]->activeSelf());
  EXPECT_EQ(Watch(60), (std::vector<std::string>{"DailyPopup"}));
  ASSERT_TRUE(CloseCurrent({}));
  // Back from a level: the beginners offer now opens.
  scene::Scene::ChangeTo("PlayScene");
  ASSERT_TRUE(g->t().RunUntil([] { return GameLaunch::IsCurrent("PlayScene"); }, 5));
  ASSERT_TRUE(Enter(false));
  EXPECT_TRUE(Shown("BeginnersBundlePopup"));
}

// The offers show on their own days only, and a start shows no popup on its way to the
// title: the weekend sale (which no screen opens) never, the weekend bundle only on a
// weekend and from the second entry of a run, the day's reward on the map's entry.
TEST_F(LevelSceneTest, OffersShowOnlyOnTheDaysTheirRulesGive) {
  struct Case {
    const char* day;
    DateTime now;
    bool weekend;
  };
  for (const Case& c : {Case{"Tuesday", DateTime(2026, 12, 29, 10, 0, 0), false},
                        Case{"Friday night", DateTime(2027, 1, 1, 23, 30, 0), false}, Case{"Saturday", kSaturday, true},
                        Case{"Sunday night", DateTime(2027, 1, 3, 23, 30, 0), true}}) {
    SCOPED_TRACE(c.day);
    Start(60, 2, 1, 3, c.now, true);
    EXPECT_EQ(seen, std::set<std::string>{}) << "no popup on the way to the title";
    ASSERT_TRUE(Enter());
    EXPECT_EQ(Watch(60), (std::vector<std::string>{"DailyPopup"}));
    while (scene::Scene::IsPopupOpen()) ASSERT_TRUE(CloseCurrent({}));
    scene::Scene::ChangeTo("PlayScene");
    ASSERT_TRUE(g->t().RunUntil([] { return GameLaunch::IsCurrent("PlayScene"); }, 5));
    ASSERT_TRUE(Enter(false));
    const std::vector<std::string> second = Watch(60);
    EXPECT_EQ(std::count(second.begin(), second.end(), "WeekendBundlePopup"), c.weekend ? 1 : 0);
    while (scene::Scene::IsPopupOpen()) ASSERT_TRUE(CloseCurrent({}));
    EXPECT_EQ(seen.count("WeekendSalePopup"), 0u);
    EXPECT_EQ(seen.count("WeekendBundlePopup"), c.weekend ? 1u : 0u);
  }
}

TEST_F(LevelSceneTest, DecliningTheDuelOnReturnStillOffersTheDayButNotASecondDuel) {
  Start(60, 40, 39, 3, kWednesday, true);
  ASSERT_TRUE(Enter(true));
  ASSERT_TRUE(Shown("MatchReadyPopup"));
  ASSERT_TRUE(CloseCurrent(false));
  EXPECT_EQ(Watch(60), (std::vector<std::string>{"DailyPopup"}));
  ASSERT_TRUE(CloseCurrent({}));
  EXPECT_EQ(Watch(30), std::vector<std::string>{});
}

TEST_F(LevelSceneTest, TheValentineOfferIsQueuedOncePerRun) {
  Start(60, 40, 39, 3, kValentine);
  ASSERT_TRUE(Enter());
  EXPECT_TRUE(map->btnValentinePack->activeSelf());
  std::vector<std::string> seen = Watch(60);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "EventPackPopup"), 1);
  while (scene::Scene::IsPopupOpen()) ASSERT_TRUE(CloseCurrent(false));
  scene::Scene::ChangeTo("PlayScene");
  ASSERT_TRUE(g->t().RunUntil([] { return GameLaunch::IsCurrent("PlayScene"); }, 5));
  ASSERT_TRUE(Enter(false));
  seen = Watch(60);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "EventPackPopup"), 0);
}

TEST_F(LevelSceneTest, BannersShowByPurchaseProgressAndWeekend) {
  struct Case {
    DateTime day;
    int cleared;
    bool bought;
    bool beginners, weekend;
  } cases[] = {
      {kWednesday, 12, false, true, false}, {kWednesday, 11, false, false, false},
      {kWednesday, 12, true, false, false},  {kSaturday, 12, false, true, false},
      {kSaturday, 11, false, false, true},   {kSaturday, 12, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cleared + 100 * c.bought);
    Start(60, c.cleared + 1, c.cleared, 3, c.day);
    engine::Prefs::SetInt("BEGINNERS_ALREADY_BUY", c.bought ? 1 : 0);
    ASSERT_TRUE(Enter());
    EXPECT_EQ(map->banners[0]->activeSelf(), c.beginners);
    EXPECT_EQ(map->banners[1]->activeSelf(), c.weekend);
    EXPECT_FLOAT_EQ(map->pageContents->transform().localPosition().y, -3.0f * (c.beginners + c.weekend));
  }
}

TEST_F(LevelSceneTest, ABannerPurchaseWritesItsFlagsAndClosesOnlyItsOwnPopup) {
  Start(60, 13, 12);
  ASSERT_TRUE(Enter());
  // With another popup on top, the purchase closes nothing.
  scene::Scene::ShowPopup("StorePopup");
  ASSERT_TRUE(Shown("StorePopup"));
  map->OnClickBeginnerBundle();
  ASSERT_TRUE(g->t().RunUntil([] { return sdk::purchasing::StoreSheet::IsShown(); }, 5));
  g->t().RunFrames(2);
  engine::test::TapWorld(g->t(), sdk::purchasing::StoreSheet::ButtonPoint(true), sdk::purchasing::StoreSheet::camera());
  ASSERT_TRUE(g->t().RunUntil([] { return engine::Prefs::GetInt("BEGINNERS_ALREADY_BUY", 0) == 1; }, 10));
  g->t().RunFrames(10);
  EXPECT_EQ(CurrentPopup(), "StorePopup");
  EXPECT_EQ(engine::Prefs::GetInt("beginnersbundle", 0), 1);
  EXPECT_FALSE(map->banners[0]->activeSelf());
  std::vector<std::string> buys;
  for (const auto& e : analytics::AnalyticsHelper::Recorded()) {
    if (e.name != "iap_reinforcement") continue;
    std::string line;
    for (size_t i = 0; i < e.values.size(); ++i) line += (i ? "|" : "") + e.values[i];
    buys.push_back(line);
  }
  EXPECT_EQ(buys, std::vector<std::string>{"level_scene|beginnersbundle|12|1|buy"});
}

TEST_F(LevelSceneTest, TheDuelButtonOpensWithLevel36AndCountsDownToMidnight) {
  Start(60, 35, 34);
  ASSERT_TRUE(Enter());
  EXPECT_TRUE(map->btnLock->activeSelf());
  EXPECT_FALSE(map->btnDailyPuzzle->activeSelf());
  EXPECT_FALSE(map->IsCountingDown());
  while (scene::Scene::IsPopupOpen()) ASSERT_TRUE(CloseCurrent(false));

  Level(34)->record().isClear = true;
  Level(34)->SaveContext();
  map->Refresh();
  EXPECT_FALSE(map->btnLock->activeSelf());
  EXPECT_TRUE(map->btnDailyPuzzle->activeSelf());
  EXPECT_TRUE(map->dailyBdg->activeSelf());
  g->t().RunFrames(2);
  // From a little after 10:00 to midnight.
  EXPECT_THAT(map->matchTimeText->text, ::testing::MatchesRegex("13:59:[0-5][0-9]|14:00:00"));
  map->OnClickMatch();
  ASSERT_TRUE(Shown("MatchReadyPopup"));
  ASSERT_TRUE(CloseCurrent(true));
  // The synthetic levels hold no board for a duel: the change itself is the map's part.
  EXPECT_TRUE(g->t().RunUntil([] { return scene::Scene::CurrentScene()->name() == "MatchPlayScene"; }, 5));
}

TEST_F(LevelSceneTest, LevelControlClearsTheLevelsBeforeIt) {
  Start(60, 1);
  ASSERT_TRUE(Enter());
  EXPECT_EQ(map->starcount->text, "0");
  store::Wallet::Gain(Director::kLevelControlId, 5);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Level(i)->record().isClear) << i;
    EXPECT_EQ(Level(i)->record().starCount, 3) << i;
  }
  EXPECT_FALSE(Level(4)->record().locked);
  EXPECT_FALSE(Level(4)->record().isClear);
  EXPECT_EQ(map->starcount->text, "12");
  EXPECT_EQ(Button(4)->btnSprite->spriteName, LevelHandler::kOn);
}

TEST_F(LevelSceneTest, TheEditorKeyActsOnlyForADeveloper) {
  for (bool developer : {false, true}) {
    SCOPED_TRACE(developer);
    Start(60, 1);
    platform::Profile::SetUserLv(developer ? platform::Profile::DEFAULT_USER_LV | platform::Profile::ENABLE_CHEAT
                                           : platform::Profile::DEFAULT_USER_LV);
    ASSERT_TRUE(Enter());
    g->t().RunFrames(10);
    g->t().app().Service<engine::InputService>().FeedKey(engine::Key::E, true);
    g->t().RunFrames(3);
    g->t().app().Service<engine::InputService>().FeedKey(engine::Key::E, false);
    EXPECT_EQ(map->time < -50, developer);
    platform::Profile::SetUserLv(platform::Profile::DEFAULT_USER_LV);
  }
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

class LevelScenePictures : public LevelSceneTest, public ::testing::WithParamInterface<const char*> {};

// Left under the build's "screens" folder for a person to look at.
TEST_P(LevelScenePictures, TheMapInTheLanguage) {
  const std::string language = GetParam();
  Start(120, 14, 13, 2, kSaturday);
  engine::Prefs::SetString("SET_LANGUAGE", language);
  scene::LocaleManager::ChangeLocaleLanguage();
  store::Wallet::Gain(store::kCoinId, 1250);
  LevelSceneHandler::LastLevel = 1;
  ASSERT_TRUE(Enter());
  while (scene::Scene::IsPopupOpen()) ASSERT_TRUE(CloseCurrent(false));
  g->t().RunFor(0.5);
  EXPECT_TRUE(g->Picture("levelmap-start-" + language));

  map->pageArea->SetValue(0);
  map->pageContents->transform().parent()->SetLocalPosition({0, 0, 0});
  for (int i = 0; i < 60 && ListY() < 80; ++i) {
    map->pageContents->transform().parent()->SetLocalPosition({0, ListY() + 1.5f, 0});
    g->t().Step();
  }
  g->t().RunFor(0.2);
  EXPECT_TRUE(g->Picture("levelmap-scrolled-" + language));

  // Level 36 open, and the beginners bundle bought: the weekend's banner takes its place.
  store::Wallet::Gain(Director::kLevelControlId, 40);
  engine::Prefs::SetInt("BEGINNERS_ALREADY_BUY", 1);
  map->CheckBundleBanners();
  map->Refresh();
  while (scene::Scene::IsPopupOpen()) ASSERT_TRUE(CloseCurrent(false));
  g->t().RunFor(1.2);
  EXPECT_TRUE(map->btnDailyPuzzle->activeSelf());
  EXPECT_TRUE(map->banners[1]->activeSelf());
  EXPECT_TRUE(g->Picture("levelmap-duel-" + language));
  engine::Prefs::SetString("SET_LANGUAGE", "EN");
  scene::LocaleManager::ChangeLocaleLanguage();
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelScenePictures, ::testing::Values("EN", "JP", "KR"));

}  // namespace
}  // namespace game::test
