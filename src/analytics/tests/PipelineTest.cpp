// The event pipeline: name clean-up, masks, the sender registry, isolation of a failing
// sender, the consent gate and the queue of events from other threads.
#include <thread>

#include "engine/prefs/Prefs.h"
#include "src/analytics/AnalyticsFirebaseSender.h"
#include "src/analytics/AnalyticsMockSender.h"
#include "src/analytics/IAnalyticsRequestableSender.h"
#include "src/analytics/tests/AnalyticsFixture.h"
#include "src/platform/AnalyticsServices.h"

namespace analyticstest {
namespace {

using analytics::AnalyticsHelper;
using analytics::AnalyticsManager;

class PipelineTest : public AnalyticsTest {};

TEST_F(PipelineTest, AnEventNameOutsideTheRuleIsSentCleanedWithAnAssertion) {
  auto firebase = AddSender(analytics::FIREBASE);
  EXPECT_TRUE(AnalyticsHelper::LogEvent("level-start!", analytics::FIREBASE, {}));
  EXPECT_EQ(firebase->names(), std::vector<std::string>{"level_start_"});
  EXPECT_TRUE(t.log().Contains("eventName_must_contain_only_alphanumeric_or_underscore,_eventName_:_level-start!"));
  // A parameter key is cleaned the same way; its entry moves to the end.
  AnalyticsHelper::LogEvent("e", analytics::FIREBASE,
                            EventParameters().Add("bad key", "1").Add("ok", "2").Add("null_kept", "3"));
  const StringDict& named = firebase->sent.back().second;
  ASSERT_EQ(named.size(), 3u);
  EXPECT_EQ(named[0].first, "ok");
  EXPECT_EQ(named[2], (std::pair<std::string, std::string>{"bad_key", "1"}));
  // ... and a cleaned key that meets an existing one fails the whole event.
  EXPECT_FALSE(AnalyticsHelper::LogEvent("e2", analytics::FIREBASE, EventParameters().Add("a b", "1").Add("a_b", "2")));
  EXPECT_EQ(firebase->sent.size(), 2u);
  EXPECT_FALSE(AnalyticsHelper::LogEvent("", {})) << "an event without a name";
}

TEST_F(PipelineTest, EachMaskReachesTheSendersWhoseChannelLiesInIt) {
  auto attribution = AddSender(analytics::APPSFLYER);
  auto firebase = AddSender(analytics::FIREBASE);
  auto eventLog = AddSender(analytics::SKIFF);
  struct Case {
    int mask;
    std::vector<std::string> reached;  // in registration order
  } cases[] = {
      {4, {"4:e"}},
      {7, {"4:e", "1:e"}},
      {13, {"8:e", "4:e", "1:e"}},
      {5, {"4:e", "1:e"}},
      {2, {}},  // no sender of that channel
      {15, {"8:e", "4:e", "1:e"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    journal.clear();
    EXPECT_TRUE(AnalyticsHelper::LogEvent("e", c.mask, {1}));
    EXPECT_EQ(journal, c.reached);
  }
  // A sender of no channel takes every mask.
  auto mock = std::make_shared<analytics::AnalyticsMockSender>();
  ASSERT_TRUE(AnalyticsHelper::AddSender(mock));
  mock->SetUserProperty("p", "q");
  AnalyticsHelper::LogEvent("to_the_mock", 2, {"x"});
  EXPECT_TRUE(t.log().Contains("AnalyticsMockSender.SendLog::eventName:to_the_mock"));
}

TEST_F(PipelineTest, TheRegistryKeepsOneSenderPerChannel) {
  auto first = AddSender(analytics::FIREBASE);
  auto second = std::make_shared<RecordingSender>(analytics::FIREBASE);
  EXPECT_FALSE(AnalyticsHelper::AddSender(second));
  EXPECT_EQ(AnalyticsHelper::SenderCount(), 1);
  AnalyticsHelper::LogEvent("e", {1});
  EXPECT_EQ(first->sent.size(), 1u);
  EXPECT_TRUE(second->sent.empty());
  // Removing goes by channel too.
  EXPECT_TRUE(AnalyticsHelper::RemoveSender(second));
  EXPECT_EQ(AnalyticsHelper::SenderCount(), 0);
  EXPECT_FALSE(AnalyticsHelper::RemoveSender(second));
}

TEST_F(PipelineTest, AFailingSenderIsAssertedAndTheOthersStillGetTheEvent) {
  auto attribution = AddSender(analytics::APPSFLYER);
  auto firebase = AddSender(analytics::FIREBASE);
  auto eventLog = AddSender(analytics::SKIFF);
  firebase->fail = true;
  EXPECT_TRUE(AnalyticsHelper::LogEvent("e", 13, {1}));
  EXPECT_EQ(journal, (std::vector<std::string>{"8:e", "1:e"}));
  EXPECT_TRUE(t.log().Contains("LogEvent::_sender.AnalyticsType_failed._sender_down"));
  // A positional value next to a named "v1" fails only the copies that name it again.
  journal.clear();
  firebase->fail = false;
  AnalyticsHelper::LogEvent("dup", 13, EventParameters().Add("v1", "named").SetValues({"positional"}));
  EXPECT_TRUE(journal.empty());
}

TEST_F(PipelineTest, WithoutTheTermsInTheConsentRegionNothingIsSentOrSet) {
  auto firebase = AddSender(analytics::FIREBASE);
  device->locale = "DE";
  EXPECT_FALSE(AnalyticsHelper::LogEvent("e", {1}));
  AnalyticsHelper::SetUserProperty("p", "1");
  EXPECT_TRUE(firebase->sent.empty());
  EXPECT_TRUE(firebase->properties.empty());
  EXPECT_TRUE(AnalyticsHelper::Recorded().empty());
  EXPECT_TRUE(t.log().Contains("EU/US users who don't consent can not use SetUserProperty"));

  // Another thread goes by the flag as the main thread last read it.
  bool fromWorker = true;
  std::thread([&] { fromWorker = AnalyticsHelper::LogEvent("w", {1}); }).join();
  EXPECT_FALSE(fromWorker);

  engine::Prefs::SetString("TOS_Agreed", "yes");
  EXPECT_TRUE(AnalyticsHelper::LogEvent("e", {1}));
  AnalyticsHelper::SetUserProperty("p", "1");
  EXPECT_EQ(firebase->sent.size(), 1u);
  EXPECT_EQ(firebase->properties.size(), 1u);
  std::thread([&] { fromWorker = AnalyticsHelper::LogEvent("w", {1}); }).join();
  EXPECT_TRUE(fromWorker);
}

TEST_F(PipelineTest, AWorkerThreadsEventWaitsForTheNextReturnFromAPause) {
  auto manager = AnalyticsHelper::analyticsManager();
  auto firebase = AddSender(analytics::FIREBASE);
  std::thread([] { AnalyticsHelper::LogEvent("from_worker", {7}); }).join();
  EXPECT_TRUE(firebase->sent.empty());
  EXPECT_EQ(AnalyticsManager::QueuedCount(), 1u);
  t.RunFrames(3);
  EXPECT_TRUE(firebase->sent.empty()) << "frames alone do not drain the queue";
  t.app().SetPaused(true);
  EXPECT_EQ(firebase->names(), std::vector<std::string>{"session"}) << "still waiting while paused";
  t.app().SetPaused(false);
  EXPECT_EQ(firebase->names(), (std::vector<std::string>{"session", "from_worker"}));
  EXPECT_EQ(Get(firebase->sent.back().second, "v1"), "7");
}

TEST_F(PipelineTest, AtQuitTheQueueIsDrainedBeforeTheSessionEvent) {
  auto manager = AnalyticsHelper::analyticsManager();
  auto firebase = AddSender(analytics::FIREBASE);
  std::thread([] { AnalyticsHelper::LogEvent("from_worker", {1}); }).join();
  t.app().Quit();
  EXPECT_EQ(firebase->names(), (std::vector<std::string>{"from_worker", "session"}));
  EXPECT_EQ(AnalyticsManager::QueuedCount(), 0u);
}

TEST_F(PipelineTest, QuittingWhilePausedDrainsButSendsNoSecondSession) {
  auto manager = AnalyticsHelper::analyticsManager();
  auto firebase = AddSender(analytics::FIREBASE);
  t.app().SetPaused(true);
  std::thread([] { AnalyticsHelper::LogEvent("late", {1}); }).join();
  t.app().Quit();
  EXPECT_EQ(firebase->names(), (std::vector<std::string>{"session", "late"}));
}

struct RequestableSender final : analytics::IAnalyticsSender, analytics::IAnalyticsRequestableSender {
  int AnalyticsType() const override { return analytics::SKIFF; }
  std::string GetUserProperty(const std::string&) override { return "from-event-log"; }
  void SetUserProperty(const std::string&, const std::string&) override {}
  EventParameters MakeParamsFromValues(const std::vector<EventValue>& v) override {
    return EventParameters::CreateDictFromValues(v);
  }
  void SendLog(const std::string&, const EventParameters&) override {}
  void SetInterval(int ms) override { interval = ms; }
  void SetRequestCountAtOnce(int n) override { count = n; }
  int interval = 0, count = 0;
};

TEST_F(PipelineTest, UserPropertiesAndRoundSettingsReachTheRightSenders) {
  auto firebase = AddSender(analytics::FIREBASE);
  auto eventLog = std::make_shared<RequestableSender>();
  ASSERT_TRUE(AnalyticsHelper::AddSender(eventLog));
  AnalyticsHelper::SetLogInterval(250);
  AnalyticsHelper::SetLogCountAtOnce(20);
  EXPECT_EQ(eventLog->interval, 250);
  EXPECT_EQ(eventLog->count, 20);

  AnalyticsHelper::SetUserProperty("bad-key", "v");
  EXPECT_EQ(firebase->properties, (StringDict{{"bad_key", "v"}}));
  EXPECT_EQ(AnalyticsHelper::GetUserProperty("k", analytics::SKIFF), "from-event-log");
  EXPECT_EQ(AnalyticsHelper::GetUserProperty("k", analytics::APPSFLYER), "");
  EXPECT_TRUE(t.log().Contains("AnalyticsManager.GetUserProperty::No sender - k, analyticsType : APPSFLYER"));
}

TEST_F(PipelineTest, ThePlatformsSeamAndTheRecordSeeWhatThePipelineTook) {
  AnalyticsHelper::BindPlatform();
  EXPECT_TRUE(platform::AnalyticsServices::LogEvent("devicetoken", {"abc", "def"}, 5));
  platform::AnalyticsServices::Unbind();
  auto events = AnalyticsHelper::Recorded();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].mask, 5);
  EXPECT_EQ(events[0].values, (std::vector<std::string>{"abc", "def"}));
}

}  // namespace
}  // namespace analyticstest
