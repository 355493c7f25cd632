// The trusted clock against the loopback peer's time service: the HTTP, JSON and SNTP
// sources, the states they go through and what the clock reads meanwhile.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "peer/core/Peer.h"
#include "peer/services/EchoService.h"
#include "peer/services/TimeService.h"
#include "src/foundation/core/Configuration.h"
#include "src/foundation/core/Debugger.h"
#include "src/network/checker/NetworkChecker.h"
#include "src/network/testing/NetworkTestSupport.h"
#include "src/network/time/ClientTime.h"
#include "src/network/time/DateTimeExtension.h"
#include "src/network/time/ServerTime.h"
#include "src/network/web/WebRequestHelper.h"
#include "src/platform/Profile.h"

namespace SvcModule::TimeUtility {
namespace {

using engine::Application;
using engine::NetworkReachability;
using foundation::DateTime;
using foundation::DateTimeKind;
using Network::testing::StepUntil;

int64_t UnixMs(int y, int mo, int d, int h, int mi, int s) {
  return DateTimeExtension::ToTimestamp(DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc));
}

double SecondsBetween(const DateTime& a, const DateTime& b) { return (a - b).TotalSeconds(); }

// The fake clock keeps wall time and the stopwatch in step to well below a millisecond.
::testing::AssertionResult Near(const DateTime& a, const DateTime& b) {
  const double apart = std::fabs(SecondsBetween(a, b));
  if (apart < 1e-3) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << apart << " s apart";
}

class ServerTimeTest : public ::testing::Test {
 protected:
  ServerTimeTest() : app_(Options()) {}

  engine::test::TestAppOptions Options() {
    engine::test::TestAppOptions options;
    options.assetsRoot = assets_.root();
    return options;
  }

  void SetUp() override {
    Reset();
    peer_.Start();
    const std::string port = std::to_string(peer_.port());
    assets_.Write("svcmodule.configuration.json", R"({"TimeApiScheme": "http", "TimeApiHost": "127.0.0.1", "TimeApiPort": )" +
                                                      port + R"(, "TimeJsonUrl": ")" + peer_.baseUrl() +
                                                      R"(/api/time.json", "TimeFunctionScheme": "http",
        "TimeFunctionHost": "127.0.0.1", "TimeFunctionPort": )" + port +
                                                      R"(, "SntpHost": "127.0.0.1", "SntpPort": )" +
                                                      std::to_string(peer_.udpPort()) + "}");
    time_.UseFixedClock(kLeapDayMs);
    Subscribe();
  }
  void TearDown() override { Reset(); }

  void Reset() {
    ServerTime::ResetForTesting();
    Network::NetworkChecker::ResetForTesting();
    Network::WebRequestHelper::ResetForTesting();
    ConfigurationSystem::Configuration::ResetForTesting();
    platform::Profile::ResetForTesting();
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  // Every state write, with what the clock read inside it.
  void Subscribe() {
    events_.clear();
    ServerTime::onServerTimeStateChangedHandler().Subscribe([this](ServerTimeState state) {
      ServerTime& clock = ServerTime::Instance();
      events_.push_back({state, clock.GetServerTime(true), clock.IsValidServerTime()});
    });
  }
  // A fresh clock for the next case.
  void Renew() {
    ServerTime::ResetForTesting();
    Subscribe();
    time_.requests().Clear();
  }

  size_t Count(ServerTimeState state) const {
    size_t n = 0;
    for (const auto& e : events_) n += e.state == state;
    return n;
  }
  bool WaitFor(ServerTimeState state, size_t count = 1, double dt = 0.1, double realSeconds = 10) {
    return StepUntil(app_, [&] { return Count(state) >= count; }, dt, realSeconds);
  }
  std::vector<ServerTimeState> States() const {
    std::vector<ServerTimeState> out;
    for (const auto& e : events_) out.push_back(e.state);
    return out;
  }
  size_t Gets() const {
    size_t n = 0;
    for (const auto& r : time_.requests().All()) n += r.method == "GET";
    return n;
  }
  DateTime DeviceUtc() const { return DateTime::UtcNow(); }

  struct Event {
    ServerTimeState state;
    DateTime time;
    bool valid;
  };

  static constexpr int64_t kLeapDayMs = 1709251199000;  // 2024-02-29 23:59:59 UTC
  Network::testing::TempAssets assets_;
  peer::Peer peer_;
  peer::TimeService& time_ = peer_.Add<peer::TimeService>();
  peer::EchoService& echo_ = peer_.Add<peer::EchoService>();
  engine::test::TestApp app_;
  std::vector<Event> events_;
};

TEST_F(ServerTimeTest, TheTextEndpointMakesTheClockValid) {
  ASSERT_EQ(UnixMs(2024, 2, 29, 23, 59, 59), kLeapDayMs);
  const DateTime before = DeviceUtc();
  ServerTime& clock = ServerTime::Instance();
  EXPECT_EQ(clock.State(), ServerTimeState::Invalid);
  EXPECT_FALSE(clock.IsValidServerTime());
  EXPECT_EQ(clock.GetServerTime(false), before);
  app_.Step(0.5);
  EXPECT_EQ(clock.GetServerTime(false), before.AddSeconds(0.5));  // device time plus the stopwatch

  ASSERT_TRUE(WaitFor(ServerTimeState::Valid));
  EXPECT_EQ(States(), (std::vector<ServerTimeState>{ServerTimeState::Receiving, ServerTimeState::Valid}));
  EXPECT_EQ(events_.back().time, DateTime(2024, 2, 29, 23, 59, 59, DateTimeKind::Utc));
  EXPECT_EQ(clock.JumpSec(), 0);
  EXPECT_EQ(Gets(), 1u);

  // Every write raises the event, the same state too.
  clock.SetState(ServerTimeState::Valid);
  clock.SetState(ServerTimeState::Valid);
  EXPECT_EQ(Count(ServerTimeState::Valid), 3u);
}

TEST_F(ServerTimeTest, OnlyFourteenDigitsParse) {
  const char* bodies[] = {"2024-02-29 23:59:59", "2024-02-29T23:59:59", "20240229 235959", "20240229235959\n",
                          " 20240229235959",     "2024022923595",       "20240230235959",  ""};
  for (const char* body : bodies) {
    Renew();
    time_.SetBodyOverride(std::string(body));
    const DateTime start = DeviceUtc();
    ServerTime& clock = ServerTime::Instance();
    ASSERT_TRUE(WaitFor(ServerTimeState::Invalid)) << body;
    EXPECT_EQ(States(), (std::vector<ServerTimeState>{ServerTimeState::Receiving, ServerTimeState::Receiving,
                                                      ServerTimeState::Receiving, ServerTimeState::Receiving,
                                                      ServerTimeState::Invalid}))
        << body;
    EXPECT_EQ(Gets(), 4u) << body;
    EXPECT_TRUE(Near(clock.GetServerTime(false), DeviceUtc())) << body;
    // Each failed attempt restarted the stopwatch: a retry, a second of game time after
    // it, reads the reference (device time at the start) plus that second, not the
    // whole time since the start.
    for (size_t i = 1; i + 1 < events_.size(); ++i) {
      EXPECT_GE(SecondsBetween(events_[i].time, start), 0.999) << body << " retry " << i;
      EXPECT_LT(SecondsBetween(events_[i].time, start), 1.25) << body << " retry " << i;
    }
  }
}

TEST_F(ServerTimeTest, RetriesComeOneSecondOfGameTimeApart) {
  time_.SetBodyOverride(std::string("nope"));
  std::vector<double> attempts;
  ServerTime::onServerTimeStateChangedHandler().Subscribe([&](ServerTimeState state) {
    if (state == ServerTimeState::Receiving) attempts.push_back(app_.app().time().time);
  });
  ServerTime::Instance();
  ASSERT_TRUE(WaitFor(ServerTimeState::Invalid, 1, 0.05));
  ASSERT_EQ(attempts.size(), 4u);
  for (size_t i = 1; i < attempts.size(); ++i) {
    EXPECT_GE(attempts[i] - attempts[i - 1], 1.0);
    EXPECT_LT(attempts[i] - attempts[i - 1], 1.5);
  }
}

TEST_F(ServerTimeTest, AnErrorStatusWithAGoodBodyCounts) {
  time_.controls().FailNext(2, 500, "20240229235959");  // the reachability check and the fetch
  ServerTime::Instance();
  ASSERT_TRUE(WaitFor(ServerTimeState::Valid));
  EXPECT_EQ(events_.back().time, DateTime(2024, 2, 29, 23, 59, 59, DateTimeKind::Utc));
}

TEST_F(ServerTimeTest, JsonAnswers) {
  using S = ServerTimeState;
  struct Case {
    const char* body;
    S end;
    int64_t nowMs;
    double jump;
  };
  const Case cases[] = {
      {R"({"now": 0})", S::Valid, 0, 0},
      {R"({"now": 1709251199000, "diff": 1500})", S::Valid, kLeapDayMs, 1.5},
      {R"({"diff": 1500})", S::Invalid, 0, 0},  // a failed attempt, retried
      {R"({"now": "soon"})", S::Invalid, 0, 0},
      {"<html>", S::Invalid, 0, 0},
      // JSON that is not an object ends the chain after one reply, still receiving.
      {R"([1, 2])", S::Receiving, 0, 0},
      {R"("now")", S::Receiving, 0, 0},
  };
  for (const Case& c : cases) {
    Renew();
    time_.SetBodyOverride(std::string(c.body));
    ServerTime& clock = ServerTime::Instance();
    clock.SwitchToCustomAPI();
    if (c.end == S::Receiving) {
      ASSERT_TRUE(StepUntil(app_, [&] { return app_.log().Contains("the body is not a JSON object"); }, 0.1)) << c.body;
      StepUntil(app_, [] { return false; }, 0.1, 0.5);  // far longer than three retries would take
      EXPECT_EQ(Gets(), 1u) << c.body;
      EXPECT_EQ(States(), std::vector<S>{S::Receiving}) << c.body;
      EXPECT_EQ(clock.State(), S::Receiving) << c.body;
      continue;
    }
    ASSERT_TRUE(WaitFor(c.end)) << c.body;
    EXPECT_EQ(Gets(), c.end == S::Valid ? 1u : 4u) << c.body;
    if (c.end == S::Valid) {
      EXPECT_EQ(DateTimeExtension::ToTimestamp(events_.back().time), c.nowMs) << c.body;
      EXPECT_NEAR(clock.JumpSec(), c.jump, 1e-6) << c.body;
    }
  }
}

TEST_F(ServerTimeTest, TheJumpIsForCheatersWhileTheTimeIsValid) {
  time_.SetDiffMs(1500);
  ServerTime& clock = ServerTime::Instance();
  EXPECT_FALSE(clock.IsCheater());
  clock.SwitchToCustomAPI();
  ASSERT_TRUE(WaitFor(ServerTimeState::Valid));
  const DateTime plain = clock.GetServerTime(true);
  EXPECT_EQ(clock.GetServerTime(false), plain);

  clock.SetIsCheater(true);
  EXPECT_TRUE(Near(clock.GetServerTime(false), plain.AddSeconds(1.5)));
  EXPECT_EQ(clock.GetServerTime(true), plain);
  DateTime read;
  EXPECT_TRUE(clock.TryGetServerTime(read));
  EXPECT_TRUE(Near(read, plain.AddSeconds(1.5)));

  // The developer offset of the stored settings comes on top, for cheaters only.
  ClientTime::SetJumpSec(60);
  EXPECT_EQ(ClientTime::GetClientTime(true), plain.AddSeconds(60));
  EXPECT_TRUE(Near(clock.GetClientTime(), plain.AddSeconds(61.5)));
  clock.SetIsCheater(false);
  EXPECT_EQ(clock.GetClientTime(), plain);

  clock.SetIsCheater(true);
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  app_.Step();
  EXPECT_EQ(clock.State(), ServerTimeState::Invalid);
  EXPECT_EQ(clock.GetServerTime(false), clock.GetServerTime(true));
  EXPECT_FALSE(clock.TryGetServerTime(read));
}

TEST_F(ServerTimeTest, TheDeveloperBitOfTheProfileMakesACheater) {
  platform::Profile::SetUserLv(platform::Profile::DEFAULT_USER_LV | platform::Profile::ENABLE_CHEAT);
  EXPECT_TRUE(ServerTime::Instance().IsCheater());
}

TEST_F(ServerTimeTest, SntpReplies) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    bool valid;
  };
  const int64_t exact = kLeapDayMs + 250;
  const Case cases[] = {
      {"a reply", [&] { time_.UseFixedClock(exact); }, true},
      {"a zero timestamp", [&] { time_.UseFixedClock(-2208988800000LL); }, false},
      {"no reply within 500 ms", [&] { time_.DropUdpReplies(-1); }, false},
  };
  for (const Case& c : cases) {
    Renew();
    time_.UseFixedClock(kLeapDayMs);
    time_.DropUdpReplies(0);
    c.arrange();
    ServerTime& clock = ServerTime::Instance();
    clock.SwitchToGoogle();
    ASSERT_TRUE(WaitFor(c.valid ? ServerTimeState::Valid : ServerTimeState::Invalid, 1, 0.1, 15)) << c.what;
    if (c.valid) EXPECT_EQ(DateTimeExtension::ToTimestamp(events_.back().time), exact) << c.what;
    else EXPECT_TRUE(Near(clock.GetServerTime(false), DeviceUtc())) << c.what;
  }
}

TEST_F(ServerTimeTest, LosingReachabilityFallsBackToDeviceTime) {
  ServerTime& clock = ServerTime::Instance();
  ASSERT_TRUE(WaitFor(ServerTimeState::Valid));
  const DateTime fetched = events_.back().time;
  // Two hours of frames; the source stays reachable and is not fetched again.
  for (int i = 0; i < 120; ++i) app_.Step(60);
  EXPECT_NEAR(SecondsBetween(clock.GetServerTime(false), fetched), 7200, 1);
  EXPECT_EQ(Gets(), 1u);

  // The checker sees the loss once a check still in flight has ended.
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  ASSERT_TRUE(WaitFor(ServerTimeState::Invalid));
  EXPECT_TRUE(Near(events_.back().time, DeviceUtc()));  // already device time inside the event
  app_.RunFrames(30);
  EXPECT_TRUE(Near(clock.GetServerTime(false), DeviceUtc()));
}

TEST_F(ServerTimeTest, ASwitchWhileValidFetchesAsUpdating) {
  ServerTime& clock = ServerTime::Instance();
  ASSERT_TRUE(WaitFor(ServerTimeState::Valid));
  const int32_t oldKey = clock.checkerKey();
  time_.UseFixedClock(kLeapDayMs + 3600000);
  clock.SwitchToCustomAPI();
  EXPECT_NE(clock.checkerKey(), oldKey);
  EXPECT_EQ(Network::NetworkChecker::routines().size(), 1u);
  EXPECT_EQ(clock.State(), ServerTimeState::Valid);  // a switch alone changes nothing
  ASSERT_TRUE(WaitFor(ServerTimeState::Valid, 2));
  ASSERT_EQ(events_.size(), 4u);
  EXPECT_EQ(events_[2].state, ServerTimeState::Updating);
  EXPECT_TRUE(events_[2].valid);
  EXPECT_EQ(DateTimeExtension::ToTimestamp(events_[3].time), kLeapDayMs + 3600000);
}

TEST_F(ServerTimeTest, AFetchCancelledByANewerOneEndsWithoutEffect) {
  peer::EchoAnswer silent;
  silent.silence = true;
  peer::EchoAnswer good;
  good.body = R"({"now": 0})";
  echo_.Script(silent);
  echo_.Script(good);
  ServerTime& clock = ServerTime::Instance();
  clock.SwitchToCustomAPI(peer_.baseUrl() + "/echo/time");
  ASSERT_TRUE(engine::test::RunUntilRealtime(app_, [&] { return echo_.requests().Count() == 1; }));
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  app_.Step();
  Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(WaitFor(ServerTimeState::Valid));
  EXPECT_EQ(States(), (std::vector<ServerTimeState>{ServerTimeState::Receiving, ServerTimeState::Invalid,
                                                    ServerTimeState::Receiving, ServerTimeState::Valid}));
  EXPECT_FALSE(app_.log().Contains("Fail! >>"));
  app_.RunFrames(120);
  EXPECT_EQ(clock.State(), ServerTimeState::Valid);
  EXPECT_EQ(Network::WebRequestHelper::RunningRequestCount(), 0u);  // the held request was given up
}

TEST_F(ServerTimeTest, TheCloudFunctionGetsItsQueryAsGiven) {
  ServerTime& clock = ServerTime::Instance();
  clock.SwitchToFirebaseAPI("https://db.example/x", std::string());
  ASSERT_TRUE(WaitFor(ServerTimeState::Valid));
  auto got = time_.requests().Last();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->path, "/getTime");
  EXPECT_EQ(got->query, "dbUrl=https://db.example/x&bundleId=game&dbName=");

  SvcPlatform::Diagnostics::Debugger::SetCurrentLogLevel(SvcPlatform::Diagnostics::LogLevel::Verbose);
  const int32_t key = clock.checkerKey();
  clock.SwitchToFirebaseAPI("  ", std::nullopt);  // asserts, and switches all the same
  EXPECT_TRUE(app_.log().Contains("ServerTime::_use_firebaseAPI_must_need_database_url!!"));
  EXPECT_NE(clock.checkerKey(), key);
  EXPECT_EQ(ServerTime::GetBundleId(), "game");
}

}  // namespace
}  // namespace SvcModule::TimeUtility
