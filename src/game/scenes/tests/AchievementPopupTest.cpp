// The achievement list as the player meets it in the running game, the shipped
// achievements with their game-services keys, the reports through the game-services
// stand-in, and the retention event.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/InputScript.h"
#include "sdk/gameservices/PlayGames.h"
#include "src/account/MirrowenHelper.h"
#include "src/account/SocialPlatformInstance.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/FirebaseEvent.h"
#include "src/game/scenes/LumoraAchievement.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/AchievementPopupHandler.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/platform/Profile.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"
#include "src/store/Wallet.h"

namespace game {
namespace {

using sdk::gameservices::PlayGames;
using test::GameLaunch;

std::string PictureFolder() {
  const std::filesystem::path folder = std::filesystem::path(NINEFOLD_BINARY_DIR) / "screens";
  std::filesystem::create_directories(folder);
  return folder.string();
}

std::shared_ptr<Data::Achievement> Make(const std::string& name, const std::string& target, int count, int reward,
                                        bool reached = false, bool paid = false) {
  auto a = std::make_shared<Data::Achievement>();
  a->key = "achievements." + name;
  a->name = name;
  a->successtarget = target;
  a->successcount = count;
  a->reward = reward;
  a->achievementkey = "com.tollary.ap.lumorasaltmarsh.achievement." + name;
  a->SetRecord({.isSuccess = reached, .isRecive = paid, .isRegist = false});
  return a;
}

class AchievementPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayGames::Shared().Reset();
    ASSERT_TRUE(g.StartToTitle());
    data = Root::Data();
    ASSERT_TRUE(data && data->levelData && data->achievements);
    shipped = *data->achievements;
  }
  void TearDown() override {
    renderer.reset();
    PlayGames::Shared().Reset();
  }
  // Stars over the levels: `stars` in all, three a level from the first.
  void GiveStars(int stars) {
    for (auto& level : *data->levelData) {
      const int here = std::min(stars, 3);
      level->record().starCount = here;
      level->record().isClear = here > 0;
      stars -= here;
    }
  }
  AchievementPopupHandler* Popup() {
    engine::Object* root = engine::Object::Find(scene::Scene::kPopupWndName);
    engine::Transform* t = root ? root->transform().Find(AchievementPopupHandler::kName) : nullptr;
    return t ? t->gameObject()->GetComponent<AchievementPopupHandler>() : nullptr;
  }
  bool Settled() {
    return g.t().RunUntil([] { return !scene::Scene::IsPopupShowing() && !scene::Scene::IsPopupClosing(); }, 5);
  }
  bool Open() { return scene::Scene::ShowPopup(AchievementPopupHandler::kName, std::any()) && Settled(); }
  bool Close() {
    scene::Scene::ClosePopup(AchievementPopupHandler::kName, std::any());
    return Settled();
  }
  std::vector<std::string> RowNames() {
    std::vector<std::string> names;
    for (const auto& row : Popup()->questWidget)
      if (row) names.push_back(row->gameObject()->name());
    return names;
  }
  bool Picture(const std::string& name) {
    if (!renderer) renderer = std::make_unique<engine::HeadlessRenderer>(g.t().app());
    return engine::App::Current().Screenshot(PictureFolder() + "/" + name + ".png");
  }

  GameLaunch g;
  std::shared_ptr<Data::Root> data;
  std::vector<std::shared_ptr<Data::Achievement>> shipped;
  std::unique_ptr<engine::HeadlessRenderer> renderer;
};

TEST_F(AchievementPopupTest, RowsShowTheProgressRoundedDownAndNeverPastTheTarget) {
  struct Case {
    int count, stars;
    const char* shown;
  };
  const Case cases[] = {{150, 75, "50%"}, {150, 151, "100%"}, {3, 2, "66%"}, {30, 0, "0%"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stars) + " of " + std::to_string(c.count));
    data->achievements = std::vector{Make("stars", "star", c.count, 10)};
    GiveStars(c.stars);
    ASSERT_TRUE(Open());
    ASSERT_EQ(Popup()->questWidget.size(), 1u);
    EXPECT_EQ(Popup()->questWidget[0]->percentText->text, c.shown);
    ASSERT_TRUE(Close());
  }
  // A failure target shows only whether it is reached.
  data->achievements = std::vector{Make("fail3", "fail", 3, 5, true), Make("fail10", "fail", 10, 5)};
  AchievementPopupHandler::UpdateProgress();
  EXPECT_EQ((*data->achievements)[0]->percent, 100);
  EXPECT_EQ((*data->achievements)[1]->percent, 0);
}

TEST_F(AchievementPopupTest, AClaimPaysSavesUploadsAndMovesTheRowBelowTheUnreached) {
  auto* store = dynamic_cast<engine::MemoryPrefsStore*>(&g.store());
  ASSERT_NE(store, nullptr);
  data->achievements = std::vector{Make("a", "star", 1, 25, true), Make("b", "star", 500, 10),
                                   Make("c", "star", 1, 10, true, true), Make("d", "bomb", 900, 10),
                                   Make("e", "star", 1, 10, true)};
  ASSERT_TRUE(Open());
  AchievementPopupHandler* popup = Popup();
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"000.QuestWidget", "004.QuestWidget", "001.QuestWidget",
                                                  "003.QuestWidget", "002.QuestWidget"}));
  const int coins = store::Wallet::GetItemCount(store::kCoinId);
  EXPECT_EQ(popup->coincount->text, PopupParts::Grouped(coins));
  QuestHandler* first = popup->questWidget[0].get();
  ASSERT_TRUE(first->getButton->gameObject()->activeInHierarchy());
  EXPECT_FALSE(popup->questWidget[4]->getButton->gameObject()->activeSelf()) << "paid: no claim";
  EXPECT_TRUE(popup->questWidget[4]->checkMark->activeSelf());
  const size_t uploadsBefore = account::MirrowenHelper::RequestedUploads().size();

  ASSERT_TRUE(engine::test::TapWorld(g.t(), first->getButton->transform().position(),
                                     scene::Scene::GetCamera(popup->gameObject())));
  g.t().RunFrames(2);
  EXPECT_EQ(store::Wallet::GetItemCount(store::kCoinId), coins + 25);
  EXPECT_EQ(popup->coincount->text, PopupParts::Grouped(coins + 25)) << "the wallet's event redraws the coins";
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"004.QuestWidget", "001.QuestWidget", "003.QuestWidget",
                                                  "000.QuestWidget", "002.QuestWidget"}));
  // The mark and the coins are on the disk together.
  const auto& saved = store->committed;
  ASSERT_TRUE(saved.count("achievements.a"));
  EXPECT_NE(std::get<std::string>(saved.at("achievements.a")).find("\"isRecive\":true"), std::string::npos);
  ASSERT_TRUE(saved.count("wallet_inventory"));
  EXPECT_EQ(std::get<std::string>(saved.at("wallet_inventory")), store::Wallet::ToJson());
  const auto uploads = account::MirrowenHelper::RequestedUploads();
  ASSERT_EQ(uploads.size(), uploadsBefore + 1);
  ASSERT_EQ(uploads.back().size(), 2u);
  EXPECT_EQ(uploads.back()[0].dataConverterKey, "walletdata");
  EXPECT_EQ(uploads.back()[0].index, -1);
  EXPECT_EQ(uploads.back()[1].dataConverterKey, "achievementdata");
  EXPECT_EQ(uploads.back()[1].index, -1);

  // A tap that reaches a stale row of the same achievement pays nothing more.
  popup->OnClickGetCoin((*data->achievements)[0]);
  EXPECT_EQ(store::Wallet::GetItemCount(store::kCoinId), coins + 25);
  EXPECT_TRUE(LumoraAchievement::IsValidRecive()) << "\"e\" is still unpaid";
  ASSERT_TRUE(Close());
}

TEST_F(AchievementPopupTest, TheShippedListReadsInEveryLanguage) {
  GiveStars(100);
  data->gamedata->record().firerocketCount = 30;
  data->gamedata->record().bombCount = 7;
  LumoraAchievement::StarCount();
  LumoraAchievement::FireRocketCount();
  for (const char* language : {"EN", "JP", "KR"}) {
    SCOPED_TRACE(language);
    engine::Prefs::SetString(scene::LocaleManager::LanguageKey, language);
    scene::LocaleManager::ChangeLocaleLanguage();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Popup()->questWidget.size(), shipped.size());
    g.t().RunFor(0.5);
    Picture(std::string("popup-achievements-") + language);
    ASSERT_TRUE(Close());
    EXPECT_EQ(scene::LocaleManager::MissingKeys(), std::vector<std::string>{});
  }
}

TEST_F(AchievementPopupTest, EveryShippedAchievementHasItsStepsAndItsGameServicesKey) {
  const account::SocialPlatformInstance* social = account::SocialPlatformInstance::Instance();
  ASSERT_NE(social, nullptr);
  std::map<std::string, std::vector<int>> steps;
  std::set<std::string> keys, ids;
  for (const auto& a : shipped) {
    SCOPED_TRACE(a->name.value_or("?"));
    steps[a->successtarget.value_or("")].push_back(a->successcount);
    EXPECT_TRUE(keys.insert(a->key.value_or("")).second);
    EXPECT_TRUE(ids.insert(a->achievementkey.value_or("")).second);
    EXPECT_FALSE(social->GetSocialKey(a->achievementkey.value_or("")).empty());
    EXPECT_GT(a->reward, 0);
  }
  for (const char* kind : {"star", "3stars", "fail", "firerocket", "bomb", "cube", "treasure", "potion", "shuffler"}) {
    SCOPED_TRACE(kind);
    EXPECT_GE(steps[kind].size(), 2u);
    EXPECT_TRUE(std::is_sorted(steps[kind].begin(), steps[kind].end()));
  }
  // A star or three-star target the level set cannot reach would never be met.
  const int levels = static_cast<int>(data->levelData->size());
  for (int count : steps["star"]) EXPECT_LE(count, 3 * levels);
  for (int count : steps["3stars"]) EXPECT_LE(count, levels);
  for (const char* board : {LumoraAchievement::kCollectStars, LumoraAchievement::kClearLevels,
                            LumoraAchievement::kHighestScore})
    EXPECT_FALSE(social->GetSocialKey(board).empty()) << board;
}

TEST_F(AchievementPopupTest, ReportsReachTheGameServicesUnderThePlatformKeys) {
  const account::SocialPlatformInstance* social = account::SocialPlatformInstance::Instance();
  ASSERT_NE(social, nullptr);
  std::vector<bool> signedIn;
  PlayGames::Shared().Authenticate([&](bool ok) { signedIn.push_back(ok); });
  ASSERT_TRUE(g.t().RunUntil([&] { return !signedIn.empty(); }, 5));
  GiveStars(40);
  (*data->levelData)[0]->record().bestScore = 1234;
  LumoraAchievement::StarCount();  // "star30" reached
  ASSERT_TRUE(g.t().RunUntil([&] { return shipped[0]->record().isRegist; }, 5));
  const std::string starKey = social->GetSocialKey(*shipped[0]->achievementkey);
  EXPECT_EQ(PlayGames::Shared().progress(), (std::map<std::string, double>{{starKey, 100}}));

  int ends = 0;
  LumoraAchievement::SyncSocial([&] { ++ends; });
  EXPECT_EQ(ends, 1) << "nothing waits: ended at once";
  EXPECT_TRUE(PlayGames::Shared().scores().empty());

  // Reached while signed out, then a sync whose player signs out before the answers.
  data->gamedata->record().bombCount = 20;
  PlayGames::Shared().SignOut();
  LumoraAchievement::BombCount();
  PlayGames::Shared().Authenticate({});
  ASSERT_TRUE(g.t().RunUntil([] { return PlayGames::Shared().IsAuthenticated(); }, 5));
  ends = 0;
  LumoraAchievement::SyncSocial([&] { ++ends; });
  PlayGames::Shared().SignOut();
  g.t().RunFrames(5);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(PlayGames::Shared().scores().empty()) << "signed out: no board posted";

  PlayGames::Shared().Authenticate({});
  ASSERT_TRUE(g.t().RunUntil([] { return PlayGames::Shared().IsAuthenticated(); }, 5));
  ends = 0;
  LumoraAchievement::SyncLeader([&] { ++ends; });
  ASSERT_TRUE(g.t().RunUntil([&] { return ends > 0; }, 5));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(PlayGames::Shared().scores(),
            (std::map<std::string, int64_t>{{social->GetSocialKey(LumoraAchievement::kCollectStars), 40},
                                            {social->GetSocialKey(LumoraAchievement::kClearLevels), 14},
                                            {social->GetSocialKey(LumoraAchievement::kHighestScore), 1234}}));
}

TEST_F(AchievementPopupTest, TheDayThreeRetentionEventIsSentOncePerInstall) {
  platform::Profile::SetInstallTime(foundation::DateTime::UtcNow().AddDays(-3));
  auto sent = [] {
    int n = 0;
    for (const auto& e : analytics::AnalyticsHelper::Recorded())
      if (e.name == "ap_d3") {
        ++n;
        EXPECT_EQ(e.mask, 8);
        EXPECT_EQ(e.named, (analytics::StringDict{{"ap_d3", "1"}}));
      }
    return n;
  };
  for (int i = 0; i < 3; ++i) {
    FirebaseEvent::RetentionEvent({1, 3, 7});
    g.t().RunFrames(2);
  }
  EXPECT_EQ(sent(), 1);
  EXPECT_EQ(engine::Prefs::GetInt("RE_D3", 0), 1);
  FirebaseEvent::RetentionEvent({1, 7});
  EXPECT_EQ(engine::Prefs::GetInt("RE_D1", 0), 0) << "day 3 is not in that list";
}

}  // namespace
}  // namespace game
