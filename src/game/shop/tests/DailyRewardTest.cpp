// The seven-day reward and the prize wheel after it: which day is today, what is paid,
// what the disk holds after each claim and spin, and the wheel's draw and run-down.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/prefs/SqlitePrefsStore.h"
#include "src/game/scenes/LumoraAlarm.h"
#include "src/game/scenes/LevelSceneHandler.h"
#include "src/game/shop/DailyPopupHandler.h"
#include "src/game/shop/DailySpinPopupHandler.h"
#include "src/game/shop/tests/ShopFixture.h"

namespace game::shop::test {
namespace {

using foundation::DateTime;
using STATUS = DailyPopupHandler::STATUS;

// Keeps, per save, the coins of the stored wallet and the stored spin date.
struct SnapshotStore final : engine::PrefsStore {
  struct Saved {
    int coins = 0;
    bool spinDate = false;
    bool dayTaken = false;
  };
  engine::PrefMap Load() override { return committed; }
  bool Commit(const engine::PrefMap& values) override {
    committed = values;
    Saved s;
    if (auto it = values.find("wallet_inventory"); it != values.end()) {
      const auto list = nlohmann::json::parse(std::get<std::string>(it->second), nullptr, false);
      for (size_t i = 0; list.is_array() && i + 1 < list.size(); i += 2)
        if (list[i] == "jewelcoin") s.coins = list[i + 1].get<int>();
    }
    s.spinDate = values.count("dailyRewardDate") != 0;
    s.dayTaken = values.count("REWARD_0") != 0;
    saves.push_back(s);
    return true;
  }
  engine::PrefMap committed;
  std::vector<Saved> saves;
};

// Made before the game, so the game runs on it.
struct DiskHolder {
  std::shared_ptr<SnapshotStore> disk = std::make_shared<SnapshotStore>();
};

class DailyRewardTest : protected DiskHolder, public ShopTest {
 protected:
  DailyRewardTest() : ShopTest(disk) {}
  void SetUp() override {
    ShopTest::SetUp();
    engine::Prefs::DeleteKey("REWARD_START");
    engine::Prefs::DeleteKey("REWARD_TIME");
  }
  DailyPopupHandler* Daily() { return Handler<DailyPopupHandler>(DailyPopupHandler::kName); }
  DailySpinPopupHandler* Spin() { return Handler<DailySpinPopupHandler>(DailySpinPopupHandler::kName); }
  int Coins() { return store::Wallet::GetItemCount("jewelcoin"); }
  void Hours(double h) { g.t().clock().Advance(h * 3600); }
  void Claim() {
    Tap(DailyPopupHandler::kName, "Claim");
    ASSERT_TRUE(RunUntilClosed());
  }
  // The seven days began `days` whole days ago and were last opened `hoursAgo` ago.
  void Started(double days, double hoursAgo) {
    DateTimeCustomExtension::SetDateTime("REWARD_START", DateTime::Now().AddDays(-days));
    DateTimeCustomExtension::SetDateTime("REWARD_TIME", DateTime::Now().AddHours(-hoursAgo));
  }
};

TEST_F(DailyRewardTest, DayOnePaysFiveCoinsAndThirtyHoursLaterDayTwoIsToday) {
  const int coins = Coins();
  ASSERT_EQ(LumoraAlarm::GetValidDailyDate(), 0);
  Open(DailyPopupHandler::kName);
  EXPECT_EQ(Daily()->statuses, (std::vector<STATUS>{STATUS::TODAY, STATUS::FUTURE, STATUS::FUTURE, STATUS::FUTURE,
                                                      STATUS::FUTURE, STATUS::FUTURE, STATUS::FUTURE}));
  EXPECT_EQ(Daily()->count->text, "X5");
  Claim();
  EXPECT_EQ(Coins(), coins + 5);
  EXPECT_EQ(engine::Prefs::GetString("REWARD_0"), "REWARD");
  EXPECT_EQ(disk->saves.back().coins, coins + 5) << "the claim is on disk";
  EXPECT_TRUE(disk->saves.back().dayTaken) << "in the same save as its day";

  Hours(30);
  ASSERT_EQ(LumoraAlarm::GetValidDailyDate(), 1);
  Open(DailyPopupHandler::kName);
  EXPECT_EQ(Daily()->statuses[0], STATUS::PAST);
  EXPECT_EQ(Daily()->statuses[1], STATUS::TODAY);
  EXPECT_TRUE(Daily()->stamp[0]->gameObject()->activeSelf());
  EXPECT_EQ(Daily()->currentItem->spriteName, "coin");
  engine::test::PressKey(g.t(), engine::Key::Escape);
  ASSERT_TRUE(RunUntilClosed()) << "the back key claims";
  EXPECT_EQ(Coins(), coins + 12);
}

TEST_F(DailyRewardTest, SkippingFromDayTwoToDayFiveLeavesTwoDaysMissed) {
  Started(4.1, 70);
  engine::Prefs::SetString("REWARD_0", "REWARD");
  engine::Prefs::SetString("REWARD_1", "REWARD");
  const int coins = Coins();
  Open(DailyPopupHandler::kName);
  EXPECT_EQ(Daily()->statuses, (std::vector<STATUS>{STATUS::PAST, STATUS::PAST, STATUS::NONPAST, STATUS::NONPAST,
                                                      STATUS::TODAY, STATUS::FUTURE, STATUS::FUTURE}));
  EXPECT_TRUE(Daily()->curtains[2]->activeSelf());
  EXPECT_TRUE(Daily()->curtains[3]->activeSelf());
  EXPECT_FALSE(Daily()->stamp[2]->gameObject()->activeSelf());
  Claim();
  EXPECT_EQ(Coins(), coins + 13);
}

// Whichever day is today, its card alone has the today look (day 7 is no exception), and
// its count reads the same on its card as in today's big box.
TEST_F(DailyRewardTest, OnlyTodaysCardIsMarkedAndItsCountReadsAsInTodaysBox) {
  for (int today = 0; today < DailyPopupHandler::kDays; ++today) {
    SCOPED_TRACE("day index " + std::to_string(today));
    Started(today + 0.1, 30);
    Open(DailyPopupHandler::kName);
    DailyPopupHandler* p = Daily();
    ASSERT_EQ(p->cards.size(), static_cast<size_t>(DailyPopupHandler::kDays));
    for (int i = 0; i < DailyPopupHandler::kDays; ++i) {
      const auto index = static_cast<size_t>(i);
      EXPECT_EQ(p->cards[index]->spriteName, i == today ? DailyPopupHandler::kTodayCard : DailyPopupHandler::kCard) << i;
      EXPECT_EQ(p->cards[index]->transform().localScale().x > 1.0f, i == today) << i;
    }
    const auto* tile = p->cards[static_cast<size_t>(today)]->transform().Find("Count")->gameObject()->GetComponent<engine::TextMesh>();
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->text, p->count->text);
    EXPECT_EQ(p->count->text, "X" + std::to_string(DailyPopupHandler::rewardCounts[static_cast<size_t>(today)]));
    Claim();
  }
}

TEST_F(DailyRewardTest, TwoOpeningsWithinADayOfferOnePopup) {
  LevelSceneHandler::OfferDailyReward();
  ASSERT_TRUE(g.t().RunUntil([] { return scene::Scene::IsPopupOpen(DailyPopupHandler::kName) && !scene::Scene::IsPopupShowing(); }, 5));
  closed = false;
  g.t().RunFrames(2);
  Tap(DailyPopupHandler::kName, "Claim");
  ASSERT_TRUE(g.t().RunUntil([] { return !scene::Scene::IsPopupOpen(); }, 5));
  Hours(23);
  LevelSceneHandler::OfferDailyReward();
  g.t().RunFrames(3);
  EXPECT_FALSE(scene::Scene::IsPopupOpen());
  Hours(2);
  LevelSceneHandler::OfferDailyReward();
  g.t().RunFrames(3);
  EXPECT_TRUE(scene::Scene::IsPopupOpen(DailyPopupHandler::kName));
}

TEST_F(DailyRewardTest, TheSeventhDayPaysTwentyAndThenNoDailyPopupAgain) {
  Started(6.05, 25);
  const int coins = Coins();
  ASSERT_EQ(LumoraAlarm::GetValidDailyDate(), 6);
  Open(DailyPopupHandler::kName);
  EXPECT_EQ(Daily()->currentDay, 6);
  Claim();
  EXPECT_EQ(Coins(), coins + 20);
  Hours(24);
  EXPECT_EQ(LumoraAlarm::GetValidDailyDate(), -1);
  LevelSceneHandler::OfferDailyReward();
  g.t().RunFrames(3);
  EXPECT_FALSE(scene::Scene::IsPopupOpen(DailyPopupHandler::kName));
  EXPECT_TRUE(scene::Scene::IsPopupOpen(DailySpinPopupHandler::kName)) << "the wheel takes over";
}

TEST(DailySpinRulesTest, TheDrawTheRunDownAndThePin) {
  struct Draw {
    int r, segment;
  };
  for (const Draw& d : {Draw{0, 0}, Draw{4, 0}, Draw{5, 1}, Draw{16, 1}, Draw{17, 2}, Draw{23, 2}, Draw{24, 3}, Draw{57, 3},
                        Draw{58, 4}, Draw{64, 4}, Draw{65, 5}, Draw{69, 5}, Draw{70, 6}, Draw{92, 6}, Draw{93, 7}, Draw{99, 7}})
    EXPECT_EQ(DailySpinPopupHandler::SegmentOf(d.r), d.segment) << "r " << d.r;
  EXPECT_FLOAT_EQ(DailySpinPopupHandler::TotalTurn(100, 90), 710) << "delta -10";
  EXPECT_FLOAT_EQ(DailySpinPopupHandler::TotalTurn(80, 90), 370) << "delta 10";
  EXPECT_FLOAT_EQ(DailySpinPopupHandler::TotalTurn(0, 0), 360);
  EXPECT_FLOAT_EQ(DailySpinPopupHandler::TotalTurn(350, 170), 540) << "delta 180 turns forward";
  struct Pin {
    float b, angle;
  };
  for (const Pin& p : {Pin{0, 0}, Pin{16.6f, 0}, Pin{16.7f, 0}, Pin{28.2f, -63}, Pin{33, -54}, Pin{35.999f, -0.018f},
                       Pin{36, 0}, Pin{44.9f, 0}})
    EXPECT_NEAR(DailySpinPopupHandler::PinAngle(p.b), p.angle, 0.01f) << "b " << p.b;
}

class DailySpinTest : public DailyRewardTest {
 protected:
  void SetUp() override {
    DailyRewardTest::SetUp();
    Started(7, 48);
  }
  float WheelAngle() { return Spin()->wheel->transform().localEulerAngles().z; }
};

TEST_F(DailySpinTest, TheFirstSpinEverLandsOnTenCoinsAndSavesPrizeAndDateTogether) {
  const int coins = Coins();
  Open(DailySpinPopupHandler::kName);
  EXPECT_TRUE(Spin()->stopBtn->activeSelf());
  EXPECT_FALSE(Spin()->claimBtn->activeSelf());
  g.t().RunFor(0.5);
  EXPECT_GT(WheelAngle(), 0) << "the wheel turns while it waits";
  const size_t savesBefore = disk->saves.size();
  Tap(DailySpinPopupHandler::kName, "Stop");
  EXPECT_EQ(Spin()->mForceReward, 1);
  EXPECT_FALSE(Spin()->stopBtn->activeSelf());
  ASSERT_TRUE(g.t().RunUntil([this] { return Spin()->mForceReward == -1; }, 12));
  EXPECT_NEAR(std::fmod(WheelAngle(), 360.0f), 45, 0.01f) << "segment 1 under the pin";
  EXPECT_EQ(Coins(), coins + 10);
  EXPECT_EQ(Spin()->itemCount->text, "x10");
  EXPECT_TRUE(LumoraAlarm::IsExpiredSevenDaysDailyReward());
  EXPECT_FALSE(LumoraAlarm::IsDailyRewardChance()) << "the next turn waits a day";
  for (size_t i = savesBefore; i < disk->saves.size(); ++i)
    EXPECT_EQ(disk->saves[i].spinDate, disk->saves[i].coins == coins + 10)
        << "save " << i << " of " << disk->saves.size() << " holds one without the other: coins " << disk->saves[i].coins
        << " of " << coins;
  ASSERT_GT(disk->saves.size(), savesBefore);
  EXPECT_TRUE(disk->saves.back().spinDate);
  g.t().RunFor(1);
  EXPECT_TRUE(Spin()->claimBtn->activeSelf());
  Tap(DailySpinPopupHandler::kName, "Claim");
  ASSERT_TRUE(RunUntilClosed());
}

TEST_F(DailySpinTest, BeforeItsDateTheWheelStandsStillAndAnUnreadableDateCountsAsNone) {
  DateTimeCustomExtension::SetDateTime("dailyRewardDate", DateTime::Now().AddHours(5));
  Open(DailySpinPopupHandler::kName);
  EXPECT_FALSE(Spin()->stopBtn->activeSelf());
  EXPECT_FALSE(Spin()->claimBtn->activeSelf());
  EXPECT_TRUE(Spin()->rewardRoot->activeSelf());
  g.t().RunFor(1);
  EXPECT_FLOAT_EQ(WheelAngle(), 0);
  engine::test::PressKey(g.t(), engine::Key::Escape);
  g.t().RunFrames(5);
  EXPECT_TRUE(scene::Scene::IsPopupOpen(DailySpinPopupHandler::kName)) << "the back key does nothing";
  Tap(DailySpinPopupHandler::kName, "CloseButton");
  ASSERT_TRUE(RunUntilClosed());

  engine::Prefs::SetString("dailyRewardDate", "the day after tomorrow");
  Open(DailySpinPopupHandler::kName);
  EXPECT_TRUE(Spin()->stopBtn->activeSelf());
  EXPECT_TRUE(Spin()->isAvailableSpin);
}

// A spin in a game killed right after the spin's finish step; the next start finds both
// the prize and the next turn's date, or neither.
TEST(DailySpinKillTest, AKillAfterTheSpinKeepsPrizeAndDateTogether) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("ninefold-spin-kill-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const std::string file = (root / "settings.sqlite").string();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    ShopPopups::Register();
    game::test::GameLaunch game(std::make_shared<engine::SqlitePrefsStore>(file));
    DateTimeCustomExtension::SetDateTime("REWARD_START", DateTime::Now().AddDays(-7));
    DateTimeCustomExtension::SetDateTime("REWARD_TIME", DateTime::Now().AddDays(-2));
    if (!game.StartToTitle()) _exit(4);
    // The map's entry offers the wheel: the seven days are over and no turn was taken.
    LevelSceneHandler::OfferDailyReward();
    if (!game.t().RunUntil([] { return scene::Scene::IsPopupOpen(DailySpinPopupHandler::kName) && !scene::Scene::IsPopupShowing(); }, 5))
      _exit(5);
    game.t().RunFrames(2);
    auto* spin = scene::Scene::popupCache().at(DailySpinPopupHandler::kName)->GetComponent<DailySpinPopupHandler>();
    const int coins = store::Wallet::GetItemCount("jewelcoin");
    spin->OnClickStop();
    game.t().RunUntil([spin] { return spin->mForceReward == -1; }, 12);
    const std::string line = std::to_string(coins);
    (void)!write(ready[1], line.c_str(), line.size());
    for (;;) pause();
  }
  char buf[32] = {};
  const ssize_t n = read(ready[0], buf, sizeof buf - 1);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ready[0]);
  close(ready[1]);
  ASSERT_GT(n, 0) << "the child reached the end of its spin";
  EXPECT_TRUE(WIFSIGNALED(status));
  const int coinsBefore = std::stoi(std::string(buf, static_cast<size_t>(n)));
  {
    ShopPopups::Register();
    game::test::GameLaunch game(std::make_shared<engine::SqlitePrefsStore>(file));
    ASSERT_TRUE(game.StartToTitle());
    const bool dated = engine::Prefs::HasKey("dailyRewardDate");
    const int coins = store::Wallet::GetItemCount("jewelcoin");
    EXPECT_TRUE(dated);
    EXPECT_EQ(coins, dated ? coinsBefore + 10 : coinsBefore);
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace game::shop::test
