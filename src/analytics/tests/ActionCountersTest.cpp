// The game's nineteen counters, the money and play-time counters, the first-day
// conversion value, and a restart after the process was killed.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "src/analytics/actionevent/ActionEventCatalog.h"
#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/analytics/actionevent/FirstDayPlayTimeEvent.h"
#include "src/analytics/actionevent/PlayTimeEvent.h"
#include "src/analytics/actionevent/PriceEvents.h"
#include "src/analytics/actionevent/Skan.h"
#include "src/analytics/tests/AnalyticsFixture.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/platform/Profile.h"

namespace analyticstest {
namespace {

namespace fs = std::filesystem;
using analytics::ActionEventManager;
using analytics::ActionEventType;
using analytics::CallResponsibility;
using analytics::FirstDayPlayTimeEvent;
using foundation::DateTime;

std::vector<int> Range(int from, int step, int to) {
  std::vector<int> out;
  for (int v = from; v <= to; v += step) out.push_back(v);
  return out;
}

class ActionCountersTest : public AnalyticsTest {
 protected:
  ActionCountersTest() {
    sender = AddSender(analytics::FIREBASE);  // in both masks, 5 and 13
    platform::Profile::SetInstallTime(DateTime::UtcNow());
  }
  void RegisterAll(bool start = true) {
    analytics::ActionEventCatalog::RegisterAll();
    if (start) ActionEventManager::BeforeSceneLoad();
  }
  // "name/mask=v1" of what was sent since the last call, leaving out the loops' own
  // play-time events unless asked for.
  std::vector<std::string> Sent(bool withPlayTime = false) {
    std::vector<std::string> out;
    auto all = analytics::AnalyticsHelper::Recorded();
    for (size_t i = seen; i < all.size(); ++i) {
      const auto& e = all[i];
      if (!withPlayTime && (e.name.starts_with("AEO_PTIME") || e.name.starts_with("AEO_SKAN"))) continue;
      out.push_back(e.name + "/" + std::to_string(e.mask) + "=" + (e.values.empty() ? "" : e.values[0]));
    }
    seen = all.size();
    return out;
  }
  std::shared_ptr<RecordingSender> sender;
  size_t seen = 0;
};

TEST_F(ActionCountersTest, TheNineteenCountersInTheirOrder) {
  RegisterAll(false);
  using T = ActionEventType;
  const CallResponsibility P = CallResponsibility::PLATFORM, S = CallResponsibility::STUDIO;
  struct Row {
    const char* key;
    ActionEventType type;
    CallResponsibility who;
    bool interp, fit, postfix, onChange;
    std::vector<int> thresholds;
    bool timeLimited;
  } rows[] = {
      {"AEO_LEVEL_CV30", T::INST, P, false, false, false, false, {}, true},
      {"AEO_CONT_CV30", T::INST, P, false, false, false, false, {}, true},
      {"AEO_GETC_CV30", T::INST, P, false, false, false, false, {}, true},
      {"AEO_INADS_CV30", T::INST, P, false, false, false, false, {}, true},
      {"AEO_PTIME_CV30", T::INST, P, false, false, false, false, {}, true},
      {"AEO_PURCHASE_CV30", T::INST, P, false, false, false, false, {}, true},
      {"AEO_SESS_CV30", T::INST, P, false, false, false, false, {}, true},
      {"AEO_USEC_CV30", T::INST, P, false, false, false, false, {}, true},
      {"AEO_RVADS_CV30", T::INST, P, false, false, false, false, {}, true},
      {"AEO_SKAN", T::INST, P, true, false, true, false, Range(1, 1, 63), true},
      {"AEO_LEVEL", T::LT, S, true, false, true, true, Range(10, 10, 100), false},
      {"AEO_CONT", T::LT, S, true, false, true, true, Range(1, 1, 10), false},
      {"AEO_GETC", T::LT, P, true, true, true, true, {500}, false},
      {"AEO_INADS", T::LT, P, true, false, true, true, Range(1, 1, 10), false},
      {"AEO_PTIME", T::LT, P, true, false, true, true, Range(10, 10, 100), false},
      {"AEO_PURCHASE", T::LT, P, true, true, true, true, {99}, false},
      {"AEO_SESS", T::LT, P, true, false, true, true, Range(1, 1, 10), false},
      {"AEO_USEC", T::LT, P, true, true, true, true, {250}, false},
      {"AEO_RVADS", T::LT, P, true, false, true, true, Range(1, 1, 10), false},
  };
  auto all = ActionEventManager::AllActionEvents();
  ASSERT_EQ(all.size(), std::size(rows));
  for (size_t i = 0; i < all.size(); ++i) {
    const auto& e = *all[i];
    const Row& r = rows[i];
    SCOPED_TRACE(r.key);
    EXPECT_EQ(e.Key(), r.key);
    EXPECT_EQ(e.Type(), r.type);
    EXPECT_EQ(e.Responsibility(), r.who);
    EXPECT_EQ(e.UseInterpolation(), r.interp);
    EXPECT_EQ(e.UseFitToAllowedPostfix(), r.fit);
    EXPECT_EQ(e.UsePostfix(), r.postfix);
    EXPECT_EQ(e.UseSendWithOnChangeValue(), r.onChange);
    EXPECT_EQ(e.AllowedPostfixes(), r.thresholds);
    EXPECT_EQ(e.TimeLimit(), foundation::TimeSpan::FromDays(1));
    EXPECT_EQ(e.IsTimeout(), false);
    (void)r.timeLimited;
    EXPECT_EQ(e.AnalyticsType(), 13);
    EXPECT_EQ(e.AnalyticsTypeWithOnChange(), 5);
  }
  EXPECT_EQ(all[10]->Description().value_or(""), "- AEO_Events.CLEAR_LEVEL: Level clear 횟수");
  EXPECT_EQ(all[11]->Description().value_or(""), "- AEO_Events.CONTINUE : total continue 횟수");
  EXPECT_FALSE(all[12]->Description().has_value());
  EXPECT_EQ(all[17]->FirstPostfixValue(), 250);
  EXPECT_THROW(ActionEventManager::SetActionEvent(std::make_shared<analytics::PurchaseEvent>()), std::logic_error);
  EXPECT_EQ(ActionEventManager::CoinInventoryId(), "coin");
}

TEST_F(ActionCountersTest, PurchasesCountInHundredths) {
  RegisterAll();
  auto* purchase = ActionEventManager::GetActionEvent<analytics::PurchaseEvent>("AEO_PURCHASE");
  ASSERT_NE(purchase, nullptr);
  purchase->AddPrice(0.99f);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"AEO_PURCHASE_CV30/13=1", "AEO_PURCHASE/5=99", "AEO_PURCHASE_99/13=1"}));
  purchase->AddPrice(0.99f);
  EXPECT_EQ(Sent(), std::vector<std::string>{"AEO_PURCHASE/5=198"});
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("AEO_PURCHASE_TotalPrice", 0), 1.98f);
}

TEST_F(ActionCountersTest, CoinGainsJustShortOfFiveSendNoThreshold) {
  RegisterAll();
  auto* gain = ActionEventManager::GetActionEvent<analytics::GainCoinPriceEvent>("AEO_GETC");
  gain->AddPrice(2.5f);
  gain->AddPrice(2.499f);
  EXPECT_EQ(gain->Value(), 499);
  for (const auto& s : Sent()) EXPECT_EQ(s.find("AEO_GETC_500"), std::string::npos) << s;
  gain->AddPrice(0.01f);
  EXPECT_EQ(Sent().back(), "AEO_GETC_500/13=1");
  gain->AddPrice(0);
  EXPECT_TRUE(t.log().Contains("must_price_>_0f,_check_coin's_unit_price")) << "asserted, and still added";
}

TEST_F(ActionCountersTest, PlayTimeCountsWholeTensOfMinutes) {
  RegisterAll();
  auto* playTime = ActionEventManager::GetActionEvent("AEO_PTIME");
  t.Step(599);
  t.RunFrames(1);
  EXPECT_EQ(playTime->Value(), 0) << "9 minutes 59 seconds";
  Sent(true);
  t.Step(1);
  t.RunFrames(1);
  EXPECT_EQ(playTime->Value(), 10);
  auto sent = Sent(true);
  EXPECT_NE(std::find(sent.begin(), sent.end(), "AEO_PTIME_10/13=1"), sent.end());
  t.Step(900);
  t.RunFrames(1);
  EXPECT_EQ(playTime->Value(), 20) << "25 minutes";
}

TEST_F(ActionCountersTest, AQuitKeepsThePlaySecondsOfASessionWithoutAPause) {
  RegisterAll();
  t.Step(120);
  t.app().SetPaused(true);
  EXPECT_NEAR(engine::Prefs::GetFloat("AEO_PTIME_Accumultated", 0), 120, 0.5);
  EXPECT_NEAR(engine::Prefs::GetFloat("24SessionTime", 0), 120, 0.5);
  t.app().SetPaused(false);
  t.Step(60);
  t.app().Quit();
  EXPECT_NEAR(engine::Prefs::GetFloat("AEO_PTIME_Accumultated", 0), 180, 0.5);
  EXPECT_NEAR(engine::Prefs::GetFloat("24SessionTime", 0), 180, 0.5);
  // Quitting while paused stores nothing twice.
  engine::test::TestApp next;
  next.app().Service<engine::TaskService>();
  platform::ApplicationEventHelper::Initialize();
  engine::Prefs::SetFloat("AEO_PTIME_Accumultated", 30);
  analytics::ActionEventCatalog::RegisterAll();
  ActionEventManager::BeforeSceneLoad();
  next.Step(10);
  next.app().SetPaused(true);
  next.app().Quit();
  EXPECT_NEAR(engine::Prefs::GetFloat("AEO_PTIME_Accumultated", 0), 40, 0.5);
}

TEST(ConversionValue, FromPlayMinutes) {
  struct Case {
    int minutes;
    int value;
  } cases[] = {{0, 0},   {5, 5},    {10, 10},  {11, 11},  {15, 14},   {20, 17},  {30, 21},
               {60, 28}, {100, 34}, {300, 45}, {600, 53}, {1000, 58}, {1440, 62}};
  for (const auto& c : cases) EXPECT_EQ(FirstDayPlayTimeEvent::GetPlayConversionValue(c.minutes * 60.0f), c.value) << c.minutes;
  EXPECT_EQ(FirstDayPlayTimeEvent::GetPlayConversionValue(659), 10) << "10 minutes 59 seconds";
}

TEST_F(ActionCountersTest, TheFirstDayValueSendsEveryStepItPassed) {
  RegisterAll(false);
  engine::Prefs::SetInt("AEO_SKAN_Value", 5);
  engine::Prefs::SetInt("AEO_SKAN_SentIndex", 4);
  engine::Prefs::SetInt("AEO_SKAN_SendValue", 5);
  engine::Prefs::SetFloat("24SessionTime", 11 * 60);
  auto* skan = ActionEventManager::GetActionEvent<FirstDayPlayTimeEvent>("AEO_SKAN");
  EXPECT_TRUE(skan->CheckPlayTime());
  EXPECT_EQ(Sent(true), (std::vector<std::string>{"AEO_SKAN_6/13=1", "AEO_SKAN_7/13=1", "AEO_SKAN_8/13=1", "AEO_SKAN_9/13=1",
                                                  "AEO_SKAN_10/13=1", "AEO_SKAN_11/13=1"}));
  EXPECT_TRUE(skan->CheckPlayTime());
  EXPECT_TRUE(Sent(true).empty());
}

TEST_F(ActionCountersTest, TheFirstDayLoopEnds) {
  struct Case {
    const char* name;
    double secondsAfterInstall;
    int stored;
  } cases[] = {{"24 hours and a second after the install", 24 * 3600 + 1, 5}, {"63 already sent", 3600, 63}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TestApp app;
    app.app().Service<engine::TaskService>();
    seen = 0;
    platform::Profile::SetInstallTime(DateTime::UtcNow());
    engine::Prefs::SetInt("AEO_SKAN_Value", c.stored);
    engine::Prefs::SetFloat("24SessionTime", 1440 * 60);
    app.clock().Advance(c.secondsAfterInstall);
    auto skan = std::make_shared<FirstDayPlayTimeEvent>();
    EXPECT_FALSE(skan->CheckPlayTime());
    EXPECT_TRUE(Sent(true).empty());
  }
}

TEST_F(ActionCountersTest, TheStandaloneConversionValueSendsFromItsOwnStoredNext) {
  engine::Prefs::SetFloat("24SessionTime", 2 * 60);
  auto skan = analytics::Skan::Begin();
  EXPECT_EQ(Sent(true), (std::vector<std::string>{"AEO_SKAN_0/13=1", "AEO_SKAN_1/13=1", "AEO_SKAN_2/13=1"}));
  EXPECT_EQ(engine::Prefs::GetInt("ConversionValue", 0), 3);
}

// A process killed right after a threshold went out starts again where its stored
// settings stand and does not send that threshold again.
TEST_F(ActionCountersTest, AKillRightAfterAThresholdSendsItOnlyOnce) {
  fs::path dir = fs::temp_directory_path() / ("ninefold-counters-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "settings.sqlite").string();
  const DateTime installed = DateTime::UtcNow();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::test::TestApp app;
    app.app().Service<engine::PrefsService>().SetStore(std::make_shared<engine::SqlitePrefsStore>(path));
    app.app().Service<engine::TaskService>();
    platform::ApplicationEventHelper::Initialize();
    platform::Profile::SetInstallTime(installed);
    struct KillAfterThreshold final : analytics::IAnalyticsSender {
      int AnalyticsType() const override { return analytics::FIREBASE; }
      std::string GetUserProperty(const std::string&) override { return {}; }
      void SetUserProperty(const std::string&, const std::string&) override {}
      EventParameters MakeParamsFromValues(const std::vector<EventValue>& v) override {
        return EventParameters::CreateDictFromValues(v);
      }
      void SendLog(const std::string& name, const EventParameters&) override {
        if (name == "AEO_LEVEL_10") raise(SIGKILL);
      }
    };
    analytics::AnalyticsHelper::AddSender(std::make_shared<KillAfterThreshold>());
    analytics::ActionEventCatalog::RegisterAll();
    ActionEventManager::BeforeSceneLoad();
    app.Step(300);
    app.app().SetPaused(true);  // 300 play seconds stored
    app.app().SetPaused(false);
    app.Step(100);  // lost with the process
    analytics::ActionEventManager::GetActionEvent<analytics::PurchaseEvent>("AEO_PURCHASE")->AddPrice(1.5f);
    for (int i = 0; i < 10; ++i) ActionEventManager::AddValue("AEO_LEVEL", 1);
    _exit(0);  // not reached: the tenth clear kills it
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

  engine::test::TestApp next;
  next.app().Service<engine::PrefsService>().SetStore(std::make_shared<engine::SqlitePrefsStore>(path));
  next.app().Service<engine::TaskService>();
  platform::ApplicationEventHelper::Initialize();
  platform::Profile::SetInstallTime(installed);
  auto again = std::make_shared<RecordingSender>(analytics::FIREBASE);
  analytics::AnalyticsHelper::AddSender(again);
  analytics::ActionEventCatalog::RegisterAll();
  ActionEventManager::BeforeSceneLoad();
  auto* level = ActionEventManager::GetActionEvent("AEO_LEVEL");
  EXPECT_EQ(level->Value(), 10);
  EXPECT_EQ(level->SentIndex(), 0);
  ActionEventManager::AddValue("AEO_LEVEL", 1);
  EXPECT_EQ(again->names(), (std::vector<std::string>{"AEO_LEVEL"})) << "the change, and no threshold again";
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("AEO_PURCHASE_TotalPrice", 0), 1.5f);
  EXPECT_EQ(ActionEventManager::GetActionEvent("AEO_PURCHASE")->Value(), 150);
  auto* playTime = ActionEventManager::GetActionEvent<analytics::PlayTimeEvent>("AEO_PTIME");
  EXPECT_NEAR(playTime->AccumulatedPlayTime(), 300, 0.5);
  EXPECT_NEAR(engine::Prefs::GetFloat("24SessionTime", 0), 300, 0.5);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace analyticstest
