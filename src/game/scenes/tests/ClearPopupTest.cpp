// The popups after a cleared level as the running game shows them: the clear ribbon
// handing its record on, the clear popup's offer, marks, doubled coins and buttons, and
// the crown popup's bar and bobbing mark, in each language.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "src/game/popups/CommonLogs.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/ClearPopupHandler.h"
#include "src/game/scenes/popups/ClearRibbonPopupHandler.h"
#include "src/game/scenes/popups/CrownPopupHandler.h"
#include "src/game/scenes/popups/RewardOffer.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"
#include "src/store/Wallet.h"

namespace game {
namespace {

// The earning lines written, as "status where item count".
struct EarnLines final : ItemFlowLogger {
  std::vector<std::string> lines;
  void InventoryLog(CoffertonStatus status, const std::string& where, const std::string& itemId, int count) override {
    // The status is written as its number, so the expected line "3 clear jewelcoin 2" depends on
    // the enumerator's value as well as on the texts. Renumbering the enum changes what the tests
    // must compare with.
    lines.push_back(std::to_string(static_cast<int>(status)) + " " + where + " " + itemId + " " + std::to_string(count));
  }
  void ExchangeLog(const std::string&, const std::string&, int, const std::string&, int, CoffertonStatus) override {}
  void SendIapLog(const std::string&, const std::string&) override {}
  void SetValue(const std::string&, float) override {}
  void SetStageName(const std::string&) override {}
};

// Starts the real game and drives its popups through the scene's popup stack. Open and Closed
// share result and closings, so a test opens a popup, acts on it and waits for Closed before
// opening the next.
class ClearPopupTest : public ::testing::Test {
 protected:
  // The game gets the same store object that the test keeps, so a test can look at what the game
  // committed. The member prefs has to stay declared before g, because g is constructed from it.
  ClearPopupTest() : prefs(std::make_shared<engine::MemoryPrefsStore>()), g(prefs) {}
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so the tests can use data and
    // director without checking them again.
    ASSERT_TRUE(g.StartToTitle());
    data = Root::Data();
    director = Director::InstanceIfAny();
    ASSERT_NE(director, nullptr);
    lines = std::make_shared<EarnLines>();
    CommonLogs::BindItemFlow(lines);
  }
  void TearDown() override {
    // The renderer was made from the app inside g, so it goes first, while that app still exists.
    // AllowVideo binds a lambda that captures this fixture, so that binding must not outlive the
    // test.
    renderer.reset();
    RewardOffer::Reset();
  }

  template <class H>
  H* Popup(const char* name) {
    // The result is null when the popup window or the named child is missing. The child is looked
    // up by the popup's registered name, and H has to be the handler type that sits on it.
    engine::Object* root = engine::Object::Find(scene::Scene::kPopupWndName);
    engine::Transform* t = root ? root->transform().Find(name) : nullptr;
    return t ? t->gameObject()->GetComponent<H>() : nullptr;
  }
  bool Open(const std::string& name, std::any param = {}) {
    // Clearing both before the popup is shown makes closings count the answers of this opening
    // alone. A popup that answers twice shows up as 2.
    result.reset();
    closings = 0;
    if (!scene::Scene::ShowPopup(name, std::move(param), [this](const std::any& r) {
          result = r;
          ++closings;
        }))
      return false;
    // Waits out the opening transition, so callers see the popup after its entry has run. False
    // means that the popup was refused or that the transition did not end within the limit.
    return g.t().RunUntil([] { return !scene::Scene::IsPopupShowing() && !scene::Scene::IsPopupClosing(); }, 5);
  }
  bool Closed() {
    // The callback alone is not enough: the closing transition must be over too, or the next Open
    // would start while the old popup is still leaving.
    return g.t().RunUntil([this] { return closings > 0 && !scene::Scene::IsPopupClosing(); }, 5);
  }
  // The clear record the play scene hands over.
  std::vector<std::any> Record(size_t levelIndex, int32_t stars, int32_t previous, int32_t paid, int32_t points = 1234) {
    // The order is level, score, stars held before, coins paid. std::any_cast needs the exact
    // type, so the two counts must go in as int32_t. levelIndex counts from zero: index 4 is shown
    // as "Level 5".
    board::ScoreInfo score;
    score.score = points;
    score.star = stars;
    return {std::any((*data->levelData)[levelIndex]), std::any(score), std::any(previous), std::any(paid)};
  }
  void AllowVideo(bool allowed, bool watched = true) {
    // The first function answers whether a video may be offered, and says yes for the clear popup
    // alone. The second stands for the video itself and calls done at once, so a test can check
    // the outcome right after the tap without running frames.
    RewardOffer::Bind([allowed](const std::string& popup) { return allowed && popup == ClearPopupHandler::kName; },
                      [this, watched](const std::string& popup, std::function<void(bool)> done) {
                        shownFor.push_back(popup);
                        done(watched);
                      });
  }
  // This is a running total, so a test that expects one more play takes the count beforehand and
  // compares the difference.
  int Plays(const std::string& clip) { return g.t().app().Service<engine::AudioService>().PlayCount(clip); }
  std::string StoredWallet() {
    // Reads the committed values, not the wallet in memory, so it shows what was really saved. An
    // absent key gives an empty string, in which no expected text is found.
    auto it = prefs->committed.find("wallet_inventory");
    return it == prefs->committed.end() ? std::string() : std::get<std::string>(it->second);
  }
  bool Picture(const std::string& name) {
    const auto folder = std::filesystem::path(NINEFOLD_BINARY_DIR) / "screens";
    std::filesystem::create_directories(folder);
    // The renderer is made at the first picture and kept for the later ones, so tests that take no
    // picture don't create it.
    if (!renderer) renderer = std::make_unique<engine::HeadlessRenderer>(g.t().app());
    return engine::App::Current().Screenshot((folder / (name + ".png")).string());
  }

  std::shared_ptr<engine::MemoryPrefsStore> prefs;
  test::GameLaunch g;
  std::shared_ptr<Data::Root> data;
  Director* director = nullptr;
  std::shared_ptr<EarnLines> lines;
  std::unique_ptr<engine::HeadlessRenderer> renderer;
  std::optional<std::any> result;
  int closings = 0;
  std::vector<std::string> shownFor;
};

TEST_F(ClearPopupTest, TheEntryOffersTheVideoOnlyForPaidCoinsAndMarksOnlyANewThirdStar) {
  auto* h = Popup<ClearPopupHandler>(ClearPopupHandler::kName);
  ASSERT_NE(h, nullptr);
  // The video needs both paid coins and the helper's consent: 2 coins with consent shows it, 0
  // coins with consent does not. The mark follows a rise in stars while the reward is on: 0 to 2
  // is marked although the third star is not won, 3 to 3 is not.
  const struct {
    const char* why;
    int32_t paid;
    bool offered;  // what the rewarded-video helper answers
    bool reward;   // the director's clear-reward flag
    int32_t previous, stars;
    bool video, mark;
    float scoreY;
  } cases[] = {
      {"a first third star with coins", 2, true, true, 2, 3, true, true, 0},
      {"no coins paid, whatever the helper says", 0, true, true, 0, 2, false, true, 0},
      {"coins, but no video allowed", 2, false, true, 1, 3, false, true, 0},
      {"a replay of a level at three stars", 0, true, true, 3, 3, false, false, 0},
      {"the reward off", 0, true, false, 0, 3, false, false, -0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    AllowVideo(c.offered);
    director->isClearReward = c.reward;
    ASSERT_TRUE(Open(ClearPopupHandler::kName, Record(4, c.stars, c.previous, c.paid)));
    EXPECT_EQ(h->btnVideoAds->activeSelf(), c.video);
    // The two buttons exclude each other at entry: while the video is on offer, the next button is
    // hidden.
    EXPECT_EQ(h->btnNext->activeSelf(), !c.video);
    EXPECT_FALSE(h->rewardGoins[0]->activeSelf());
    EXPECT_FALSE(h->rewardGoins[1]->activeSelf());
    EXPECT_EQ(h->rewardGoins[2]->activeSelf(), c.mark);
    EXPECT_FLOAT_EQ(h->scoreRoot->transform().localPosition().y, c.scoreY);
    EXPECT_EQ(h->rewardDesc->activeSelf(), c.reward);
    EXPECT_FALSE(h->textDouble->activeSelf());
    EXPECT_EQ(h->levelNumber->text, "Level 5");
    EXPECT_EQ(h->score->text, "1234");
    EXPECT_EQ(h->rewardCount->text, std::to_string(c.paid));
    EXPECT_EQ(h->rewardTitle->text, "Rewards : ");
    EXPECT_EQ(h->scoreTitle->text, "Score : ");
    const size_t missions = (*data->levelData)[4]->missionInfo->size();
    // The mission row moves left by one unit for each mission to stay centred; a level with two
    // missions would expect x = 2.
    EXPECT_FLOAT_EQ(h->missionRoot->transform().localPosition().x, 4.0f - static_cast<float>(missions));
    // The stars come one by one, each with its chime.
    EXPECT_FALSE(h->stars[0]->gameObject()->activeSelf());
    // Several rows end with three stars and play the same clip, so the count is taken before this
    // row's stars appear. The clip is named after the last star reached and is expected once.
    const int chimes = Plays("starAchieved" + std::to_string(c.stars));
    // The first star waits 0.4 s and each one takes another 0.4 s, with 0.3 s to spare. Three
    // stars give 0.4 + 1.2 + 0.3 = 1.9 s, two give 1.5 s.
    g.t().RunFor(0.4 + 0.4 * c.stars + 0.3);
    for (size_t i = 0; i < h->stars.size(); ++i)
      EXPECT_EQ(h->stars[i]->gameObject()->activeSelf(), static_cast<int32_t>(i) < c.stars) << i;
    EXPECT_EQ(Plays("starAchieved" + std::to_string(c.stars)), chimes + 1);
    EXPECT_NEAR(h->stars[0]->transform().localScale().x, 1, 1e-3);
    if (c.video) Picture("popup-clear");
    scene::Scene::Escape();
    ASSERT_TRUE(Closed());
  }
  EXPECT_TRUE(shownFor.empty()) << "nothing was shown without a tap";
}

TEST_F(ClearPopupTest, TheVideoPaysTheSameCoinsOnceMoreAndSavesTheWallet) {
  auto* h = Popup<ClearPopupHandler>(ClearPopupHandler::kName);
  director->isClearReward = true;
  // Gaining the difference to 10 gives the sums below a known start; with 4 coins in the wallet
  // this adds 6.
  store::Wallet::Gain("jewelcoin", 10 - store::Wallet::GetItemCount("jewelcoin"), "test");

  // A video that was not watched changes nothing.
  AllowVideo(true, false);
  ASSERT_TRUE(Open(ClearPopupHandler::kName, Record(0, 3, 0, 2)));
  h->OnClickVideoAds();
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), 10);
  EXPECT_TRUE(h->btnVideoAds->activeSelf());
  EXPECT_FALSE(h->textDouble->activeSelf());

  AllowVideo(true, true);
  // Counted after the setup gain and the unwatched video, so a rise can come only from the payout
  // that follows.
  const int commits = prefs->commits;
  h->OnClickVideoAds();
  // Both taps belong to one opening: an unwatched video leaves the offer standing, and the second
  // tap shows another one.
  EXPECT_EQ(shownFor, (std::vector<std::string>{"ClearPopup", "ClearPopup"}));
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), 12);
  EXPECT_GT(prefs->commits, commits) << "the reward reached the disk";
  // The stored wallet is a flat list of names and counts, so 10 + 2 coins must appear as the name
  // followed directly by 12.
  EXPECT_NE(StoredWallet().find("\"jewelcoin\", 12"), std::string::npos) << StoredWallet();
  EXPECT_EQ(lines->lines, (std::vector<std::string>{"3 clear jewelcoin 2"}));
  EXPECT_FALSE(h->btnVideoAds->activeSelf());
  EXPECT_TRUE(h->btnNext->activeSelf());
  EXPECT_TRUE(h->textDouble->activeSelf());
  EXPECT_TRUE(scene::Scene::IsPopupOpen(ClearPopupHandler::kName)) << "the popup stays";
  g.t().RunFor(1.5);
  Picture("popup-clear-doubled");

  // A second answer of the same opening pays nothing more.
  h->OnClickVideoAds();
  EXPECT_EQ(store::Wallet::GetItemCount("jewelcoin"), 12);
  EXPECT_EQ(lines->lines.size(), 1u);
}

TEST_F(ClearPopupTest, NextCloseAndTheBackKeyAnswerOnceAndLeavingRestartsThePlayMusic) {
  auto* h = Popup<ClearPopupHandler>(ClearPopupHandler::kName);
  const struct {
    const char* why;
    std::function<void()> act;
    ClearType want;
  } cases[] = {
      {"next", [h] { h->OnClickNext(); }, ClearType::Next},
      {"close", [h] { h->OnClickClose(); }, ClearType::Close},
      {"back key", [] { scene::Scene::Escape(); }, ClearType::Close},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // A different name is put back for each row. Without it the second row would find "playscene"
    // left by the first and would pass without any change.
    director->bgmName = "mainscene";
    ASSERT_TRUE(Open(ClearPopupHandler::kName, Record(1, 2, 0, 0)));
    const int clicks = Plays("button_click");
    c.act();
    ASSERT_TRUE(Closed());
    ASSERT_TRUE(result && result->has_value());
    EXPECT_EQ(std::any_cast<ClearType>(*result), c.want);
    // The next and close buttons click once each, the back key is silent. Two rows want
    // ClearType::Close, so the row's name has to tell them apart.
    EXPECT_EQ(Plays("button_click") - clicks, c.want == ClearType::Close && std::string(c.why) == "back key" ? 0 : 1);
    EXPECT_EQ(director->bgmName, "playscene");
    // A late second tap, once the popup is off the stack, does nothing.
    const int asserts = g.t().log().Count("[ASSERT]");
    h->OnClickNext();
    h->OnClickClose();
    // A few frames let anything the late taps may have queued run before the counts are checked.
    g.t().RunFrames(3);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(g.t().log().Count("[ASSERT]"), asserts);
  }
}

TEST_F(ClearPopupTest, AMalformedRecordIsLoggedAndShowsAClearThatPaidNothing) {
  auto* h = Popup<ClearPopupHandler>(ClearPopupHandler::kName);
  AllowVideo(true);
  director->isClearReward = true;
  // Three ways to be malformed: nothing at all, a value of another type, and a list that is too
  // short with a number where the score belongs. The video and the reward are both allowed above,
  // so their absence can come only from the record.
  const std::any bad[] = {std::any(), std::any(int32_t{3}),
                          std::any(std::vector<std::any>{std::any((*data->levelData)[0]), std::any(int32_t{1})})};
  for (const auto& param : bad) {
    const int errors = g.t().log().Count("ClearPopupHandler.OnEnterPopup");
    ASSERT_TRUE(Open(ClearPopupHandler::kName, param));
    EXPECT_EQ(g.t().log().Count("ClearPopupHandler.OnEnterPopup"), errors + 1);
    EXPECT_FALSE(h->btnVideoAds->activeSelf());
    EXPECT_TRUE(h->btnNext->activeSelf());
    EXPECT_FALSE(h->rewardGoins[2]->activeSelf());
    g.t().RunFor(1);
    EXPECT_FALSE(h->stars[0]->gameObject()->activeSelf());
    h->OnClickNext();
    ASSERT_TRUE(Closed());
  }
}

TEST_F(ClearPopupTest, TheRibbonHandsOnTheSameRecordAndClosesItselfAfterItsTimeline) {
  // The level, stars, points and counts are chosen to differ from the neighbouring values, so
  // fields that swap places on the way would be noticed.
  const std::vector<std::any> record = Record(2, 3, 1, 2, 4321);
  const int fireworks = Plays("firework1");
  ASSERT_TRUE(Open(ClearRibbonPopupHandler::kName, record));
  EXPECT_EQ(Plays("clearribbon"), 1);
  g.t().RunFor(1.0);
  Picture("popup-clear-ribbon");
  // Together with the second above this makes 1.9 s, just short of the closing; the wait that
  // follows allows until about 2.7 s.
  g.t().RunFor(0.9);
  EXPECT_EQ(closings, 0) << "the banner still stands";
  ASSERT_TRUE(g.t().RunUntil([this] { return closings > 0; }, 0.8)) << "about 2.2 s after it shows";
  EXPECT_EQ(Plays("firework1"), fireworks + 2) << "the six fireworks run 1, 2, 3, 1, 2, 3";
  // The pointer form of any_cast yields null for another type instead of throwing, so a wrong
  // answer fails the assertion below. The level is then compared by pointer: it must be the same
  // object, not an equal one.
  const auto* handed = result ? std::any_cast<std::vector<std::any>>(&*result) : nullptr;
  ASSERT_NE(handed, nullptr);
  ASSERT_EQ(handed->size(), 4u);
  EXPECT_EQ(std::any_cast<std::shared_ptr<Data::LevelData>>((*handed)[0]), (*data->levelData)[2]);
  EXPECT_EQ(std::any_cast<board::ScoreInfo>((*handed)[1]).score, 4321);
  EXPECT_EQ(std::any_cast<int32_t>((*handed)[2]), 1);
  EXPECT_EQ(std::any_cast<int32_t>((*handed)[3]), 2);
}

TEST_F(ClearPopupTest, TheCrownPopupShowsTheStreakAndBobsOneMark) {
  auto* h = Popup<CrownPopupHandler>(CrownPopupHandler::kName);
  ASSERT_NE(h, nullptr);
  // The bar goes 10, 50, 100 for streaks of 1, 2 and 3. A streak of 5 stays at 100 with the third
  // mark bobbing, and -1 is treated like 0.
  const struct {
    int32_t crown;
    float percent;
    int bobbing;  // 0: none
  } cases[] = {{-1, 0, 0}, {0, 0, 0}, {1, 10, 1}, {2, 50, 2}, {3, 100, 3}, {5, 100, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.crown);
    data->gamedata->record().crownLevel = c.crown;
    ASSERT_TRUE(Open(CrownPopupHandler::kName));
    EXPECT_FLOAT_EQ(h->progress->Percent(), c.percent);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(h->animation[static_cast<size_t>(i)]->seq().IsActive(), i + 1 == c.bobbing) << i;
    if (c.crown == 2) Picture("popup-crown");
    // The last row leaves by the back key and the others by the button; both ways must answer with
    // an empty value.
    if (c.crown == 5) {
      scene::Scene::Escape();
    } else {
      h->OnClickClose();
    }
    ASSERT_TRUE(Closed());
    EXPECT_FALSE(result->has_value());
  }
}

TEST_F(ClearPopupTest, EachPopupFindsItsTextsInEachLanguage) {
  director->isClearReward = true;
  AllowVideo(true);
  for (const char* language : {"EN", "JP", "KR"}) {
    SCOPED_TRACE(language);
    // The language is stored first because ChangeLocaleLanguage takes it from there; the assertion
    // below confirms that it was picked up.
    engine::Prefs::SetString(scene::LocaleManager::LanguageKey, language);
    scene::LocaleManager::ChangeLocaleLanguage();
    ASSERT_EQ(scene::LocaleManager::language(), language);
    const std::vector<std::pair<const char*, std::any>> screens = {
        {ClearRibbonPopupHandler::kName, Record(9, 3, 0, 2)},
        {ClearPopupHandler::kName, Record(9, 3, 0, 2)},
        {CrownPopupHandler::kName, {}},
    };
    data->gamedata->record().crownLevel = 1;
    for (const auto& [name, param] : screens) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(Open(name, param));
      // The ribbon closes itself after about 2.2 s, so its picture is taken at 1 s. The other two
      // stay open and get time to finish their entry.
      g.t().RunFor(name == std::string(ClearRibbonPopupHandler::kName) ? 1.0 : 2.0);
      Picture(std::string(name) + "-" + language);
      if (name == std::string(ClearPopupHandler::kName)) {
        Popup<ClearPopupHandler>(name)->OnClickVideoAds();
        EXPECT_EQ(Popup<ClearPopupHandler>(name)->rewardTitle->text, scene::LocaleManager::GetString("m_rewards") + " : ");
        Picture(std::string(name) + "-doubled-" + language);
      }
      // A popup that has already answered must not be closed a second time; Closed then waits for
      // the rest of its transition.
      if (closings == 0) scene::Scene::ClosePopup(name, std::any());
      ASSERT_TRUE(Closed());
    }
    // Checked after all three popups of a language, so a key missing in one of them is reported
    // under that language.
    EXPECT_EQ(scene::LocaleManager::MissingKeys(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace game
