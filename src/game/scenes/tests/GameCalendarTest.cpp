// The game clock, the offer windows and the stored date texts.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TestApp.h"
#include "src/game/scenes/CustomCalendar.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/SpecialEvent.h"
#include "src/game/scenes/TimerHandler.h"

namespace game {
namespace {

using foundation::DateTime;

class GameCalendarTest : public ::testing::Test {
 protected:
  GameCalendarTest() { t.app().Service<engine::PrefsService>().SetStore(prefs); }
  ~GameCalendarTest() override { Root::ResetForTesting(); }

  // The device's local time (the fake clock runs at UTC).
  void SetNow(const DateTime& local) { t.clock().SetUtcNow(local.ToTimePoint()); }
  // Forty levels, all locked except the first `open`.
  void Levels(size_t open) {
    auto data = std::make_shared<Data::Root>();
    data->levelData.emplace();
    for (size_t i = 0; i < 40; ++i) {
      auto level = std::make_shared<Data::LevelData>();
      level->stage = static_cast<int>(i);
      level->key = "level" + std::to_string(i);
      level->record().locked = i >= open;
      data->levelData->push_back(level);
    }
    Root::SetStaticInstance(data);
  }

  engine::test::TestApp t;
  std::shared_ptr<engine::MemoryPrefsStore> prefs = std::make_shared<engine::MemoryPrefsStore>();
};

TEST_F(GameCalendarTest, DatesAreStoredInOneFixedFormAndComeBackToTheSecond) {
  DateTimeCustomExtension::SetDateTime("when", DateTime(2018, 2, 5).AddSeconds(0.75));
  EXPECT_EQ(engine::Prefs::GetString("when", ""), "02/05/2018 00:00:00");
  EXPECT_EQ(DateTimeCustomExtension::GetDateTime("when", DateTime()), DateTime(2018, 2, 5));
  EXPECT_EQ(DateTimeCustomExtension::GetDateTime("never", DateTime()), DateTime()) << "the zero date: never stored";
  EXPECT_FALSE(engine::Prefs::HasKey("never"));
  DateTime out(2020, 1, 1);
  EXPECT_FALSE(DateTimeCustomExtension::TryParseToDateTime("not a date", out));
  EXPECT_EQ(out, DateTime());
}

// A text an older build stored in the device's own culture is read in that culture and
// written back once in the fixed form; a text no culture reads gives the zero date.
TEST_F(GameCalendarTest, ACultureFormTextIsRewrittenOnceInTheFixedForm) {
  struct Case {
    const char* culture;  // "" : by the device's language
    engine::SystemLanguage language;
    const char* stored;
    DateTime read;
    const char* after;
  };
  const Case cases[] = {
      {"de-DE", engine::SystemLanguage::English, "05.02.2018 13:04:05", DateTime(2018, 2, 5, 13, 4, 5), "02/05/2018 13:04:05"},
      {"", engine::SystemLanguage::German, "23.02.2018 23:59:59", DateTime(2018, 2, 23, 23, 59, 59), "02/23/2018 23:59:59"},
      {"", engine::SystemLanguage::Korean, "2018-02-05 오후 1:04:05", DateTime(2018, 2, 5, 13, 4, 5), "02/05/2018 13:04:05"},
      {"", engine::SystemLanguage::French, "25/12/2019 08:30:00", DateTime(2019, 12, 25, 8, 30, 0), "12/25/2019 08:30:00"},
      {"", engine::SystemLanguage::Japanese, "2018/02/05 7:00:00", DateTime(2018, 2, 5, 7, 0, 0), "02/05/2018 07:00:00"},
      {"", engine::SystemLanguage::English, "2/5/2018 1:04:05 PM", DateTime(2018, 2, 5, 13, 4, 5), "2/5/2018 1:04:05 PM"},
      {"", engine::SystemLanguage::German, "gestern", DateTime(), "gestern"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::Application::SetSystemLanguage(c.language);
    DateTimeCustomExtension::SetDefaultCulture(c.culture);
    engine::Prefs::SetString("when", c.stored);
    EXPECT_EQ(DateTimeCustomExtension::GetDateTime("when", DateTime()), c.read);
    EXPECT_EQ(engine::Prefs::GetString("when", ""), c.after);
    EXPECT_EQ(DateTimeCustomExtension::GetDateTime("when", DateTime()), c.read) << "read the same the second time";
  }
  EXPECT_EQ(DateTimeCustomExtension::SetDateTimeStringToInvariant("gestern"), std::nullopt);
}

TEST_F(GameCalendarTest, TheWeekendEndsOnSundayNightAndTheTimerCountsDownToIt) {
  SetNow(DateTime(2027, 1, 2, 10, 0, 0));  // a Saturday
  EXPECT_TRUE(CustomCalendar::IsWeekend());
  EXPECT_EQ(CustomCalendar::CurrentWeekend(), DateTime(2027, 1, 3, 23, 59, 59));
  EXPECT_EQ(CustomCalendar::Weekend(), DateTime(2027, 1, 3, 23, 59, 59));

  engine::Object* banner = engine::Object::Create("WeekendBanner");
  auto* timer = banner->AddComponent<TimerHandler>();
  timer->viewer = banner->AddComponent<engine::TextMesh>();
  int ended = 0;
  timer->SetCallback([&] { ++ended; });
  t.Step(0);
  EXPECT_EQ(timer->viewer->text, "37:59:59");

  SetNow(DateTime(2027, 1, 3, 23, 59, 58));
  t.Step(0);
  EXPECT_EQ(timer->viewer->text, "00:00:01");
  SetNow(DateTime(2027, 1, 3, 23, 59, 59));
  t.Step(0);
  t.Step(0);
  EXPECT_EQ(timer->viewer->text, "00:00:00");
  EXPECT_EQ(ended, 1) << "once per enabling";
  banner->SetActive(false);
  banner->SetActive(true);
  t.Step(0);
  EXPECT_EQ(ended, 2);

  SetNow(DateTime(2027, 1, 4, 9, 0, 0));  // Monday
  EXPECT_FALSE(CustomCalendar::IsWeekend());
  EXPECT_EQ(CustomCalendar::CurrentWeekend(), DateTime(2027, 1, 10, 23, 59, 59));
}

TEST_F(GameCalendarTest, TheWeekendSaleFollowsTheDeviceClockAndTheWeekendTheGameClock) {
  SetNow(DateTime(2027, 1, 1, 12, 0, 0));  // a Friday
  CustomCalendar::AddDays(1);
  EXPECT_EQ(CustomCalendar::deltaDay(), 1);
  EXPECT_TRUE(CustomCalendar::IsWeekend());
  EXPECT_FALSE(SpecialEvent::IsWeekendSale());
  EXPECT_TRUE(CustomCalendar::CompareDayOfWeek({foundation::DayOfWeek::Saturday}));
  CustomCalendar::ResetDay();
  EXPECT_FALSE(CustomCalendar::IsWeekend());
  SetNow(DateTime(2027, 1, 3, 12, 0, 0));  // Sunday
  CustomCalendar::AddDays(-3);
  EXPECT_TRUE(SpecialEvent::IsWeekendSale());
  EXPECT_FALSE(CustomCalendar::IsWeekend());
}

TEST_F(GameCalendarTest, PassedTimesAndDayStampsFollowTheGameClock) {
  SetNow(DateTime(2027, 3, 5, 22, 0, 0));
  EXPECT_TRUE(CustomCalendar::IsPassed("missing", 0, 0));
  EXPECT_FALSE(CustomCalendar::IsPassed("missing", 1, 0));
  DateTimeCustomExtension::SetDateTime("closed", DateTime(2027, 3, 5, 20, 30, 0));
  EXPECT_TRUE(CustomCalendar::IsPassed("closed", 1, 30));
  EXPECT_FALSE(CustomCalendar::IsPassed("closed", 1, 31));

  CustomCalendar::Record("BEGINNERS");
  EXPECT_FALSE(CustomCalendar::CheckRecord("BEGINNERS")) << "the same day";
  SetNow(DateTime(2027, 3, 5, 23, 59, 59));
  CustomCalendar::Record("BEGINNERS");
  EXPECT_FALSE(CustomCalendar::CheckRecord("BEGINNERS"));
  SetNow(DateTime(2027, 3, 6, 0, 0, 1));
  EXPECT_TRUE(CustomCalendar::CheckRecord("BEGINNERS")) << "after midnight";
  CustomCalendar::Record("BEGINNERS");
  SetNow(DateTime(2027, 4, 5, 12, 0, 0));
  EXPECT_FALSE(CustomCalendar::CheckRecord("BEGINNERS")) << "the first day is kept: the 5th again next month";
  CustomCalendar::DoneRecord("BEGINNERS");
  EXPECT_FALSE(CustomCalendar::CheckRecord("BEGINNERS"));
  EXPECT_FALSE(CustomCalendar::CheckRecord("WEEKEND")) << "never stamped";
}

TEST_F(GameCalendarTest, TheOfferWindowsOpenByDateLevelAndPurchase) {
  Levels(5);
  SetNow(DateTime(2018, 2, 10, 9, 0, 0));
  EXPECT_TRUE(SpecialEvent::IsActiveValentineBackground());
  EXPECT_FALSE(SpecialEvent::IsActiveValentinePack()) << "level 36 still locked";
  EXPECT_TRUE(SpecialEvent::isVaildShowPopup());

  // The starter pack's two days start at the first question, level 11 open or not.
  SetNow(DateTime(2027, 6, 1, 8, 0, 0));
  EXPECT_FALSE(SpecialEvent::IsActiveStarterPack());
  EXPECT_EQ(std::get<std::string>(prefs->committed.at("STARTERPACK_TIME")), "06/01/2027 08:00:00");
  Levels(36);
  EXPECT_TRUE(SpecialEvent::IsActiveValentinePack() == false) << "outside the valentine window";
  SetNow(DateTime(2027, 6, 3, 7, 59, 0));
  EXPECT_TRUE(SpecialEvent::IsActiveStarterPack());
  engine::Prefs::SetString("STARTERPACK_PURCHASED", "TRUE");
  EXPECT_FALSE(SpecialEvent::IsActiveStarterPack());
  engine::Prefs::SetString("STARTERPACK_PURCHASED", "FALSE");
  SetNow(DateTime(2027, 6, 3, 8, 0, 0));
  EXPECT_FALSE(SpecialEvent::IsActiveStarterPack()) << "two days later";

  SetNow(DateTime(2018, 2, 23, 23, 59, 59));
  EXPECT_TRUE(SpecialEvent::IsActiveValentinePack());
  SetNow(DateTime(2018, 2, 24, 0, 0, 0));
  EXPECT_FALSE(SpecialEvent::IsActiveValentineBackground());
}

}  // namespace
}  // namespace game
