#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "src/platform/notifications/Alarm.h"
#include "src/platform/tests/PlatformFixture.h"

namespace platformtest {
namespace {

using foundation::DateTime;
using platform::Alarm;
using sdk::notifications::LocalNotification;
using ::testing::ElementsAre;

class AlarmTest : public PlatformTest {
 protected:
  AlarmTest() { t.app().Service<engine::PrefsService>().SetStore(store); }
  static std::vector<int> Scheduled() {
    std::vector<int> out;
    for (auto& [index, note] : LocalNotification::instance().Scheduled()) out.push_back(index);
    return out;
  }
  void Register(const std::string& key, double hours = 24) { Alarm::Register(key, "Title", "Come back", hours, false, false, "", ""); }
  std::shared_ptr<engine::MemoryPrefsStore> store = std::make_shared<engine::MemoryPrefsStore>();
};

TEST_F(AlarmTest, ANewRegistrationTakesTheFirstFreeIndex) {
  struct Case {
    std::vector<int> existing;
    int next;
  };
  const Case cases[] = {{{0, 1, 3}, 2}, {{0, 1, 2}, 3}, {{}, 0}, {{3, 1}, 0}};
  for (const auto& c : cases) {
    engine::test::TestApp app;
    std::vector<Alarm::Entry> entries;
    for (int i : c.existing) entries.push_back({"TL_ALARM_k" + std::to_string(i), i, "t", "m"});
    engine::Prefs::SetString("Alarm", Alarm::ToJson(entries));
    Alarm::Register("new", "Title", "Come back", 1.0, false, false, "", "");
    EXPECT_EQ(engine::Prefs::GetInt("TL_ALARM_new", -1), c.next);
    EXPECT_EQ(Alarm::AlarmCount(), static_cast<int>(c.existing.size()) + 1);
  }
}

TEST_F(AlarmTest, RegisteringAKeyAgainCancelsTheFirstAndStoresTheNewIndex) {
  Register("daily");
  Register("comeback");
  Register("daily", 48);
  EXPECT_EQ(engine::Prefs::GetInt("TL_ALARM_daily", -1), 0) << "the freed index is taken again";
  EXPECT_THAT(Scheduled(), ElementsAre(0, 1));
  EXPECT_EQ(LocalNotification::instance().Scheduled().at(0).fireTime, "01/02/2027 00:00:00");
  EXPECT_THAT(LocalNotification::instance().Calls(),
              ElementsAre("registNotification 0", "registNotification 1", "unregistNotification 0", "registNotification 0"));
  EXPECT_EQ(std::get<std::string>(store->committed.at("Alarm")),
            R"([{"key":"TL_ALARM_comeback","index":1,"title":"Title","msg":"Come back"},)"
            R"({"key":"TL_ALARM_daily","index":0,"title":"Title","msg":"Come back"}])");
}

TEST_F(AlarmTest, EntriesSurviveARestartAndCancelAllClearsEverything) {
  Register("daily");
  Register("comeback");
  engine::test::TestApp next;
  next.app().Service<engine::PrefsService>().SetStore(store);
  EXPECT_EQ(Alarm::AlarmCount(), 2);
  Alarm::AllUnregister();
  EXPECT_TRUE(Scheduled().empty());
  EXPECT_EQ(engine::Prefs::GetString("Alarm", ""), "[]");
  EXPECT_FALSE(engine::Prefs::HasKey("TL_ALARM_daily"));
  EXPECT_FALSE(engine::Prefs::HasKey("TL_ALARM_comeback"));
}

TEST_F(AlarmTest, APastTimeDoesNothingAndAFailedPluginCallKeepsTheEntry) {
  Alarm::Register("old", "Title", "Come back", DateTime::Now().AddHours(-1), false, false, "", "");
  EXPECT_EQ(Alarm::AlarmCount(), 0);
  EXPECT_TRUE(LocalNotification::instance().Calls().empty());
  Alarm::Register("soon", "Title", "Come back", DateTime::Now().AddHours(2), true, false, "pic", "bg");
  EXPECT_THAT(Scheduled(), ElementsAre(0));
  EXPECT_TRUE(LocalNotification::instance().Scheduled().at(0).soundOn);
  LocalNotification::instance().ScriptNext("registNotification", false);
  Register("refused");
  EXPECT_EQ(Alarm::AlarmCount(), 2);
  EXPECT_TRUE(t.log().Contains("AlarmRegister : Fail"));
}

TEST_F(AlarmTest, AStoredListThatIsNotAListIsLoggedAndLeftUntilTheNextWrite) {
  engine::Prefs::SetString("Alarm", "{broken");
  EXPECT_EQ(Alarm::AlarmCount(), 0);
  EXPECT_TRUE(t.log().Contains("Alarm: the stored list is not a JSON list"));
  EXPECT_EQ(engine::Prefs::GetString("Alarm", ""), "{broken");
  Register("daily");
  EXPECT_EQ(engine::Prefs::GetInt("TL_ALARM_daily", -1), 0);
  EXPECT_EQ(engine::Prefs::GetString("Alarm", ""), R"([{"key":"TL_ALARM_daily","index":0,"title":"Title","msg":"Come back"}])");
}

}  // namespace
}  // namespace platformtest
