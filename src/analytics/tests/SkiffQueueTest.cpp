// The event-log queue against the loopback service: when records leave, how often a
// failing one is tried, how many are in flight, what expires, and what an exit cut off.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "src/analytics/skiff/RillmarkDataBuilder.h"
#include "src/analytics/skiff/RillmarkDispatcher.h"
#include "src/analytics/tests/SkiffFixture.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/platform/Guid.h"

namespace analyticstest {
namespace {

using analytics::AnalyticsSkiffSender;
using analytics::LogSchema;
using analytics::LogState;
using foundation::DateTime;
using foundation::TimeSpan;

constexpr const char* kCollection = AnalyticsSkiffSender::DatabaseCollectionName;

class SkiffQueueTest : public SkiffTest {
 protected:
  // A record as the sender would have made it at `made`.
  LogSchema Stored(SkiffRun& run, const std::string& name, const DateTime& made, LogState state = LogState::PENDING,
                   int tries = 0) {
    LogSchema log;
    log.LogSchemaId = platform::Guid::NewText();
    log.TimeStamp = made;
    log.EventName = name;
    log.Log = run.sender->dataBuilder().CreateSkiffLogData(name, made, log.LogSchemaId, {});
    log.State = state;
    log.TryCount = tries;
    EXPECT_TRUE(run.db().Insert(kCollection, log));
    return log;
  }
  static DateTime ReadLogDate(const std::string& text) {
    // "yyyy-MM-dd HH:mm:ss GMT"
    return DateTime(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2)),
                    std::stoi(text.substr(11, 2)), std::stoi(text.substr(14, 2)), std::stoi(text.substr(17, 2)),
                    foundation::DateTimeKind::Utc);
  }
};

TEST_F(SkiffQueueTest, ARecordLoggedOfflineLeavesOnceOnlineAndTheClockIsValidStampedWithTheServerTime) {
  auto run = Start(false);
  run->Offline(true);
  const DateTime made = DateTime::UtcNow();
  run->sender->DispatchLog("while_offline", {{"note", "a&b=c d \xed\x95\x9c"}});
  EXPECT_EQ(run->sender->dispatcher(), nullptr);
  run->app->RunFor(30);

  run->Offline(false);
  run->sender->DispatchLog("back_online", {});
  ASSERT_NE(run->sender->dispatcher(), nullptr);
  // No trusted clock yet: nothing leaves.
  run->app->RunFor(3);
  EXPECT_EQ(eventlog.Count(), 0);
  ServerTime::Instance();
  ASSERT_TRUE(run->StepUntil([&] { return eventlog.Count() >= 2; }));

  const double offset = (ServerTime::Instance().GetServerTime(true) - DateTime::UtcNow()).TotalSeconds();
  EXPECT_NEAR(offset, 3600 - 33, 2.0) << "the peer's clock is an hour ahead, read some seconds after the record";
  auto records = eventlog.Records();
  auto offline = std::find_if(records.begin(), records.end(), [](auto& r) { return r.event == "while_offline"; });
  ASSERT_NE(offline, records.end());
  EXPECT_NEAR((ReadLogDate(offline->Field("logdate")) - made).TotalSeconds(), offset, 1.0);
  EXPECT_EQ(offline->Field("note"), "a&b=c d \xed\x95\x9c") << "the value arrives whole";
  EXPECT_EQ(offline->Field("it"), platform::Profile::UnescapeFormValue(platform::Profile::InstallTimeStr()));
  ASSERT_TRUE(run->StepUntil([&] { return run->Queued() == 0; }));
}

TEST_F(SkiffQueueTest, OnlyARefusalSpendsATryAndTheSixthDeletesTheRecord) {
  struct Case {
    const char* what;
    std::function<void()> arm;
    bool deleted;  // after six sends each
  } cases[] = {
      {"a refusal (404)", [&] { eventlog.SetAnswerStatus(404); }, true},
      {"a server error (500)", [&] { eventlog.SetAnswerStatus(500); }, false},
      {"a dropped connection", [&] { eventlog.DropNext(1000000); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    eventlog.Clear();
    auto run = Start();
    ASSERT_TRUE(run->StepUntil([&] { return run->ClockValid(); }));
    c.arm();
    for (const char* name : {"a", "b", "c"}) run->sender->DispatchLog(name, {});
    ASSERT_TRUE(run->StepUntil([&] { return run->Queued() == 0 || eventlog.Count() >= 21; }, 1.0, 30));
    if (c.deleted) {
      run->app->RunFor(5);
      const auto arrived = Arrived();
      EXPECT_EQ(arrived.size(), 18u);
      for (const auto& id : arrived) EXPECT_EQ(arrived.count(id), 6u) << id;
    } else {
      EXPECT_EQ(run->Queued(), 3) << "nothing said about the records, nothing deleted";
      for (const auto& log : run->db().All(kCollection)) EXPECT_EQ(log.TryCount, 0);
    }
    eventlog.SetAnswerStatus(200);
    eventlog.DropNext(0);
    ASSERT_TRUE(run->StepUntil([&] { return run->Queued() == 0; }, 1.0, 30));
    EXPECT_EQ(eventlog.Kept().size(), c.deleted ? 0u : 3u);
  }
}

TEST_F(SkiffQueueTest, RoundsAfterAFailureComeLaterAndLaterUpToAMinuteAndASuccessResetsThem) {
  using analytics::RillmarkDispatcher;
  EXPECT_EQ(RillmarkDispatcher::RoundWait(1000, 0), 1000);
  EXPECT_EQ(RillmarkDispatcher::RoundWait(1000, 1), 2000);
  EXPECT_EQ(RillmarkDispatcher::RoundWait(1000, 5), 32000);
  EXPECT_EQ(RillmarkDispatcher::RoundWait(1000, 6), 60000);
  EXPECT_EQ(RillmarkDispatcher::RoundWait(1000, 1000), 60000);
  EXPECT_EQ(RillmarkDispatcher::RoundWait(0, 0), 0);
  EXPECT_EQ(RillmarkDispatcher::RoundWait(0, 3), 8000) << "an outage is not asked every frame";
  EXPECT_EQ(RillmarkDispatcher::RoundWait(90000, 3), 90000) << "never shorter than the interval";

  eventlog.SetAnswerStatus(500);
  auto run = Start();
  ASSERT_TRUE(run->StepUntil([&] { return run->ClockValid(); }));
  run->sender->DispatchLog("outage", {});
  std::vector<double> sendsAt;
  int64_t seen = 0;
  ASSERT_TRUE(run->StepUntil(
      [&] {
        for (; seen < eventlog.Count(); ++seen) sendsAt.push_back(run->app->app().time().time);
        return sendsAt.size() >= 9;
      },
      0.25, 30));
  for (size_t i = 1; i < sendsAt.size(); ++i) {
    const double expected = std::min(60.0, std::pow(2.0, static_cast<double>(i)));
    EXPECT_NEAR(sendsAt[i] - sendsAt[i - 1], expected, 0.6) << i;
  }
  eventlog.SetAnswerStatus(200);
  ASSERT_TRUE(run->StepUntil([&] { return run->Queued() == 0; }, 1.0, 30));
  EXPECT_EQ(run->sender->dispatcher()->FailedRounds(), 0);
}

TEST_F(SkiffQueueTest, AtMostTenRecordsAreInFlightAndRoundsComeASecondApart) {
  auto run = Start();
  ASSERT_TRUE(run->StepUntil([&] { return run->ClockValid(); }));
  run->Offline(true);
  for (int i = 0; i < 25; ++i) run->sender->DispatchLog("e" + std::to_string(i), {});
  run->Offline(false);
  run->sender->DispatchLog("e25", {});  // starts the dispatcher: 26 records
  // Each frame moves the game clock; then, with the game clock held, the frames run until
  // the round's sends have ended, so every arrival belongs to the game time of its round.
  std::map<double, int64_t> arrivalsAt;
  size_t mostInFlight = 0;
  int64_t seen = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (run->Queued() > 0 && std::chrono::steady_clock::now() < deadline) {
    run->app->Step(0.1);
    while (run->sender->dispatcher()->InFlightCount() > 0 && std::chrono::steady_clock::now() < deadline) {
      mostInFlight = std::max(mostInFlight, run->sender->dispatcher()->InFlightCount());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      run->app->Step(0);
    }
    if (eventlog.Count() > seen) arrivalsAt[run->app->app().time().time] = eventlog.Count() - seen;
    seen = eventlog.Count();
  }
  EXPECT_LE(mostInFlight, 10u);
  std::vector<int64_t> batches;
  std::vector<double> times;
  for (auto& [t, n] : arrivalsAt) {
    times.push_back(t);
    batches.push_back(n);
  }
  EXPECT_EQ(batches, (std::vector<int64_t>{10, 10, 6}));
  for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 1.0, 0.11);
}

TEST_F(SkiffQueueTest, AnAnswerThatIsNoTakeIsTriedAgain) {
  struct Case {
    const char* name;
    std::function<void()> arm, disarm;
  } cases[] = {
      {"an error status", [&] { eventlog.SetAnswerStatus(503); }, [&] { eventlog.SetAnswerStatus(200); }},
      // (The client may itself send a request again whose reused connection was dropped.)
      {"a dropped connection", [&] { eventlog.DropNext(1); }, [] {}},
      {"no answer within the time-out", [&] { eventlog.SetStallMs(3600); }, [&] { eventlog.SetStallMs(0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eventlog.Clear();
    auto run = Start();
    ASSERT_TRUE(run->StepUntil([&] { return run->ClockValid(); }));
    c.arm();
    run->sender->DispatchLog("retried", {});
    ASSERT_TRUE(run->StepUntil([&] { return eventlog.Count() == 1; }));
    c.disarm();
    ASSERT_TRUE(run->StepUntil([&] { return run->Queued() == 0; }, 0.05, 10));
    const auto records = eventlog.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].logGuid, records[1].logGuid);
    EXPECT_EQ(records[1].status, 200);
  }
}

TEST_F(SkiffQueueTest, RecordsOlderThanThreeDaysGoBeforeAnySend) {
  auto run = Start();
  ASSERT_TRUE(run->StepUntil([&] { return run->ClockValid(); }));
  run->Offline(true);
  const DateTime now = DateTime::UtcNow();
  const LogSchema old = Stored(*run, "three_days", now - TimeSpan::FromDays(3) - TimeSpan::FromSeconds(1));
  const LogSchema recent = Stored(*run, "almost_three", now - TimeSpan::FromDays(2) - TimeSpan::FromHours(23));
  run->Offline(false);
  run->sender->DispatchLog("trigger", {});
  ASSERT_TRUE(run->StepUntil([&] { return run->Queued() == 0; }));
  const auto arrived = Arrived();
  EXPECT_EQ(arrived.count(old.LogSchemaId), 0u);
  EXPECT_EQ(arrived.count(recent.LogSchemaId), 1u);
  EXPECT_EQ(arrived.size(), 2u);
  EXPECT_TRUE(run->app->log().Contains("AnalyticsSkiffSender.ClearExpiredData:: Deleted Log Count 1"));
}

TEST_F(SkiffQueueTest, QuittingAbortsTheSendsInFlightAndTheyArriveAfterTheNextStart) {
  std::set<std::string> queued;
  {
    auto run = Start();
    ASSERT_TRUE(run->StepUntil([&] { return run->ClockValid(); }));
    eventlog.SetStallMs(5000);
    for (const char* name : {"a", "b", "c"}) run->sender->DispatchLog(name, {});
    ASSERT_TRUE(run->StepUntil([&] { return eventlog.Count() == 3; }));
    for (auto& r : eventlog.Records()) queued.insert(r.logGuid);
    run->app->app().Quit();
    EXPECT_TRUE(run->app->log().Contains("AnalyticsSkiffSender Abort count: 3"));
  }
  eventlog.SetStallMs(0);
  auto next = Start();
  EXPECT_EQ(next->Queued(), 3);
  next->sender->DispatchLog("next_start", {});
  ASSERT_TRUE(next->StepUntil([&] { return next->Queued() == 0; }));
  const auto arrived = Arrived();
  for (const auto& id : queued) EXPECT_EQ(arrived.count(id), 2u) << "once cut off, once after the start";
  EXPECT_EQ(arrived.size(), 7u);
}

TEST_F(SkiffQueueTest, TheSessionRecordsImmediateSendIsItsSend) {
  struct Case {
    int status;
    size_t arrivals;
  } cases[] = {{200, 1}, {404, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    eventlog.Clear();
    eventlog.SetAnswerStatus(c.status);
    auto run = Start();
    ASSERT_TRUE(run->StepUntil([&] { return run->ClockValid(); }));
    run->sender->DispatchLog("other", {});  // the dispatcher exists
    ASSERT_TRUE(run->StepUntil([&] { return run->Queued() == 0; }, 1.0, 30));
    eventlog.Clear();
    run->sender->DispatchLog(analytics::Constants::SESSION_EVENT, {});
    // Sent at once, before any round has come.
    ASSERT_TRUE(run->StepUntil([&] { return eventlog.Count() == 1; }, 0.01, 5));
    ASSERT_TRUE(run->StepUntil([&] { return run->Queued() == 0; }, 1.0, 30));
    run->app->RunFor(3);
    const auto arrived = Arrived();
    EXPECT_EQ(arrived.size(), c.arrivals);
  }
}

// The session record is logged while the app quits, after the request to quit: its
// immediate send is answered within the quit's short wait and the record goes; an answer
// that does not come in time leaves it for the next start.
TEST_F(SkiffQueueTest, TheSessionRecordOfAQuitIsNotSentAgainAtTheNextStart) {
  struct Case {
    const char* what;
    int stallMs;
    size_t arrivals;  // of the session record, over both runs
  } cases[] = {{"answered at once", 0, 1}, {"answered too late", 2000, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    eventlog.Clear();
    std::string session;
    {
      auto run = Start();
      ASSERT_TRUE(run->StepUntil([&] { return run->ClockValid(); }));
      run->sender->DispatchLog("other", {});
      ASSERT_TRUE(run->StepUntil([&] { return run->Queued() == 0; }));
      eventlog.SetStallMs(c.stallMs);
      run->app->app().AddLifecycleListener([&](const char* event, bool) {
        if (std::string(event) != "wantsToQuit") return;
        run->sender->DispatchLog(analytics::Constants::SESSION_EVENT, {});
        session = run->db().All(kCollection).at(0).LogSchemaId;
      });
      run->app->app().Quit();
    }
    eventlog.SetStallMs(0);
    ASSERT_FALSE(session.empty());
    auto next = Start();
    EXPECT_EQ(next->Queued(), c.arrivals == 1 ? 0 : 1);
    next->sender->DispatchLog("next_start", {});
    ASSERT_TRUE(next->StepUntil([&] { return next->Queued() == 0; }));
    EXPECT_EQ(eventlog.Arrivals(session), static_cast<int64_t>(c.arrivals));
    EXPECT_EQ(eventlog.Kept().size(), 3u) << "each record stored once";
  }
}

// A long outage of the service, first answering 500, then holding every request past the
// time-out: no record is lost, the rounds thin out, and all arrive once it heals.
TEST_F(SkiffQueueTest, ATwentyMinuteOutageLosesNoRecord) {
  auto run = Start();
  ASSERT_TRUE(run->StepUntil([&] { return run->ClockValid(); }));
  run->Offline(true);
  for (int i = 0; i < 53; ++i) run->sender->DispatchLog("e" + std::to_string(i), {});
  eventlog.SetAnswerStatus(500);
  run->Offline(false);
  run->sender->DispatchLog("e53", {});
  run->sender->dispatcher()->SetRequestTimeoutForTesting(0.2);
  // Ten minutes of game time in one-second frames, then ten more with the service hanging.
  auto play = [&](double seconds) {
    for (double t = 0; t < seconds; t += 1.0) {
      run->app->Step(1.0);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  };
  play(600);
  const int64_t during500 = eventlog.Count();
  EXPECT_EQ(run->Queued(), 54);
  EXPECT_LE(during500, 10 * 20) << "the rounds back off";
  eventlog.SetAnswerStatus(200);
  eventlog.SetStallMs(1000);
  play(600);
  EXPECT_EQ(run->Queued(), 54);
  for (const auto& log : run->db().All(kCollection)) EXPECT_EQ(log.TryCount, 0);
  eventlog.SetStallMs(0);
  ASSERT_TRUE(run->StepUntil([&] { return run->Queued() == 0; }, 1.0, 20));
  std::set<std::string> kept;
  for (const auto& r : eventlog.Kept()) kept.insert(r.event);
  EXPECT_EQ(kept.size(), 54u);
}

// However often the game is killed with a record's send in flight, the record is not
// lost: the service never answered it.
TEST_F(SkiffQueueTest, ASendCutOffByAnExitIsWaitingAgainWithNoTrySpent) {
  struct Case {
    int tries;  // refusals before the cut-off send
    bool sent;  // after the next start
  } cases[] = {{0, true}, {4, true}, {5, true}, {50, true}};
  std::vector<std::pair<LogSchema, Case>> stored;
  auto run = Start();
  ASSERT_TRUE(run->StepUntil([&] { return run->ClockValid(); }));
  run->Offline(true);
  for (const auto& c : cases) stored.push_back({Stored(*run, "cut_off", DateTime::UtcNow(), LogState::SENDING, c.tries), c});
  run->Offline(false);
  run->sender->DispatchLog("trigger", {});
  ASSERT_TRUE(run->StepUntil([&] { return run->Queued() == 0; }));
  const auto arrived = Arrived();
  for (const auto& [log, c] : stored) EXPECT_EQ(arrived.count(log.LogSchemaId), c.sent ? 1u : 0u) << c.tries;
  EXPECT_TRUE(run->app->log().Contains("AnalyticsSkiffSender.MakeStateFresh:: 4 logs was refreshing"));
}

TEST_F(SkiffQueueTest, ARecordRefusedAfterItsCutOffSendHasAllSixTriesAgain) {
  eventlog.SetAnswerStatus(404);
  auto run = Start();
  ASSERT_TRUE(run->StepUntil([&] { return run->ClockValid(); }));
  run->Offline(true);
  const LogSchema cut = Stored(*run, "cut_off", DateTime::UtcNow(), LogState::SENDING, 5);
  run->Offline(false);
  run->sender->DispatchLog("trigger", {});
  ASSERT_TRUE(run->StepUntil([&] { return run->Queued() == 0; }, 1.0, 30));
  EXPECT_EQ(Arrived().count(cut.LogSchemaId), 6u);
}

}  // namespace
}  // namespace analyticstest
