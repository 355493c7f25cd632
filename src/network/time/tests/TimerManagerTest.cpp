// Named countdowns on a fake clock with an in-memory data source. The device has no
// network here, so the trusted clock reads the fake clock's UTC time.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/testing/TestApp.h"
#include "src/network/checker/NetworkChecker.h"
#include "src/network/time/ServerTime.h"
#include "src/network/time/TimerManager.h"

namespace SvcModule::TimeUtility {
namespace {

using engine::Application;
using engine::NetworkReachability;
using foundation::DateTime;

class MemoryTimers : public ITimerDataSource {
 public:
  bool GetTimer(int32_t key, DateTime& startTime, DateTime& endTime) override {
    auto it = timers.find(key);
    if (it == timers.end()) return false;
    startTime = it->second.first;
    endTime = it->second.second;
    return true;
  }
  void SaveTimer(int32_t key, const DateTime& startTime, const DateTime& endTime) override {
    timers[key] = {startTime, endTime};
  }
  void ClearTimer(int32_t key) override { timers.erase(key); }

  std::map<int32_t, std::pair<DateTime, DateTime>> timers;
};

using Call = std::pair<DateTime, DateTime>;

class TimerManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    TimerManager::ResetForTesting();
    ServerTime::Instance();
    TimerManager::Instance().Initialize(source_);
    app_.Step();  // the clock's checker reports no network: device time from here on
  }
  void TearDown() override {
    TimerManager::ResetForTesting();
    ServerTime::ResetForTesting();
    Network::NetworkChecker::ResetForTesting();
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  static TimerManager& timers() { return TimerManager::Instance(); }
  DateTime Now() const { return ServerTime::Instance().GetServerTime(false); }
  // Runs loop passes until the listeners queued so far take part.
  void Pass() { app_.RunFor(0.4); }
  TimerCallback Into(std::vector<Call>& calls) {
    return [&calls](const DateTime& start, const DateTime& end) { calls.emplace_back(start, end); };
  }

  engine::test::TestApp app_;
  std::shared_ptr<MemoryTimers> source_ = std::make_shared<MemoryTimers>();
  const TimerType booster_{7, "Booster"};
};

TEST_F(TimerManagerTest, AddingStartsOrExtends) {
  std::vector<Call> added;
  timers().AddListener(booster_, TimerEventType::TimerAdded, Into(added));
  Pass();

  const DateTime now = Now();
  timers().AddTimer(booster_, 5);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0], Call(now, now.AddSeconds(300)));
  EXPECT_EQ(source_->timers[7], added[0]);

  // Running and ending in 10 s: extended, the start kept.
  source_->timers[7] = {now.AddSeconds(-50), now.AddSeconds(10)};
  timers().AddTimerSecond(booster_, 60);
  EXPECT_EQ(source_->timers[7], Call(now.AddSeconds(-50), now.AddSeconds(70)));

  // Ended an hour ago: it starts again now.
  source_->timers[7] = {now.AddSeconds(-7200), now.AddSeconds(-3600)};
  timers().AddTimerSecond(booster_, 60);
  EXPECT_EQ(source_->timers[7], Call(now, now.AddSeconds(60)));

  // Setting the end it already has: nothing at all.
  added.clear();
  timers().AddTimer(booster_, now.AddSeconds(60));
  EXPECT_TRUE(added.empty());
  // An earlier end is taken, with a warning, and the start kept.
  timers().AddTimer(booster_, now.AddSeconds(30));
  EXPECT_EQ(source_->timers[7], Call(now, now.AddSeconds(30)));
  EXPECT_TRUE(app_.log().Contains("AddTimer Booster savedTime("));
  EXPECT_EQ(timers().GetEndTime(booster_), now.AddSeconds(30));
}

TEST_F(TimerManagerTest, EndListenersFireOncePerEnd) {
  std::vector<Call> ended, running;
  timers().AddListener(booster_, TimerEventType::TimerEnd, Into(ended));
  timers().AddListener(booster_, TimerEventType::TimerRunning, Into(running));
  timers().AddTimerSecond(booster_, 2);
  Pass();
  app_.RunFor(1.0);
  EXPECT_FALSE(running.empty());
  EXPECT_TRUE(ended.empty());
  app_.RunFor(2.0);
  ASSERT_EQ(ended.size(), 1u);
  const size_t runningAtEnd = running.size();
  app_.RunFor(2.0);
  EXPECT_EQ(ended.size(), 1u);
  EXPECT_EQ(running.size(), runningAtEnd);  // not while ended

  timers().AddTimerSecond(booster_, 1);  // ended: starts again and arms the end listener
  app_.RunFor(2.0);
  EXPECT_EQ(ended.size(), 2u);
  EXPECT_GT(ended[1].first, ended[0].first);
}

TEST_F(TimerManagerTest, ARemovalQueuedBeforeTheAddingPassWins) {
  std::vector<Call> calls;
  const int32_t key = timers().AddListener(booster_, TimerEventType::TimerRunning, Into(calls));
  timers().RemoveListener(booster_, key);
  timers().AddTimerSecond(booster_, 60);
  app_.RunFor(3);
  EXPECT_TRUE(calls.empty());

  const int32_t next = timers().AddListener(booster_, TimerEventType::TimerRunning, Into(calls));
  EXPECT_EQ(next, key + 1);
  app_.RunFor(1);
  EXPECT_FALSE(calls.empty());
  timers().RemoveListener(booster_, next);
  Pass();
  const size_t before = calls.size();
  app_.RunFor(2);
  EXPECT_EQ(calls.size(), before);
}

TEST_F(TimerManagerTest, IsRunningDeletesAnEndedTimer) {
  const DateTime now = Now();
  source_->timers[7] = {now.AddSeconds(-10), now.AddSeconds(10)};
  EXPECT_TRUE(timers().IsRunning(booster_));
  source_->timers[7] = {now.AddSeconds(-20), now.AddSeconds(-10)};
  EXPECT_FALSE(timers().IsRunning(booster_));
  EXPECT_EQ(source_->timers.count(7), 0u);
  source_->timers[7] = {now.AddSeconds(10), now.AddSeconds(20)};  // ahead: deleted too
  EXPECT_FALSE(timers().IsRunning(booster_));
  EXPECT_EQ(source_->timers.count(7), 0u);
  timers().AddTimer(booster_, 1);
  timers().RemoveTimer(booster_);
  EXPECT_FALSE(timers().IsRunning(booster_));
}

TEST_F(TimerManagerTest, OneFailingListenerSilencesNoOther) {
  const TimerType other{8, "Other"};
  std::vector<Call> mine, theirs;
  timers().AddListener(booster_, TimerEventType::TimerRunning,
                      [](const DateTime&, const DateTime&) { throw std::runtime_error("listener broke"); });
  timers().AddListener(booster_, TimerEventType::TimerRunning, Into(mine));
  timers().AddListener(other, TimerEventType::TimerRunning, Into(theirs));
  timers().AddTimerSecond(booster_, 60);
  timers().AddTimerSecond(other, 60);
  Pass();
  const size_t afterFirst = mine.size();
  app_.RunFor(2);
  EXPECT_GT(mine.size(), afterFirst);
  EXPECT_GT(theirs.size(), 2u);
  EXPECT_TRUE(app_.log().Contains("listener broke"));
}

TEST_F(TimerManagerTest, ASecondInitializeReplacesTheSource) {
  auto second = std::make_shared<MemoryTimers>();
  timers().Initialize(second);
  std::vector<Call> calls;
  timers().AddListener(booster_, TimerEventType::TimerRunning, Into(calls));
  timers().AddTimerSecond(booster_, 60);
  EXPECT_EQ(second->timers.count(7), 1u);
  EXPECT_TRUE(source_->timers.empty());
  Pass();
  calls.clear();
  app_.RunFor(0.333 * 6 - 0.01);  // one loop: one call per pass
  EXPECT_LE(calls.size(), 6u);
  EXPECT_GE(calls.size(), 5u);
}

TEST(TimerManagerWithoutSource, PassesDoNothingUntilASourceComes) {
  engine::test::TestApp app;
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  TimerManager& timers = TimerManager::Instance();
  timers.Initialize(nullptr);
  const TimerType booster{7, "Booster"};
  std::vector<Call> calls;
  timers.AddListener(booster, TimerEventType::TimerRunning,
                     [&](const DateTime& s, const DateTime& e) { calls.emplace_back(s, e); });
  app.RunFor(1);
  EXPECT_THROW(timers.AddTimer(booster, 1), std::logic_error);  // outside the loop: to the caller
  auto source = std::make_shared<MemoryTimers>();
  timers.Initialize(source);
  timers.AddTimer(booster, 1);
  app.RunFor(1);
  EXPECT_FALSE(calls.empty());
  TimerManager::ResetForTesting();
  ServerTime::ResetForTesting();
  Network::NetworkChecker::ResetForTesting();
  Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace SvcModule::TimeUtility
