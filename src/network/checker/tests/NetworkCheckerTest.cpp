// Reachability watches against a loopback peer started by each test on a free port.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "peer/core/Peer.h"
#include "peer/services/EchoService.h"
#include "src/network/checker/CheckRoutine.h"
#include "src/network/checker/GlobalNetworkChecker.h"
#include "src/network/checker/NetworkChecker.h"
#include "src/network/testing/NetworkTestSupport.h"
#include "src/network/web/WebRequestHelper.h"

namespace SvcModule::Network {
namespace {

using engine::Application;
using engine::NetworkReachability;
using testing::StepUntil;

class NetworkCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer_.Start();
    url_ = peer_.baseUrl() + "/echo/head";
  }
  void TearDown() override {
    NetworkChecker::ResetForTesting();
    GlobalNetworkChecker::ResetForTesting();
    WebRequestHelper::ResetForTesting();
  }

  CheckRoutine::Callback Record() {
    return [this](bool reachable) { reports_.push_back(reachable); };
  }
  size_t Heads() const { return echo_.requests().Count(); }

  engine::test::TestApp app_;
  peer::Peer peer_;
  peer::EchoService& echo_ = peer_.Add<peer::EchoService>();
  std::string url_;
  std::vector<bool> reports_;
};

TEST_F(NetworkCheckerTest, WithoutNetworkReportsAtOnceAndChecksWhenItReturns) {
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  NetworkChecker::AddCheckerWithHttpHead(url_, 5, 1, 300, Record());
  EXPECT_TRUE(reports_.empty());  // the first step waits for the next frame
  app_.Step();
  EXPECT_EQ(reports_, std::vector<bool>{false});
  app_.RunFrames(10);
  EXPECT_EQ(reports_, std::vector<bool>{false});  // reported once
  EXPECT_EQ(Heads(), 0u);

  Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  app_.Step();
  ASSERT_TRUE(engine::test::RunUntilRealtime(app_, [&] { return reports_.size() == 2; }));
  EXPECT_EQ(reports_, (std::vector<bool>{false, true}));
  EXPECT_EQ(Heads(), 1u);
}

TEST_F(NetworkCheckerTest, ReportsOnlyChangesAndRetriesAtItsIntervals) {
  NetworkChecker::AddCheckerWithHttpHead(url_, 5, 1, 300, Record());
  ASSERT_TRUE(engine::test::RunUntilRealtime(app_, [&] { return !reports_.empty(); }));
  EXPECT_EQ(reports_, std::vector<bool>{true});

  // Reachable: the next check 300 s after the last one ended, and no callback.
  ASSERT_TRUE(StepUntil(app_, [&] { return app_.app().time().unscaledTime >= 290; }, 10));
  EXPECT_EQ(Heads(), 1u);
  ASSERT_TRUE(StepUntil(app_, [&] { return Heads() == 2; }, 10));
  EXPECT_GE(app_.app().time().unscaledTime, 300);
  ASSERT_TRUE(StepUntil(app_, [&] { return Heads() == 3; }, 10));
  EXPECT_EQ(reports_, std::vector<bool>{true});

  // The target stops answering: each check ends by its own 15 s time-out, the next one
  // follows 1 s later, and the fifth failure in a row is reported.
  echo_.controls().HangNext(5);
  const size_t before = Heads();
  size_t headsAtReport = 0;
  ASSERT_TRUE(StepUntil(
      app_,
      [&] {
        if (reports_.size() == 2 && headsAtReport == 0) headsAtReport = Heads();
        return reports_.size() == 2;
      },
      0.25, 30));
  EXPECT_EQ(reports_.back(), false);
  EXPECT_EQ(headsAtReport - before, 5u);

  // The next success reports reachable again.
  ASSERT_TRUE(StepUntil(app_, [&] { return reports_.size() == 3; }, 0.25, 10));
  EXPECT_EQ(reports_, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(Heads() - before, 6u);
}

TEST_F(NetworkCheckerTest, FailedChecksReportAfterTheirCount) {
  const std::string refused = "http://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/";
  struct Case {
    uint8_t maxTryCount;
    std::vector<bool> afterOneFailure;
  };
  for (const Case& c : {Case{0, {false}}, Case{1, {false}}, Case{2, {}}}) {
    reports_.clear();
    const int32_t key = NetworkChecker::AddCheckerWithHttpHead(refused, c.maxTryCount, 1, 300, Record());
    // The first check runs on the next frame; the second not before 1 s later.
    ASSERT_TRUE(StepUntil(app_, [&] { return WebRequestHelper::RunningRequestCount() == 0 && app_.app().time().frameCount > 2; },
                          0.1, 5));
    app_.RunFrames(3);
    EXPECT_EQ(reports_, c.afterOneFailure) << int(c.maxTryCount);
    NetworkChecker::RemoveChecker(key);
  }
}

TEST_F(NetworkCheckerTest, AnErrorStatusCountsAsReachable) {
  for (int status : {404, 500}) {
    reports_.clear();
    peer::EchoAnswer answer;
    answer.status = status;
    echo_.Script(answer);
    const int32_t key = NetworkChecker::AddCheckerWithHttpHead(url_, 5, 1, 300, Record());
    ASSERT_TRUE(engine::test::RunUntilRealtime(app_, [&] { return !reports_.empty(); })) << status;
    EXPECT_EQ(reports_, std::vector<bool>{true}) << status;
    NetworkChecker::RemoveChecker(key);
  }
}

TEST_F(NetworkCheckerTest, EngineDefaultFollowsTheDevice) {
  NetworkChecker::AddCheckerWithEngineDefault(5, 1, 300, Record());
  app_.Step();
  EXPECT_EQ(reports_, std::vector<bool>{true});
  app_.RunFrames(600);
  EXPECT_EQ(reports_, std::vector<bool>{true});
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  app_.Step();
  EXPECT_EQ(reports_, (std::vector<bool>{true, false}));
  Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  app_.Step();
  EXPECT_EQ(reports_, (std::vector<bool>{true, false, true}));
}

TEST_F(NetworkCheckerTest, KeysCountUpAndAreNeverReused) {
  EXPECT_EQ(NetworkChecker::AddCheckerWithEngineDefault(5, 1, 300, nullptr), 1);
  EXPECT_EQ(NetworkChecker::AddCheckerWithHttpHead(url_, 5, 1, 300, nullptr), 2);
  EXPECT_EQ(NetworkChecker::AddCheckerWithPing("localhost", 5, 1, 300, nullptr), 3);
  NetworkChecker::RemoveChecker(3);
  NetworkChecker::RemoveChecker(42);  // unknown: nothing
  EXPECT_EQ(NetworkChecker::AddCheckerWithEngineDefault(5, 1, 300, nullptr), 4);
  EXPECT_EQ(NetworkChecker::routines().size(), 3u);
}

TEST_F(NetworkCheckerTest, ARemovedRoutineStopsWithoutCallingBack) {
  echo_.controls().HangNext(1);
  const int32_t key = NetworkChecker::AddCheckerWithHttpHead(url_, 1, 1, 300, Record());
  ASSERT_TRUE(engine::test::RunUntilRealtime(app_, [&] { return Heads() == 1; }));
  NetworkChecker::RemoveChecker(key);  // with its check in flight
  ASSERT_TRUE(StepUntil(app_, [&] { return WebRequestHelper::RunningRequestCount() == 0; }, 0.25));
  app_.RunFrames(120);
  EXPECT_TRUE(reports_.empty());
}

// A check that breaks counts as one failed try; the watch carries on.
class BrokenCheck : public CheckRoutine {
 public:
  BrokenCheck(int failures, Callback callback) : CheckRoutine(2, 1, 300, 99, std::move(callback)), failures_(failures) {}

 protected:
  engine::Task<bool> Check(engine::CancellationToken) override {
    if (failures_-- > 0) return engine::Task<bool>::FromException(std::make_exception_ptr(std::runtime_error("broken")));
    return engine::FromResult(true);
  }

 private:
  int failures_;
};

TEST_F(NetworkCheckerTest, ACheckThatFailsWithAnErrorIsAFailedTry) {
  auto routine = std::make_shared<BrokenCheck>(2, Record());
  routine->StartUpdateLoop();
  app_.Step();
  EXPECT_TRUE(reports_.empty());
  EXPECT_EQ(routine->currTryCount(), 1);
  ASSERT_TRUE(StepUntil(app_, [&] { return reports_.size() == 2; }, 0.25, 5));
  EXPECT_EQ(reports_, (std::vector<bool>{false, true}));
  EXPECT_TRUE(app_.log().Contains("broken"));
  routine->StopUpdateLoop();
  routine->StopUpdateLoop();  // twice: nothing more
}

TEST_F(NetworkCheckerTest, GlobalCheckerReplaysItsLastStateToLateSubscribers) {
  std::vector<bool> early, late;
  GlobalNetworkChecker::Subscribe([&](bool r) { early.push_back(r); });
  EXPECT_TRUE(early.empty());
  EXPECT_FALSE(GlobalNetworkChecker::IsReachable());

  GlobalNetworkChecker::SetCheckerWithEngineDefault(5, 1, 300);
  app_.Step();
  EXPECT_EQ(early, std::vector<bool>{true});
  GlobalNetworkChecker::Subscribe([&](bool r) { late.push_back(r); });
  EXPECT_EQ(late, std::vector<bool>{true});
  EXPECT_EQ(early, std::vector<bool>{true});  // the others hear nothing new

  // A replacement keeps the old state until it reports, and reports even the same state.
  GlobalNetworkChecker::SetCheckerWithHttpHead(url_, 5, 1, 300);
  EXPECT_EQ(GlobalNetworkChecker::routine()->key(), -1);
  EXPECT_TRUE(GlobalNetworkChecker::IsReachable());
  ASSERT_TRUE(engine::test::RunUntilRealtime(app_, [&] { return late.size() == 2; }));
  EXPECT_EQ(late, (std::vector<bool>{true, true}));
  EXPECT_TRUE(NetworkChecker::routines().empty());  // not one of the keyed routines

  Application::SetInternetReachability(NetworkReachability::NotReachable);
  app_.Step();
  EXPECT_FALSE(GlobalNetworkChecker::IsReachable());
  EXPECT_EQ(early, (std::vector<bool>{true, true, false}));
}

}  // namespace
}  // namespace SvcModule::Network
