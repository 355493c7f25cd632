#include "src/foundation/core/TaskManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskRunner.h"

namespace {

using foundation::TaskManager;
using foundation::TaskRunner;
using SvcPlatform::Diagnostics::Debugger;

class TaskManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debugger::ResetForTesting();
    Debugger::OnBeforeSplashScreen();
    Debugger::SetEnableLocalLog(true);  // the runner's verbose lines are written
  }
  void TearDown() override {
    TaskRunner::Destroy();
    Debugger::ResetForTesting();
  }
  engine::test::TestApp t;
};

TEST_F(TaskManagerTest, DoNextFrameWaitsTheGivenNumberOfFrames) {
  const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {5, 5}};
  for (auto [yieldCount, frames] : cases) {
    SCOPED_TRACE(yieldCount);
    int calls = 0;
    int ranAtFrame = -1;
    int start = engine::Time::frameCount();
    TaskManager::DoNextFrame(
        [&] {
          ++calls;
          ranAtFrame = engine::Time::frameCount();
        },
        yieldCount);
    if (frames == 0) {
      EXPECT_EQ(calls, 1);  // inside the call
    }
    t.RunFrames(frames + 3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ranAtFrame - start, frames);
  }
  TaskManager::DoNextFrame(nullptr, 0);  // a missing action does nothing
}

TEST_F(TaskManagerTest, DoSecondsAfterCountsScaledTimeAndNeverRunsInTheSameFrame) {
  struct Case {
    const char* name;
    float seconds;
    double timeScale;
    double runFor;
    bool ran;
  };
  const Case cases[] = {
      {"zero waits for the next frame", 0.f, 1.0, 1.0 / 60, true},
      {"one second, not yet at 0.9", 1.f, 1.0, 0.9, false},
      {"one second, done by 1.05", 1.f, 1.0, 1.05, true},
      {"half time scale takes twice as long", 1.f, 0.5, 1.5, false},
      {"half time scale after 2.1 s", 1.f, 0.5, 2.1, true},
      {"frozen time never gets there", 0.5f, 0.0, 2.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Time::SetTimeScale(c.timeScale);
    int calls = 0;
    TaskManager::DoSecondsAfter([&] { ++calls; }, c.seconds);
    EXPECT_EQ(calls, 0);
    t.RunFor(c.runFor);
    EXPECT_EQ(calls, c.ran ? 1 : 0);
    engine::Time::SetTimeScale(1);
    t.RunFor(3);
    EXPECT_EQ(calls, 1);  // once, never twice
  }
}

TEST_F(TaskManagerTest, WorkerActionsRunInOrderAtTheNextDrain) {
  TaskRunner::Instance();  // the main thread makes the runner first
  std::vector<std::string> ran;
  std::thread worker([&] {
    for (const char* name : {"a", "b", "c"}) TaskManager::ExecuteOnMainThread([&ran, name] { ran.push_back(name); });
  });
  worker.join();
  EXPECT_TRUE(ran.empty());
  for (int n : {1, 2, 3}) EXPECT_EQ(t.log().Count("|MonoTask.ExecuteOnMainThread Registered: " + std::to_string(n)), 1);
  t.RunFrames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  auto lines = t.log().lines();
  std::vector<std::string> trying;
  for (auto& l : lines)
    if (l.text.find("MonoTask.Update Trying Action: ") != std::string::npos) trying.push_back(l.text.substr(l.text.size() - 1));
  EXPECT_EQ(trying, (std::vector<std::string>{"3", "2", "1"}));
}

TEST_F(TaskManagerTest, MainThreadActionRunsInsideTheCallOnceTheThreadIsKnown) {
  int calls = 0;
  TaskManager::ExecuteOnMainThread([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(t.log().Contains("Registered"));

  Debugger::SetMainThreadId(0);  // not known yet: queued like any other thread's
  TaskManager::ExecuteOnMainThread([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(t.log().Contains("MonoTask.ExecuteOnMainThread Registered: 1"));
  t.RunFrames(1);
  EXPECT_EQ(calls, 2);
}

TEST_F(TaskManagerTest, ActionQueuedDuringTheDrainRunsInTheSamePass) {
  Debugger::SetMainThreadId(0);
  std::vector<std::string> ran;
  TaskManager::ExecuteOnMainThread([&] {
    ran.push_back("outer");
    TaskManager::ExecuteOnMainThread([&] { ran.push_back("inner"); });
  });
  t.RunFrames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TaskManagerTest, AThrowingActionIsLoggedAndTheOthersStillRun) {
  TaskRunner::Instance();
  std::vector<int> ran;
  std::thread worker([&] {
    TaskManager::ExecuteOnMainThread([&] { ran.push_back(1); });
    TaskManager::ExecuteOnMainThread([] { throw std::runtime_error("boom"); });
    TaskManager::ExecuteOnMainThread(nullptr);
    TaskManager::ExecuteOnMainThread([&] { ran.push_back(3); });
  });
  worker.join();
  t.RunFrames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
  EXPECT_EQ(t.log().Count("MonoTask.Update Exception: "), 1);
  EXPECT_TRUE(t.log().Contains("boom"));
  EXPECT_EQ(t.log().CountOfType(engine::LogType::Error), 1);
}

TEST_F(TaskManagerTest, WorkerBeforeTheRunnerExistsIsHandedOverThroughTheEngine) {
  ASSERT_FALSE(TaskRunner::HasInstance());
  int calls = 0;
  std::thread worker([&] { TaskManager::ExecuteOnMainThread([&] { ++calls; }); });
  worker.join();
  EXPECT_FALSE(TaskRunner::HasInstance());  // never made off the main thread
  t.RunFrames(1);
  EXPECT_EQ(calls, 0);
  TaskManager::DoNextFrame([] {}, 0);  // the main thread makes the runner, which takes the action over
  t.RunFrames(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TaskManagerTest, RunnerIsOnePersistentObject) {
  TaskManager::DoNextFrame([] {}, 0);
  TaskManager::DoNextFrame([] {}, 0);
  int runners = 0;
  for (auto* root : t.app().world().roots())
    if (root->name() == "TaskRunner") ++runners;
  EXPECT_EQ(runners, 1);
  auto* object = engine::Object::Find("TaskRunner");
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->persistent());
  EXPECT_EQ(object->GetComponent<foundation::MonoTask>(), TaskRunner::Instance().runner());
}

engine::Routine CoCount(int& steps, int frames) {
  for (int i = 0; i < frames; ++i) {
    ++steps;
    co_await engine::NextFrame();
  }
  ++steps;
}

TEST_F(TaskManagerTest, DisabledPumpRefusesAndAnInactiveObjectIsReactivated) {
  int steps = 0;
  auto* pump = TaskRunner::Instance().runner();
  pump->SetEnabled(false);
  EXPECT_FALSE(TaskManager::StartRoutine(CoCount(steps, 1)));
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(t.log().Count("TaskRunner._runner is null?. Run Failed : engine.Routine"), 1);

  pump->SetEnabled(true);
  pump->gameObject()->SetActive(false);
  auto handle = TaskManager::StartRoutine(CoCount(steps, 1));
  EXPECT_TRUE(handle);
  EXPECT_TRUE(pump->gameObject()->activeSelf());
  EXPECT_EQ(steps, 1);  // first step inside the call
  t.RunFrames(2);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(handle.IsRunning());
}

engine::Routine CoAwait(engine::RoutineHandle other, int& doneAtFrame) {
  co_await other;
  doneAtFrame = engine::Time::frameCount();
}

TEST_F(TaskManagerTest, AnotherRoutineCanWaitForAStartedRoutine) {
  int steps = 0, doneAt = -1;
  int start = engine::Time::frameCount();
  auto handle = TaskManager::StartRoutine(CoCount(steps, 3));
  TaskManager::StartRoutine(CoAwait(handle, doneAt));
  t.RunFrames(2);
  EXPECT_EQ(doneAt, -1);
  t.RunFrames(2);
  EXPECT_EQ(doneAt - start, 3);
  TaskRunner::Instance().Stop();
}

TEST_F(TaskManagerTest, StopEndsTheRoutinesOnThePump) {
  int steps = 0;
  auto handle = TaskManager::StartRoutine(CoCount(steps, 10));
  TaskRunner::Instance().Stop();
  t.RunFrames(3);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(handle.IsRunning());
}

// Counts its steps; yields `yields` times, with a timed wait at the first step.
Tasks::EnumeratorPtr Stepper(int& steps, int yields, double wait = 0) {
  return std::make_shared<Tasks::FuncEnumerator>([&steps, yields, wait](Tasks::YieldValue& cur) {
    if (steps == 0 && wait > 0) cur = Tasks::WaitForSeconds{wait};
    return steps++ < yields;
  });
}

TEST_F(TaskManagerTest, StepFunctionsRunSyncManagedOrAsEngineRoutines) {
  auto& runner = TaskRunner::Instance();
  int sync = 0;
  runner.RunSync(Stepper(sync, 4));
  EXPECT_EQ(sync, 5);

  int driven = 0;
  runner.Run(Stepper(driven, 2, 0.5));  // the engine honours the timed wait
  EXPECT_EQ(driven, 1);
  t.RunFor(0.4);
  EXPECT_EQ(driven, 1);
  t.RunFor(0.2);
  EXPECT_EQ(driven, 3);  // resumed after the wait, then one frame for the plain yield

  int managed = 0;
  runner.RunManaged(Stepper(managed, 100, 5.0));  // the managed list ignores it
  t.SetFrameDelta(0.02);
  t.RunFrames(10);
  EXPECT_GE(managed, 8);
}

TEST_F(TaskManagerTest, PauseManagedStopsOnlyTheManagedList) {
  auto& runner = TaskRunner::Instance();
  t.SetFrameDelta(0.02);
  int managed = 0, engineSteps = 0, queued = 0;
  runner.RunManaged(Stepper(managed, 1000));
  t.RunFrames(3);
  int before = managed;
  EXPECT_GT(before, 0);
  runner.PauseManaged();
  TaskManager::StartRoutine(CoCount(engineSteps, 100));
  Debugger::SetMainThreadId(0);
  TaskManager::ExecuteOnMainThread([&] { ++queued; });
  t.RunFrames(5);
  EXPECT_EQ(managed, before);
  EXPECT_EQ(queued, 1);
  EXPECT_GE(engineSteps, 5);
  runner.ResumeManaged();
  t.RunFrames(3);
  EXPECT_GT(managed, before);
  runner.Stop();
}

TEST_F(TaskManagerTest, ANewAppGetsANewRunner) {
  auto* first = TaskRunner::Instance().runner();
  ASSERT_NE(first, nullptr);
  {
    engine::test::TestApp other;
    auto* second = TaskRunner::Instance().runner();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
  }
}

}  // namespace
