// The day's win count: stored at the first check, reset at the first check after local
// midnight, and three wins a day.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/testing/TestApp.h"
#include "src/game/duel/MatchDayRule.h"
#include "src/game/duel/MatchInfo.h"

namespace game::test {
namespace {

class MatchDayRuleTest : public ::testing::Test {
 protected:
  // Local time on the fake clock: a day of January 2027 at h:m:s, nine hours east of UTC.
  void SetLocal(int day, int h, int m, int s) {
    using namespace std::chrono;
    const sys_days date = year(2027) / January / day;
    app.clock().SetLocalOffsetSeconds(9 * 3600);
    app.clock().SetUtcNow(system_clock::time_point(date) + hours(h) + minutes(m) + seconds(s) - hours(9));
  }
  int Commits() {
    return static_cast<engine::MemoryPrefsStore*>(app.app().Service<engine::PrefsService>().store())->commits;
  }
  engine::test::TestApp app;
};

TEST_F(MatchDayRuleTest, TheFirstCheckStoresTodaysMidnightAndCountsNoWin) {
  SetLocal(14, 15, 30, 0);
  EXPECT_EQ(MatchDayRule::CheckClearLevel(), 0);
  EXPECT_EQ(engine::Prefs::GetString(MatchDayRule::kTimeKey), "01/14/2027 00:00:00");
  EXPECT_FALSE(engine::Prefs::HasKey(MatchDayRule::kClearLevelKey));
  EXPECT_EQ(Commits(), 1);
}

TEST_F(MatchDayRuleTest, TheCountHoldsThroughTheDayAndStartsAgainAfterMidnight) {
  const struct {
    const char* name;
    int day, h, m, s;
    int32_t wins;
    bool reset;
  } checks[] = {
      {"later the same day", 14, 23, 59, 59, 3, false},
      {"just after midnight", 15, 0, 0, 5, 0, true},
      {"a week later", 22, 12, 0, 0, 0, true},
  };
  for (const auto& c : checks) {
    SCOPED_TRACE(c.name);
    SetLocal(14, 8, 0, 0);
    engine::Prefs::DeleteAll();
    ASSERT_EQ(MatchDayRule::CheckClearLevel(), 0);
    for (int i = 0; i < 3; ++i) MatchDayRule::AddWin();
    EXPECT_FALSE(MatchDayRule::CanPlay()) << "three wins offer no duel";
    SetLocal(c.day, c.h, c.m, c.s);
    const int commits = Commits();
    EXPECT_EQ(MatchDayRule::CheckClearLevel(), c.wins);
    EXPECT_EQ(Commits() - commits, c.reset ? 1 : 0);
    EXPECT_EQ(MatchDayRule::CanPlay(), c.reset);
    if (c.reset) {
      EXPECT_EQ(engine::Prefs::GetString(MatchDayRule::kTimeKey), "01/" + std::to_string(c.day) + "/2027 00:00:00");
      // Yesterday's three wins no longer set today's difficulty.
      EXPECT_EQ(MatchInfo::FromWinCount(MatchDayRule::ClearLevel()), MatchLevelInfo::EASY);
    }
  }
}

TEST_F(MatchDayRuleTest, AClockSetBackNeverResetsAndADamagedDateStartsTheDayAgain) {
  SetLocal(14, 8, 0, 0);
  MatchDayRule::CheckClearLevel();
  MatchDayRule::AddWin();
  MatchDayRule::AddWin();
  SetLocal(10, 8, 0, 0);
  EXPECT_EQ(MatchDayRule::CheckClearLevel(), 2);

  engine::Prefs::SetString(MatchDayRule::kTimeKey, "not a date");
  EXPECT_EQ(MatchDayRule::CheckClearLevel(), 0);
  EXPECT_EQ(MatchDayRule::ClearLevel(), 0);
  EXPECT_EQ(engine::Prefs::GetString(MatchDayRule::kTimeKey), "01/10/2027 00:00:00");
}

TEST_F(MatchDayRuleTest, TheTutorialKeyTurnsFromNoneToShowOnce) {
  EXPECT_TRUE(MatchDayRule::IsTutorialPending());
  MatchDayRule::MarkTutorialShown();
  EXPECT_FALSE(MatchDayRule::IsTutorialPending());
  EXPECT_EQ(engine::Prefs::GetString(MatchDayRule::kTutorialKey), "SHOW");
  EXPECT_EQ(Commits(), 1);
}

TEST(MatchInfoTest, AStoredWinCountReadsAsTheNearestDifficulty) {
  const struct {
    int32_t wins;
    MatchLevelInfo info;
  } cases[] = {{-4, MatchLevelInfo::EASY}, {0, MatchLevelInfo::EASY}, {1, MatchLevelInfo::NORMAL},
               {2, MatchLevelInfo::HARD}, {3, MatchLevelInfo::HARD}, {99, MatchLevelInfo::HARD}};
  for (const auto& c : cases) EXPECT_EQ(MatchInfo::FromWinCount(c.wins), c.info) << c.wins;
}

}  // namespace
}  // namespace game::test
