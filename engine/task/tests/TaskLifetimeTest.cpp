// Owning values kept across a task wait are released exactly once, whatever the wait,
// and the tasks awaited are let go of as well.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/task/Task.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

using Owned = std::shared_ptr<int>;

class TaskLifetimeTest : public ::testing::Test {
 protected:
  TaskLifetimeTest() { t.app().Service<TaskService>(); }
  test::TestApp t;
};

Task<void> Hold(Owned p) {
  co_await Yield();
  ++*p;
}

Task<Owned> Echo(Owned p) {
  co_await Yield();
  co_return p;
}

TEST_F(TaskLifetimeTest, EachTaskWaitReleasesWhatItKeptExactlyOnce) {
  struct Case {
    const char* name;
    std::function<Task<void>(Owned, long* after)> run;
  };
  const Case cases[] = {
      {"Yield",
       [](Owned p, long* after) -> Task<void> {
         co_await Yield();
         *after = p.use_count();
       }},
      {"Delay, scaled",
       [](Owned p, long* after) -> Task<void> {
         co_await Delay(0.1);
         *after = p.use_count();
       }},
      {"Delay, unscaled",
       [](Owned p, long* after) -> Task<void> {
         co_await Delay(0.1, DelayKind::Unscaled);
         *after = p.use_count();
       }},
      {"Delay, realtime",
       [](Owned p, long* after) -> Task<void> {
         co_await Delay(0.1, DelayKind::Realtime);
         *after = p.use_count();
       }},
      {"WaitUntil, owned value as argument",
       [](Owned p, long* after) -> Task<void> {
         co_await WaitUntil([](const Owned& q) { return *q > 0; }, p);
         *after = p.use_count();
       }},
      {"WaitWhile, borrowing lambda",
       [](Owned p, long* after) -> Task<void> {
         co_await WaitWhile([&p] { return *p == 0; });
         *after = p.use_count();
       }},
      {"WhenAll of tasks that hold copies",
       [](Owned p, long* after) -> Task<void> {
         co_await WhenAll(Hold(p), Hold(p), Delay(0.05));
         *after = p.use_count();
       }},
      {"a task's owning result",
       [](Owned p, long* after) -> Task<void> {
         Owned back = co_await Echo(p);
         *after = p.use_count() - 1;  // `back` is a copy too
       }},
      {"a canceled delay",
       [](Owned p, long* after) -> Task<void> {
         CancellationTokenSource cts;
         Task<void> wait = Delay(10, DelayKind::Scaled, cts.Token());
         cts.Cancel();
         try {
           co_await wait;
         } catch (const OperationCanceledException&) {
           *after = p.use_count();
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = std::make_shared<int>(0);
    long after = -100;
    Task<void> task = c.run(p, &after);
    t.RunFrames(1);
    *p = 1;  // what the predicates wait for
    t.RunFor(0.5);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(after, 2);
    EXPECT_EQ(p.use_count(), 1);
  }
}

TEST_F(TaskLifetimeTest, AwaitingACompletionSourceLetsGoOfItsTask) {
  struct Case {
    const char* name;
    bool fail;
  };
  for (const Case& c : {Case{"result", false}, Case{"error", true}}) {
    SCOPED_TRACE(c.name);
    CompletionSource<Owned> source;
    std::weak_ptr<detail::TaskState<Owned>> state = source.task().state();
    auto p = std::make_shared<int>(0);
    long after = -100;
    auto co = [](CompletionSource<Owned>& s, Owned keep, long* out) -> Task<void> {
      try {
        Owned got = co_await s.task();
        *out = keep.use_count() - 1;
      } catch (const std::runtime_error&) {
        *out = keep.use_count();
      }
    };
    Task<void> waiting = co(source, p, &after);
    t.RunFrames(1);
    if (c.fail) source.SetException(std::make_exception_ptr(std::runtime_error("gone")));
    else source.SetResult(p);
    t.RunFrames(1);
    ASSERT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_EQ(after, c.fail ? 2 : 3);            // the source's result is a copy too
    EXPECT_EQ(state.use_count(), 1);             // only the source holds its task now
    EXPECT_EQ(p.use_count(), c.fail ? 1 : 2);    // and, when it succeeded, its result
  }
}

}  // namespace
}  // namespace engine
