// The counter framework: thresholds, the order of what one change sends, the CV30
// twin's boundary and time limit, the remote configuration and the daily timer.
#include <chrono>

#include "engine/prefs/Prefs.h"
#include "src/analytics/actionevent/ActionEventCV30Base.h"
#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/analytics/actionevent/FirebaseActionEventConfigHelper.h"
#include "src/analytics/actionevent/LifetimeActionEvent.h"
#include "src/analytics/actionevent/PeriodicTimer.h"
#include "src/analytics/tests/AnalyticsFixture.h"
#include "src/foundation/core/SimpleJsonConverter.h"
#include "src/foundation/core/TabbedJsonSerializer.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/platform/Profile.h"

namespace analyticstest {
namespace {

using analytics::ActionEventManager;
using foundation::DateTime;
using sdk::remoteconfig::FetchAnswer;
using sdk::remoteconfig::RemoteConfigSdk;

struct Counter final : analytics::LifetimeActionEvent {
  Counter(std::string key, std::vector<int> postfixes, bool onChange = false, bool interpolate = true, bool fit = false)
      : LifetimeActionEvent(std::move(key), analytics::CallResponsibility::STUDIO, std::move(postfixes), fit),
        onChange(onChange),
        interpolate(interpolate) {}
  bool UseSendWithOnChangeValue() const override { return onChange; }
  bool UseInterpolation() const override { return interpolate; }
  bool onChange, interpolate;
};

struct Twin final : analytics::ActionEventCV30Base {
  explicit Twin(std::string watched) : watched(std::move(watched)) {}
  std::string Key() const override { return watched + "_CV30"; }
  std::string RelatedEventKey() const override { return watched; }
  std::string watched;
};

class ActionEventTest : public AnalyticsTest {
 protected:
  ActionEventTest() {
    foundation::SimpleJsonConverter::SetSerializer(std::make_shared<foundation::TabbedJsonSerializer>());
    sender = AddSender(analytics::FIREBASE);  // in both masks, 5 and 13
    platform::Profile::SetInstallTime(DateTime::UtcNow());
    // Its answers still reach the helper through the main-thread queue.
    RemoteConfigSdk::Shared().reports().SetDelivery(sdk::Delivery::Inline);
  }
  // "name/mask" of what was sent since the last call.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (auto& e : analytics::AnalyticsHelper::Recorded()) out.push_back(e.name + "/" + std::to_string(e.mask));
    std::vector<std::string> fresh(out.begin() + static_cast<std::ptrdiff_t>(seen), out.end());
    seen = out.size();
    return fresh;
  }
  std::shared_ptr<RecordingSender> sender;
  size_t seen = 0;
};

TEST_F(ActionEventTest, ThresholdsAreSentOnceEachAndInOrder) {
  auto counter = std::make_shared<Counter>("AEO_TEST", std::vector<int>{10, 20, 30});
  ActionEventManager::SetActionEvent(counter);
  counter->Value(5);
  struct Step {
    int value;
    std::vector<std::string> sent;
    int sentIndex, sendValue;
  } steps[] = {
      {25, {"AEO_TEST_10/13", "AEO_TEST_20/13"}, 1, 20},
      {29, {}, 1, 20},
      {30, {"AEO_TEST_30/13"}, 2, 30},
      {30, {}, 2, 30},  // equal: nothing
      {12, {}, 2, 30},  // lower: nothing
      {99, {}, 2, 30},  // past the last threshold
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.value);
    counter->SetValue(s.value);
    EXPECT_EQ(Sent(), s.sent);
    EXPECT_EQ(counter->SentIndex(), s.sentIndex);
    EXPECT_EQ(counter->SendValue(), s.sendValue);
  }
  EXPECT_EQ(counter->Value(), 99);
  EXPECT_EQ(sender->sent.front().second, (StringDict{{"v1", "1"}}));
}

TEST_F(ActionEventTest, FittingSendsTheLargestThresholdAndExactSendsOnlyAMatch) {
  auto fit = std::make_shared<Counter>("AEO_FIT", std::vector<int>{10, 20, 30}, false, false, true);
  auto exact = std::make_shared<Counter>("AEO_EXACT", std::vector<int>{10, 20}, false, false, false);
  ActionEventManager::SetActionEvent(fit);
  ActionEventManager::SetActionEvent(exact);
  fit->SetValue(25);
  EXPECT_EQ(Sent(), std::vector<std::string>{"AEO_FIT_20/13"});
  exact->SetValue(15);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  exact->SetValue(20);
  EXPECT_EQ(Sent(), std::vector<std::string>{"AEO_EXACT_20/13"});
}

TEST_F(ActionEventTest, OneChangeSendsTheTwinThenTheChangeThenTheThresholds) {
  auto watched = std::make_shared<Counter>("AEO_W", std::vector<int>{10, 20}, true);
  auto twin = std::make_shared<Twin>("AEO_W");
  ActionEventManager::SetActionEvent(twin);
  ActionEventManager::SetActionEvent(watched);
  ActionEventManager::BeforeSceneLoad();
  ActionEventManager::AddValue("AEO_W", 12);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"AEO_W_CV30/13", "AEO_W/5", "AEO_W_10/13"}));
  EXPECT_EQ(Get(sender->sent[1].second, "v1"), "12") << "the change carries the new value";
  ActionEventManager::AddValue("AEO_W", 10);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"AEO_W/5", "AEO_W_20/13"})) << "the twin sends once";
  ActionEventManager::AddValue("AEO_W", 1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"AEO_W/5"})) << "changes go on after the last threshold";
  ActionEventManager::AddValue("AEO_NOPE", 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  EXPECT_TRUE(t.log().Contains("not contains ActionEvent Key : AEO_NOPE"));
}

TEST_F(ActionEventTest, ATwinSendsOnlyWithinADayOfTheInstall) {
  struct Case {
    const char* name;
    double hoursAfterInstall;  // when the watched counter reaches its boundary
    bool hookedAtStart;
    std::vector<std::string> sent;
  } cases[] = {
      {"within the day", 23.9, true, {"AEO_W_CV30/13", "AEO_W_10/13"}},
      {"the day ran out while playing", 24.1, true, {"AEO_W_10/13"}},
      {"started after the day", 30, false, {"AEO_W_10/13"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TestApp app;
    app.app().Service<engine::TaskService>();
    seen = 0;
    const DateTime installed = DateTime::UtcNow();
    platform::Profile::SetInstallTime(installed);
    if (!c.hookedAtStart) app.clock().Advance(c.hoursAfterInstall * 3600);
    auto watched = std::make_shared<Counter>("AEO_W", std::vector<int>{10});
    ActionEventManager::SetActionEvent(std::make_shared<Twin>("AEO_W"));
    ActionEventManager::SetActionEvent(watched);
    ActionEventManager::BeforeSceneLoad();
    if (c.hookedAtStart) app.clock().Advance(c.hoursAfterInstall * 3600);
    watched->SetValue(10);
    EXPECT_EQ(Sent(), c.sent);
  }
}

TEST_F(ActionEventTest, TheRemoteConfigurationSetsATwinsBoundary) {
  auto watched = std::make_shared<Counter>("AEO_LEVEL", std::vector<int>{10, 20});
  auto twin = std::make_shared<Twin>("AEO_LEVEL");
  ActionEventManager::SetActionEvent(twin);
  ActionEventManager::SetActionEvent(watched);
  EXPECT_EQ(twin->BoundaryForSend(), 10) << "without configuration: the first threshold";

  RemoteConfigSdk::Shared().fetchAnswers().Push(
      FetchAnswer::Success({{"ActionEventConfigDataSet", R"([{"key":"AEO_LEVEL_CV30","cv30BoundaryValue":20}])"}}));
  ActionEventManager::SetActionEventConfigHelper(std::make_shared<analytics::FirebaseActionEventConfigHelper>());
  EXPECT_EQ(RemoteConfigSdk::Shared().calls().Count("SetDefaultsAsync"), 0u) << "waits for the SDK's check";
  StartFirebase();
  ASSERT_TRUE(t.RunUntil([&] { return twin->Config().has_value(); }, 2));
  EXPECT_EQ(twin->BoundaryForSend(), 20);
  EXPECT_EQ(RemoteConfigSdk::Shared().defaults().at("ActionEventConfigDataSet"), "[]");
  EXPECT_EQ(RemoteConfigSdk::Shared().calls().Last("FetchAsync")->args, std::vector<std::string>{"0.000000"});
  EXPECT_EQ(engine::Prefs::GetString("ActionEventConfigDataSet", ""),
            R"([{"key":"AEO_LEVEL_CV30","cv30BoundaryValue":20}])");
  ActionEventManager::BeforeSceneLoad();
  watched->SetValue(15);
  EXPECT_EQ(Sent().back(), "AEO_LEVEL_10/13") << "15 is below the configured 20: no twin event";
}

TEST_F(ActionEventTest, AFailedFetchFallsBackToTheStoredCopyAndBadTextAssignsNothing) {
  auto twin = std::make_shared<Twin>("AEO_LEVEL");
  ActionEventManager::SetActionEvent(twin);
  ActionEventManager::SetActionEvent(std::make_shared<Counter>("AEO_LEVEL", std::vector<int>{10}));
  StartFirebase();
  struct Case {
    const char* name;
    FetchAnswer answer;
    std::optional<std::string> stored;
    std::optional<int> boundary;  // none: no row assigned
    const char* logged;
  } cases[] = {
      {"failure with a stored copy", FetchAnswer::Failure(), R"([{"key":"AEO_LEVEL_CV30","cv30BoundaryValue":7}])", 7,
       "Fetch failed for unknown reason"},
      {"throttled, nothing stored", FetchAnswer::Throttled(std::chrono::seconds(60)), std::nullopt, std::nullopt,
       "Fetch throttled until"},
      {"success with unreadable text", FetchAnswer::Success({{"ActionEventConfigDataSet", "{not json"}}), std::nullopt,
       std::nullopt, "fail deserialize config : "},
      {"the default", FetchAnswer::Success({{"ActionEventConfigDataSet", "[]"}}), std::nullopt, std::nullopt,
       "Remote data loaded : []"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    twin->SetConfig(std::nullopt);
    engine::Prefs::DeleteKey("ActionEventConfigDataSet");
    if (c.stored) engine::Prefs::SetString("ActionEventConfigDataSet", *c.stored);
    RemoteConfigSdk::Shared().fetchAnswers().Push(c.answer);
    SvcPlatform::Diagnostics::Debugger::SetEnableLocalLog(true);
    t.log().Clear();
    auto helper = std::make_shared<analytics::FirebaseActionEventConfigHelper>();
    bool announced = false;
    helper->AddOnFetchComplete([&](analytics::ActionEventConfigHelper& h) {
      announced = true;
      ActionEventManager::OnReadyActionEventConfig(h);
    });
    helper->Init();
    ASSERT_TRUE(t.RunUntil([&] { return announced; }, 2));
    EXPECT_EQ(twin->Config() ? std::optional<int>(twin->Config()->cv30BoundaryValue) : std::nullopt, c.boundary);
    EXPECT_TRUE(t.log().Contains(c.logged));
  }
  // A pending status announces nothing.
  RemoteConfigSdk::Shared().fetchAnswers().Push(FetchAnswer::Pending());
  auto helper = std::make_shared<analytics::FirebaseActionEventConfigHelper>();
  bool announced = false;
  helper->AddOnFetchComplete([&](analytics::ActionEventConfigHelper&) { announced = true; });
  helper->Init();
  t.RunFrames(5);
  EXPECT_FALSE(announced);
  EXPECT_TRUE(t.log().Contains("Latest Fetch call still pending."));
}

TEST_F(ActionEventTest, ADailyPeriodCountsFromTheInstallDaysMidnight) {
  // Installed at 23:00 local time (the clock runs at UTC + 2).
  t.clock().SetLocalOffsetSeconds(2 * 3600);
  const DateTime installLocal(2027, 3, 10, 23, 0, 0, foundation::DateTimeKind::Local);
  t.clock().SetUtcNow(installLocal.ToUniversalTime().ToTimePoint());
  platform::Profile::SetInstallTime(DateTime::UtcNow());
  int fired = 0;
  analytics::PeriodicTimer::Add(foundation::TimeSpan::FromDays(1), [&] { ++fired; });
  EXPECT_EQ(analytics::PeriodicTimer::PeriodToKey(foundation::TimeSpan::FromDays(1)), "PC_1_0_0");
  auto* condition = analytics::PeriodicTimer::Condition("PC_1_0_0");
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(condition->From(), DateTime(2027, 3, 10));

  auto at = [&](int day, int h, int m, int s) {
    t.clock().SetUtcNow(DateTime(2027, 3, day, h, m, s, foundation::DateTimeKind::Local).ToUniversalTime().ToTimePoint());
    analytics::PeriodicTimer::Check();
  };
  at(10, 23, 59, 59);
  at(11, 0, 0, 0);
  EXPECT_EQ(fired, 0) << "exactly one period after its start is not past it";
  at(11, 0, 0, 1);
  EXPECT_EQ(fired, 1) << "the first check after the midnight that ends the install day";
  EXPECT_EQ(engine::Prefs::GetString("PC_1_0_0_From", ""), "2027-03-11 00:00:00");
  at(11, 23, 0, 0);
  EXPECT_EQ(fired, 1);
  at(12, 0, 0, 1);
  EXPECT_EQ(fired, 2);

  engine::Prefs::SetString("PC_1_0_0_From", "yesterday");
  EXPECT_EQ(condition->From(), DateTime(2027, 3, 10)) << "an unreadable start counts as none";
}

}  // namespace
}  // namespace analyticstest
