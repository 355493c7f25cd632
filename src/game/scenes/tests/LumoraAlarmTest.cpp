// The reminders left behind when the player goes away, as the notification stand-in
// receives them, and the two daily-reward questions of the level map.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/testing/TestApp.h"
#include "sdk/notifications/LocalNotification.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/scenes/LumoraAlarm.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/tests/GameLaunch.h"
#include "src/platform/notifications/Alarm.h"
#include "src/scene/LocaleManager.h"

namespace game {
namespace {

using foundation::DateTime;
using sdk::notifications::LocalNotification;

// What was scheduled, by key without the alarm prefix: "fire time|title|message".
std::map<std::string, std::string> Schedule() {
  std::map<int, std::string> keys;
  for (const auto& e : platform::Alarm::Entries()) keys[e.index] = e.key.substr(std::string(platform::Alarm::PREFIX).size());
  std::map<std::string, std::string> out;
  for (const auto& [index, note] : LocalNotification::instance().Scheduled())
    out[keys[index]] = note.fireTime + "|" + note.title + "|" + note.message;
  return out;
}

std::string At(int days) { return DateTimeCustomExtension::ToStoredText(LumoraAlarm::GetFireTickAfterDays(days)); }

class LumoraAlarmTest : public ::testing::Test {
 protected:
  // The game runs, so its options record is there.
  void SetUp() override {
    ASSERT_TRUE(g.StartToTitle());
    LocalNotification::instance().Reset();
  }
  ~LumoraAlarmTest() override { LocalNotification::instance().Reset(); }
  void StartedDaysAgo(int days, double claimedHoursAgo = 30) {
    DateTimeCustomExtension::SetDateTime("REWARD_START", DateTime::Now().AddDays(-days));
    DateTimeCustomExtension::SetDateTime("REWARD_TIME", DateTime::Now().AddHours(-claimedHoursAgo));
  }
  std::string Note(int days, const std::string& key) {
    return At(days) + "|Lumora!|" + scene::LocaleManager::GetString(key);
  }
  test::GameLaunch g;
};

TEST_F(LumoraAlarmTest, TheScheduleFollowsTheRewardDaysAndTheOptions) {
  struct Case {
    const char* what;
    int startedDaysAgo;  // -1: never started
    bool notice;
    std::map<std::string, int> sevenDaily;  // key -> days ahead (message of day key index + 1)
    std::vector<int> comeback;              // Daily2, 3, 4, 7, 14 days ahead
    int daily1;
  };
  const Case cases[] = {
      {"started 2 days ago", 2, true, {{"SevenDaily3", 1}, {"SevenDaily4", 2}, {"SevenDaily5", 3}, {"SevenDaily6", 4}},
       {6, 7, 8, 11, 18}, 5},
      {"started 6 days ago", 6, true, {}, {2, 3, 4, 7, 14}, 1},
      {"started 7 days ago", 7, true, {}, {2, 3, 4, 7, 14}, 1},
      {"never started", -1, true, {}, {2, 3, 4, 7, 14}, 1},
      {"started today", 0, true,
       {{"SevenDaily1", 1}, {"SevenDaily2", 2}, {"SevenDaily3", 3}, {"SevenDaily4", 4}, {"SevenDaily5", 5}, {"SevenDaily6", 6}},
       {8, 9, 10, 13, 20}, 7},
      {"notifications off", 2, false, {}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::Alarm::AllUnregister();
    LocalNotification::instance().Reset();
    engine::Prefs::DeleteAll();
    if (c.startedDaysAgo >= 0) StartedDaysAgo(c.startedDaysAgo);
    Root::Data()->options->record().notice = c.notice;
    LumoraAlarm::RegisterAlarm();
    auto got = Schedule();
    std::map<std::string, std::string> want;
    for (const auto& [key, days] : c.sevenDaily)
      want[key] = Note(days, "m_noti_day" + std::to_string(std::stoi(key.substr(10)) + 1));
    const char* comebackKeys[] = {"Daily2", "Daily3", "Daily4", "Daily7", "Daily14"};
    for (size_t i = 0; i < c.comeback.size(); ++i)
      want[comebackKeys[i]] = Note(c.comeback[i], "m_noti_daily" + std::string(comebackKeys[i]).substr(5));
    if (c.notice) {
      ASSERT_TRUE(got.count("Daily1"));
      const std::string d1 = got["Daily1"];
      EXPECT_EQ(d1.substr(0, d1.find('|')), At(c.daily1));
      EXPECT_NE(d1.find("|Lumora!|"), std::string::npos);
      bool known = false;
      for (int k = 1; k <= 9; ++k)
        known |= d1 == Note(c.daily1, "m_noti_daily1_random" + std::to_string(k));
      EXPECT_TRUE(known) << d1;
      got.erase("Daily1");
    }
    EXPECT_EQ(got, want);
  }
}

TEST_F(LumoraAlarmTest, EveryNoticeFiresAtEightInTheEveningLocalTime) {
  for (int days : {0, 1, 3, 14}) {
    const std::string day = DateTimeCustomExtension::ToStoredText(DateTime::Now().AddDays(days)).substr(0, 10);
    EXPECT_EQ(At(days), day + " 20:00:00") << days << " days ahead";
  }
}

TEST_F(LumoraAlarmTest, TheClaimableDayAndTheSpinChance) {
  struct Case {
    const char* what;
    int startedDaysAgo;  // -1: never
    double claimedHoursAgo;
    int valid;
    bool expired;
  };
  const Case cases[] = {
      {"never started", -1, 0, 0, false},
      {"day 1 claimed an hour ago", 0, 1, -1, false},
      {"30 hours later", 1, 30, 1, false},
      {"claimed 23 hours ago", 3, 23, -1, false},
      {"the seventh day", 6, 25, 6, true},
      {"a week later", 7, 25, -1, true},
      {"five days", 5, 25, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Prefs::DeleteAll();
    if (c.startedDaysAgo >= 0) StartedDaysAgo(c.startedDaysAgo, c.claimedHoursAgo);
    EXPECT_EQ(LumoraAlarm::GetValidDailyDate(), c.valid);
    EXPECT_EQ(LumoraAlarm::IsExpiredSevenDaysDailyReward(), c.expired);
  }
  struct Spin {
    const char* stored;  // nullptr: absent
    bool chance;
  };
  const std::string tomorrow = DateTimeCustomExtension::ToStoredText(DateTime::Now().AddDays(1));
  const std::string yesterday = DateTimeCustomExtension::ToStoredText(DateTime::Now().AddDays(-1));
  const Spin spins[] = {{nullptr, true}, {"not a date", true}, {tomorrow.c_str(), false}, {yesterday.c_str(), true}};
  for (const auto& s : spins) {
    engine::Prefs::DeleteAll();
    if (s.stored) engine::Prefs::SetString("dailyRewardDate", s.stored);
    EXPECT_EQ(LumoraAlarm::IsDailyRewardChance(), s.chance) << (s.stored ? s.stored : "absent");
  }
}

TEST(LumoraAlarmGameTest, GoingAwayLeavesTheReminders) {
  LocalNotification::instance().Reset();
  test::GameLaunch g;
  ASSERT_TRUE(g.StartToTitle());
  DateTimeCustomExtension::SetDateTime("REWARD_START", DateTime::Now());
  DateTimeCustomExtension::SetDateTime("REWARD_TIME", DateTime::Now());
  g.t().app().SetPaused(false);
  g.t().RunFrames(1);
  EXPECT_EQ(platform::Alarm::AlarmCount(), 0) << "a resume schedules nothing";
  g.t().app().SetPaused(true);
  g.t().RunFrames(1);
  EXPECT_EQ(platform::Alarm::AlarmCount(), 12) << "six reward days and six comeback notices";
  platform::Alarm::AllUnregister();
  g.t().app().Quit();
  EXPECT_EQ(platform::Alarm::AlarmCount(), 12) << "and again at the quit";
  LocalNotification::instance().Reset();
}

}  // namespace
}  // namespace game
