#include <gtest/gtest.h>

#include "src/foundation/core/PlatformServices.h"

#include "engine/prefs/Prefs.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/foundation/widgets/DailyReward.h"
#include "src/foundation/widgets/IncrementalUpdate.h"

using foundation::DateTime;
using Tollary::DailyReward;

namespace {

class DailyRewardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DailyReward::isRepeatDailyReward = false;
    DailyReward::isProgressive = false;
    DailyReward::timeType = DailyReward::TIME_TYPE::HOUR_24;
    DailyReward::limit = 7;
  }
  // Local time on the fake clock (UTC offset 0).
  void SetNow(int y, int mo, int d, int h, int mi = 0) {
    app.clock().SetUtcNow(DateTime(y, mo, d, h, mi, 0).ToTimePoint());
  }
  void Take(std::initializer_list<int> days) {
    for (int d : days) engine::Prefs::SetInt(std::string("TollaryDailyReward") + std::to_string(d), 1);
  }
  engine::test::TestApp app;
};

}  // namespace

TEST_F(DailyRewardTest, DueTimesByKindTable) {
  struct Case { DailyReward::TIME_TYPE type; int day, hour, minute; bool due; };
  using T = DailyReward::TIME_TYPE;
  // The last reward was taken on 2027-03-10 at 20:00.
  const Case cases[] = {
      {T::HOUR_24, 10, 21, 0, false}, {T::HOUR_24, 11, 19, 59, false}, {T::HOUR_24, 11, 20, 0, false},
      {T::HOUR_24, 11, 20, 1, true},  {T::DAY_1, 10, 23, 59, false},   {T::DAY_1, 11, 0, 0, true},
      {T::DAY_1, 11, 0, 1, true},
  };
  for (const auto& c : cases) {
    DailyReward::timeType = c.type;
    engine::Prefs::SetString(DailyReward::DateTimeKey, "2027/03/10 20:00:00");
    SetNow(2027, 3, c.day, c.hour, c.minute);
    EXPECT_EQ(DailyReward::IsRewardDay(), c.due) << static_cast<int>(c.type) << " " << c.day << " " << c.hour << ":"
                                                  << c.minute;
  }
}

TEST_F(DailyRewardTest, MarkStoresTheInvariantTimeAndTheDay) {
  SetNow(2027, 3, 10, 20, 0);
  EXPECT_TRUE(DailyReward::IsRewardDay());  // never taken
  EXPECT_EQ(DailyReward::GetRewardDay(), 1);
  DailyReward::MarkTodayReward();
  EXPECT_EQ(engine::Prefs::GetString(DailyReward::DateTimeKey), "2027/03/10 20:00:00");
  EXPECT_TRUE(DailyReward::HasRecivedReward(1));
  EXPECT_FALSE(DailyReward::HasRecivedReward(2));
  EXPECT_FALSE(DailyReward::IsRewardDay());
  auto* store = static_cast<engine::MemoryPrefsStore*>(app.app().Service<engine::PrefsService>().store());
  EXPECT_EQ(store->commits, 1);

  // Non-progressive: the day follows the calendar, skipped days count.
  SetNow(2027, 3, 13, 21, 0);  // three whole days later
  EXPECT_EQ(DailyReward::GetRewardDay(), 4);
  DailyReward::MarkTodayReward();
  EXPECT_TRUE(DailyReward::HasRecivedReward(4));
}

TEST_F(DailyRewardTest, UnreadableStoredTimeIsAFirstStartOnce) {
  SetNow(2027, 3, 10, 8, 0);
  engine::Prefs::SetString(DailyReward::DateTimeKey, "10.03.2027 08:00:00");  // another shape
  Take({1, 2});
  EXPECT_TRUE(DailyReward::IsRewardDay());
  EXPECT_EQ(app.log().Count("unreadable stored time"), 1);
  EXPECT_EQ(DailyReward::GetRewardDay(), 1);
  EXPECT_EQ(app.log().Count("unreadable stored time"), 1);  // logged once
  DailyReward::MarkTodayReward();
  EXPECT_FALSE(DailyReward::IsRewardDay());  // no longer due on every launch
}

TEST_F(DailyRewardTest, ProgressiveCalendarTable) {
  DailyReward::isProgressive = true;
  struct Case { std::vector<int> taken; bool repeat; int day; };
  const Case cases[] = {
      {{}, false, 1},
      {{1, 2, 3}, false, 4},
      {{1, 3}, false, 2},
      {{1, 2, 3, 4, 5, 6, 7}, false, -1},
      {{1, 2, 3, 4, 5, 6, 7}, true, 1},
  };
  for (const auto& c : cases) {
    engine::Prefs::DeleteAll();
    for (int d : c.taken) Take({d});
    DailyReward::isRepeatDailyReward = c.repeat;
    EXPECT_EQ(DailyReward::GetRewardDay(), c.day);
  }
  // The repeat wiped the calendar.
  for (int d = 1; d <= 7; ++d) EXPECT_FALSE(DailyReward::HasRecivedReward(d));
}

TEST_F(DailyRewardTest, NonProgressiveCalendarEnds) {
  SetNow(2027, 3, 20, 12, 0);
  engine::Prefs::SetString(DailyReward::DateTimeKey, "2027/03/18 10:00:00");  // two whole days ago
  Take({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(DailyReward::GetRewardDay(), -1);  // 6 + 2 > 7
  DailyReward::MarkTodayReward();              // nothing to flag: refused, logged
  EXPECT_TRUE(app.log().Contains("DailyReward.MarkTodayReward"));
  EXPECT_EQ(engine::Prefs::GetString(DailyReward::DateTimeKey), "2027/03/18 10:00:00");
  DailyReward::isRepeatDailyReward = true;
  EXPECT_EQ(DailyReward::GetRewardDay(), 1);
  EXPECT_FALSE(DailyReward::HasRecivedReward(1));
}

TEST_F(DailyRewardTest, GetRewardDayOnANonRewardDayAssertsAndGoesOn) {
  SetNow(2027, 3, 10, 21, 0);
  engine::Prefs::SetString(DailyReward::DateTimeKey, "2027/03/10 20:00:00");
  Take({1});
  EXPECT_EQ(DailyReward::GetRewardDay(), 1);  // 1 + 0 days
  EXPECT_TRUE(app.log().Contains("DailyReward.GetRewardDay_:_IsRewardDay_false"));
}

TEST(IncrementalUpdateTest, SeedIndexTable) {
  struct Case { const char* vid; int index; int seed; };
  const Case cases[] = {
      {"abc", 0, 294}, {"abc", -1, 0}, {"abc", 7, 0}, {"abc", 10, 4}, {"", 7, 0}, {"empty", 7, 6},
  };
  for (const auto& c : cases) EXPECT_EQ(foundation::IncrementalUpdate::SeedIdxOf(c.vid, c.index), c.seed) << c.vid;
}

TEST(IncrementalUpdateTest, RolloutByInstallDate) {
  engine::test::TestApp app;
  app.clock().SetUtcNow(DateTime(2027, 6, 1, 9, 0, 0).ToTimePoint());
  // Installed today: on at once.
  engine::Prefs::SetString("installed", "2027-06-01 08:00:00");
  EXPECT_TRUE(foundation::IncrementalUpdate::IsActive("fresh", 7));

  // Installed earlier: waits the device's seed days, then stays on.
  engine::Prefs::SetString("installed", "2027-05-01 08:00:00");
  foundation::PlatformServices::vendorId = [] { return std::string("empty"); };
  struct Unbind { ~Unbind() { foundation::PlatformServices::Unbind(); } } unbind;
  int wait = foundation::IncrementalUpdate::GetSeedIdx(7);
  ASSERT_GT(wait, 0) << "the vendor id of this build must give a wait to test";
  for (int day = 0; day < wait; ++day) {
    app.clock().SetUtcNow(DateTime(2027, 6, 1 + day, 23, 0, 0).ToTimePoint());
    EXPECT_FALSE(foundation::IncrementalUpdate::IsActive("old", 7)) << day;
  }
  for (int day = wait; day < wait + 3; ++day) {
    app.clock().SetUtcNow(DateTime(2027, 6, 1 + day, 0, 30, 0).ToTimePoint());
    EXPECT_TRUE(foundation::IncrementalUpdate::IsActive("old", 7)) << day;
  }

  // No install record: on at once. An unreadable stored date is logged and made again.
  engine::Prefs::DeleteKey("installed");
  engine::Prefs::SetString("broken", "not a date");
  EXPECT_TRUE(foundation::IncrementalUpdate::IsActive("broken", 7));
  EXPECT_TRUE(app.log().Contains("unreadable activation date"));
  EXPECT_NE(engine::Prefs::GetString("broken"), "not a date");
}
