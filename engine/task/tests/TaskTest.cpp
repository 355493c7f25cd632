#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/ExceptionText.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/UnhandledError.h"
#include "engine/task/Task.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

class TaskTest : public ::testing::Test {
 protected:
  TaskTest() { t.app().Service<TaskService>(); }
  static int frame() { return Time::frameCount(); }
  void Mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(frame())); }

  test::TestApp t;
  Trace trace;
};

struct Recorder : Component {
  Trace* trace = nullptr;
  void Update() override { trace->push_back("Update@" + std::to_string(Time::frameCount())); }
  void LateUpdate() override { trace->push_back("LateUpdate@" + std::to_string(Time::frameCount())); }
};

TEST_F(TaskTest, RunsAtOnceUntilItWaitsThenResumesOnTheLoopAfterUpdate) {
  Object::Create("rec")->AddComponent<Recorder>()->trace = &trace;
  auto co = [&]() -> Task<int> {
    Mark("start");
    co_await Yield();
    Mark("yielded");
    co_await Yield();
    Mark("yielded again");
    co_return 7;
  };
  Task<int> task = co();
  Mark("returned");
  t.RunFrames(2);
  EXPECT_EQ(trace, (Trace{"start@0", "returned@0", "Update@1", "yielded@1", "LateUpdate@1", "Update@2",
                          "yielded again@2", "LateUpdate@2"}));
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), 7);
}

TEST_F(TaskTest, DelayCountsItsKindOfTime) {
  struct Case {
    const char* name;
    DelayKind kind;
    double timeScale;
    double seconds;
    int frames;  // the frame it completes on, counted from the frame it began in
  };
  const Case cases[] = {
      {"scaled", DelayKind::Scaled, 1.0, 0.5, 30},
      {"scaled at half speed", DelayKind::Scaled, 0.5, 0.5, 60},
      {"unscaled at half speed", DelayKind::Unscaled, 0.5, 0.5, 30},
      {"realtime at half speed", DelayKind::Realtime, 0.5, 0.5, 30},
      {"unscaled with time stopped", DelayKind::Unscaled, 0.0, 0.25, 15},
      {"zero still waits a frame", DelayKind::Scaled, 1.0, 0.0, 1},
      {"negative still waits a frame", DelayKind::Realtime, 1.0, -1.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestApp app;
    Time::SetTimeScale(c.timeScale);
    app.RunFrames(4);
    int began = frame();
    int doneAt = -1;
    auto co = [&]() -> Task<void> {
      co_await Delay(c.seconds, c.kind);
      doneAt = frame();
    };
    co();
    app.RunFrames(c.frames + 3);
    EXPECT_EQ(doneAt - began, c.frames);
  }
}

TEST_F(TaskTest, RealtimeDelayFollowsTheClockAndUnscaledTheFrames) {
  Task<void> real = Delay(5, DelayKind::Realtime);
  Task<void> unscaled = Delay(5, DelayKind::Unscaled);
  t.RunFrames(1);
  t.clock().Advance(10);  // away from the app: no frames ran
  t.RunFrames(1);
  EXPECT_TRUE(real.IsCompletedSuccessfully());
  EXPECT_FALSE(unscaled.IsCompleted());
}

TEST_F(TaskTest, WaitUntilInsideATaskPollsOncePerFrame) {
  bool flag = false;
  int polls = 0;
  auto co = [&]() -> Task<void> {
    co_await WaitUntil([&] {
      ++polls;
      return flag;
    });
    Mark("until");
  };
  Task<void> task = co();
  t.RunFrames(3);
  flag = true;
  t.RunFrames(1);
  EXPECT_EQ(trace, (Trace{"until@4"}));
  EXPECT_EQ(polls, 5);  // once when it began, then once in each of frames 1 to 4
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// ---- WhenAll ----

TEST_F(TaskTest, WhenAllJoinsResultsInInputOrder) {
  CompletionSource<int> a, b, c;
  Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{a.task(), b.task(), c.task()});
  c.SetResult(3);
  a.SetResult(1);
  t.RunFrames(1);
  EXPECT_FALSE(all.IsCompleted());
  b.SetResult(2);
  t.RunFrames(1);
  ASSERT_TRUE(all.IsCompletedSuccessfully());
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TaskTest, WhenAllOutcomes) {
  enum Outcome { Ok, Fault, Cancel };
  struct Case {
    const char* name;
    std::vector<Outcome> inputs;
    TaskStatus expected;
    const char* error;  // the error the join faults with
  };
  const std::vector<Case> cases = {
      {"all succeed", {Ok, Ok, Ok}, TaskStatus::Succeeded, nullptr},
      {"one faults", {Ok, Fault, Ok}, TaskStatus::Faulted, "input 1"},
      {"first fault wins over a later one", {Fault, Ok, Fault}, TaskStatus::Faulted, "input 0"},
      {"fault wins over cancel", {Cancel, Fault}, TaskStatus::Faulted, "input 1"},
      {"one canceled", {Ok, Cancel}, TaskStatus::Canceled, nullptr},
      {"empty list", {}, TaskStatus::Succeeded, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CompletionSource<void>> sources(c.inputs.size());
    std::vector<Task<void>> tasks;
    for (auto& s : sources) tasks.push_back(s.task());
    Task<void> all = WhenAll(tasks);
    // Complete them last to first: the outcome must not depend on completion order.
    for (size_t i = c.inputs.size(); i-- > 0;) {
      if (c.inputs[i] == Ok) sources[i].SetResult();
      if (c.inputs[i] == Fault)
        sources[i].SetException(std::make_exception_ptr(std::runtime_error("input " + std::to_string(i))));
      if (c.inputs[i] == Cancel) sources[i].SetCanceled();
    }
    t.RunFrames(1);
    EXPECT_EQ(all.Status(), c.expected);
    if (c.error) {
      try {
        all.Result();
        ADD_FAILURE() << "no error";
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), c.error);
      }
    }
  }
}

TEST_F(TaskTest, WhenAllVariadicAndBadInputs) {
  CompletionSource<void> a, b;
  Task<void> both = WhenAll(a.task(), b.task(), Yield());
  a.SetResult();
  b.SetResult();
  t.RunFrames(1);
  EXPECT_TRUE(both.IsCompletedSuccessfully());

  Task<void> withEmpty = WhenAll(std::vector<Task<void>>{CompletedTask(), Task<void>()});
  EXPECT_TRUE(withEmpty.IsFaulted());
}

// ---- completion sources and results ----

TEST_F(TaskTest, ResultOfEachOutcome) {
  CompletionSource<int> pending, faulted, canceled;
  faulted.SetException(std::make_exception_ptr(std::out_of_range("no such level")));
  canceled.SetCanceled();
  EXPECT_THROW(pending.task().Result(), std::logic_error);
  EXPECT_THROW(faulted.task().Result(), std::out_of_range);
  EXPECT_THROW(canceled.task().Result(), OperationCanceledException);
  EXPECT_THROW(Task<int>().Result(), std::logic_error);
  EXPECT_TRUE(canceled.task().IsCompleted());
  EXPECT_FALSE(canceled.task().IsFaulted());
}

TEST_F(TaskTest, ACompletionSourceKeepsItsFirstOutcome) {
  CompletionSource<std::string> source;
  EXPECT_TRUE(source.TrySetResult("first"));
  EXPECT_FALSE(source.TrySetResult("second"));
  EXPECT_FALSE(source.TrySetCanceled());
  source.SetException(std::make_exception_ptr(std::runtime_error("late")));
  EXPECT_TRUE(t.log().Contains("CompletionSource.SetException: the task has already completed"));
  EXPECT_EQ(source.task().Result(), "first");
}

TEST_F(TaskTest, AwaitingRethrowsAndAFaultedTaskCarriesTheError) {
  CompletionSource<int> source;
  std::string seen;
  auto inner = [&]() -> Task<int> { co_return co_await source.task() + 1; };
  auto outer = [&]() -> Task<void> {
    try {
      co_await inner();
    } catch (const std::runtime_error& e) {
      seen = e.what();
      throw;
    }
  };
  Task<void> task = outer();
  source.SetException(std::make_exception_ptr(std::runtime_error("shop closed")));
  t.RunFrames(1);
  EXPECT_EQ(seen, "shop closed");
  EXPECT_TRUE(task.IsFaulted());
}

// ---- from other threads ----

TEST_F(TaskTest, PostedActionsRunOnTheMainLoopInOrder) {
  CompletionSource<int> source;
  auto co = [&]() -> Task<void> {
    int v = co_await source.task();
    Mark("awaiter got " + std::to_string(v));
  };
  co();
  bool workerSawMain = true;
  std::thread worker([&] {
    workerSawMain = MainThread::IsMainThread();
    for (const char* name : {"a", "b", "c"})
      MainThread::Post([&, name] { trace.push_back(std::string(name) + (MainThread::IsMainThread() ? " main" : " other")); });
    MainThread::Post([&] { source.SetResult(42); });
  });
  worker.join();
  EXPECT_TRUE(trace.empty());  // nothing runs on the worker, nor before the drain
  t.RunFrames(1);
  EXPECT_EQ(trace, (Trace{"a main", "b main", "c main", "awaiter got 42@1"}));
  EXPECT_FALSE(workerSawMain);
  EXPECT_TRUE(MainThread::IsMainThread());
}

TEST_F(TaskTest, AThrowingPostedActionIsLoggedAndTheOthersRun) {
  MainThread::Post([&] { trace.push_back("1"); });
  MainThread::Post([] { throw std::runtime_error("bad callback"); });
  MainThread::Post([&] { trace.push_back("3"); });
  MainThread::Post(nullptr);
  t.RunFrames(1);
  EXPECT_EQ(trace, (Trace{"1", "3"}));
  EXPECT_EQ(t.log().Count("MainThread action failed: std::runtime_error: bad callback"), 1);
}

TEST_F(TaskTest, ActionsPostedByAnActionWaitForTheNextDrain) {
  MainThread::Post([&] {
    Mark("outer");
    MainThread::Post([&] { Mark("inner"); });
  });
  t.RunFrames(2);
  EXPECT_EQ(trace, (Trace{"outer@1", "inner@2"}));
}

// ---- cancellation ----

TEST_F(TaskTest, CancelingAWaitEndsTheAwaitWithOperationCanceled) {
  struct Case {
    const char* name;
    bool cancelFirst;
    bool yield;
  };
  const Case cases[] = {
      {"delay canceled while waiting", false, false},
      {"yield canceled while waiting", false, true},
      {"delay on a canceled token", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CancellationTokenSource cts;
    if (c.cancelFirst) cts.Cancel();
    bool canceled = false;
    bool ranOn = false;
    auto co = [&]() -> Task<void> {
      try {
        if (c.yield) co_await Yield(cts.Token());
        else co_await Delay(10, DelayKind::Scaled, cts.Token());
        ranOn = true;
      } catch (const OperationCanceledException&) {
        canceled = true;
        throw;
      }
    };
    Task<void> task = co();
    cts.Cancel();
    EXPECT_FALSE(canceled && !c.cancelFirst);  // not inside Cancel
    t.RunFrames(1);
    EXPECT_TRUE(canceled);
    EXPECT_FALSE(ranOn);
    EXPECT_TRUE(task.IsCanceled());
  }
}

TEST_F(TaskTest, TokenRegistrations) {
  CancellationTokenSource cts;
  CancellationToken token = cts.Token();
  auto kept = token.Register([&] { trace.push_back("kept"); });
  auto dropped = token.Register([&] { trace.push_back("dropped"); });
  token.Register([] { throw std::runtime_error("bad listener"); });
  token.Register([&] { trace.push_back("after the throw"); });
  dropped.Dispose();
  cts.Cancel();
  cts.Cancel();
  token.Register([&] { trace.push_back("late"); });
  EXPECT_EQ(trace, (Trace{"kept", "after the throw", "late"}));
  EXPECT_TRUE(t.log().Contains("std::runtime_error: bad listener"));
  EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
  EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

// ---- unobserved errors ----

TEST_F(TaskTest, ForgetLogsOnlyErrors) {
  struct Case {
    const char* name;
    bool forgetFirst;
    int outcome;  // 0 succeed, 1 fault, 2 cancel
    int exceptionLines;
  };
  const Case cases[] = {
      {"faulted, forgotten while pending", true, 1, 1},
      {"faulted, forgotten after", false, 1, 1},
      {"canceled", true, 2, 0},
      {"succeeded", true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.log().Clear();
    CompletionSource<void> gate;
    auto co = [&]() -> Task<void> {
      co_await gate.task();
      if (c.outcome == 1) throw std::runtime_error("save failed");
      if (c.outcome == 2) throw OperationCanceledException();
    };
    Task<void> task = co();
    if (c.forgetFirst) task.Forget();
    gate.SetResult();
    t.RunFrames(1);
    if (!c.forgetFirst) task.Forget();
    task.Forget();  // twice is once
    EXPECT_EQ(t.log().CountOfType(LogType::Exception), c.exceptionLines);
    if (c.exceptionLines) {
      EXPECT_TRUE(t.log().Contains("Unobserved task exception: std::runtime_error: save failed"));
    }
  }
}

TEST_F(TaskTest, AFaultedTaskNobodyLookedAtIsLoggedWhenItGoes) {
  enum Look { Nothing, Await, ReadResult, ReadException, Join, Forget };
  struct Case {
    const char* name;
    Look look;
    bool fault;
    int whileHeld;  // exception lines while the task is still held
    int afterDrop;  // ... and once it has gone
  };
  const Case cases[] = {
      {"dropped unlooked-at", Nothing, true, 0, 1},
      {"awaited", Await, true, 0, 0},
      {"result read", ReadResult, true, 0, 0},
      {"error read", ReadException, true, 0, 0},
      {"joined", Join, true, 0, 0},
      {"forgotten: logged at once, not again", Forget, true, 1, 1},
      {"canceled", Nothing, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.log().Clear();
    {
      CompletionSource<int> source;
      Task<int> task = source.task();
      if (c.fault) source.SetException(std::make_exception_ptr(std::runtime_error("disk full")));
      else source.SetCanceled();
      auto awaiter = [](Task<int> in) -> Task<void> {
        try {
          co_await in;
        } catch (const std::runtime_error&) {
        }
      };
      Task<std::vector<int>> all;
      switch (c.look) {
        case Await: awaiter(task); break;
        case ReadResult: EXPECT_THROW(task.Result(), std::runtime_error); break;
        case ReadException: EXPECT_TRUE(task.Exception()); break;
        case Join: all = WhenAll(std::vector<Task<int>>{task}); break;
        case Forget: task.Forget(); break;
        case Nothing: break;
      }
      t.RunFrames(1);
      if (all.valid()) {
        EXPECT_TRUE(all.Exception());  // the join carries the error on
      }
      EXPECT_EQ(t.log().CountOfType(LogType::Exception), c.whileHeld);
    }
    t.RunFrames(1);
    EXPECT_EQ(t.log().CountOfType(LogType::Exception), c.afterDrop);
    if (c.afterDrop) {
      EXPECT_TRUE(t.log().Contains("Unobserved task exception: std::runtime_error: disk full"));
    }
  }
}

TEST_F(TaskTest, AnErrorAReporterTookStaysAnErrorLineAndIsNotLoggedAsAnException) {
  std::vector<std::string> taken;
  int id = UnhandledError::AddHandler([&](const std::exception_ptr& e, const char* where) {
    taken.push_back(std::string(where) + " " + DescribeException(e));
  });
  CompletionSource<void> source;
  source.task().Forget();
  source.SetException(std::make_exception_ptr(std::runtime_error("sync failed")));
  UnhandledError::RemoveHandler(id);
  EXPECT_EQ(taken, std::vector<std::string>{"task std::runtime_error: sync failed"});
  EXPECT_EQ(t.log().CountOfType(LogType::Exception), 0);
  EXPECT_EQ(t.log().Count("Unobserved task exception: std::runtime_error: sync failed"), 1);
}

// ---- destroys ----

TEST_F(TaskTest, ContinuationsNeverRunInsideADestroy) {
  struct Dying : Component {
    bool* inDestroy;
    CompletionSource<void>* source;
    void OnDestroy() override {
      *inDestroy = true;
      source->SetResult();
      *inDestroy = false;
    }
  };
  bool inDestroy = false;
  CompletionSource<void> source;
  Object* o = Object::Create("dying");
  auto* dying = o->AddComponent<Dying>();
  dying->inDestroy = &inDestroy;
  dying->source = &source;
  CancellationToken token = DestroyCancellationToken(dying);

  std::vector<bool> resumedInDestroy;
  auto onResult = [&]() -> Task<void> {
    co_await source.task();
    resumedInDestroy.push_back(inDestroy);
    Mark("result");
  };
  auto onToken = [&]() -> Task<void> {
    try {
      co_await Delay(100, DelayKind::Scaled, token);
    } catch (const OperationCanceledException&) {
      resumedInDestroy.push_back(inDestroy);
      Mark("canceled");
    }
  };
  onResult();
  onToken();
  t.RunFrames(1);
  Object::Destroy(o);
  t.RunFrames(1);  // destroyed at the end of frame 2
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(token.IsCancellationRequested());
  t.RunFrames(1);
  EXPECT_EQ(trace, (Trace{"canceled@3", "result@3"}));  // the token fires before OnDestroy
  EXPECT_EQ(resumedInDestroy, (std::vector<bool>{false, false}));
  EXPECT_TRUE(DestroyCancellationToken(nullptr).IsCancellationRequested());
}

TEST(TaskShutdownTest, CompletingATaskWhileTheAppShutsDownIsSafe) {
  struct Completer : Component {
    CompletionSource<void>* source;
    void OnDestroy() override { source->SetResult(); }
  };
  CompletionSource<void> source;
  bool resumed = false;
  auto co = [&]() -> Task<void> {
    co_await source.task();
    resumed = true;
  };
  {
    test::TestApp app;  // no task loop made yet: the first completion makes it, mid-teardown
    Object::Create("c")->AddComponent<Completer>()->source = &source;
    co();
    app.RunFrames(1);
  }
  EXPECT_FALSE(resumed);  // the loop is gone with its App; nothing runs after it
  EXPECT_TRUE(source.task().IsCompletedSuccessfully());
}

TEST(TaskShutdownTest, WaitingTasksAreFreedWithTheirApp) {
  struct Guard {
    int* live;
    explicit Guard(int* l) : live(l) { ++*live; }
    ~Guard() { --*live; }
  };
  int live = 0;
  auto delayed = [&]() -> Task<void> {
    Guard g(&live);
    co_await Delay(100);
  };
  auto yielding = [&]() -> Task<void> {
    Guard g(&live);
    for (;;) co_await Yield();
  };
  auto polling = [&]() -> Task<void> {
    Guard g(&live);
    co_await WaitUntil([] { return false; });
  };
  // Awaits on awaits, as a request's caller's caller waits: the whole chain goes, not
  // only the coroutine at its tip.
  auto middle = [&]() -> Task<int> {
    Guard g(&live);
    co_await yielding();
    co_return 1;
  };
  auto outer = [&]() -> Task<void> {
    Guard g(&live);
    co_await middle();
  };
  {
    test::TestApp app;
    delayed();
    yielding();
    polling();
    outer();
    app.RunFrames(2);
    EXPECT_EQ(live, 6);
  }
  EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace engine
