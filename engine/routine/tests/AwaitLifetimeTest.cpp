// Owning values kept across a wait are released exactly once, whatever the wait. The
// compiler this project builds with destroys twice what a lambda captures by copy when
// the lambda is written inside a co_await, so the waits that take a callable refuse an
// owning temporary and take the owned values as arguments instead.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

struct Host : Component {};

using Owned = std::shared_ptr<int>;

// What a capturing lambda looks like to a wait.
auto OwningPredicate(Owned p) {
  return [p] { return *p > 0; };
}
auto BorrowingPredicate(const Owned& p) {
  return [&p] { return *p > 0; };
}
using OwningLambda = decltype(OwningPredicate(nullptr));
using BorrowingLambda = decltype(BorrowingPredicate(std::declval<const Owned&>()));

static_assert(!std::is_constructible_v<WaitUntil, OwningLambda>, "an owning temporary is refused");
static_assert(!std::is_constructible_v<WaitWhile, OwningLambda>, "an owning temporary is refused");
static_assert(std::is_constructible_v<WaitUntil, OwningLambda&>, "a named callable is copied");
static_assert(std::is_constructible_v<WaitWhile, const OwningLambda&>, "a named callable is copied");
static_assert(std::is_constructible_v<WaitUntil, BorrowingLambda>, "a borrowing temporary owns nothing");
static_assert(std::is_constructible_v<WaitUntil, bool (*)(const Owned&), Owned>, "owned values go as arguments");
static_assert(!std::is_constructible_v<WaitUntil, bool (*)(const Owned&), std::string>, "arguments must fit");
static_assert(std::is_copy_constructible_v<WaitUntil>, "a wait is still an ordinary value");

class AwaitLifetimeTest : public ::testing::Test {
 protected:
  AwaitLifetimeTest() { host = Object::Create("host")->AddComponent<Host>(); }

  test::TestApp t;
  Host* host;
};

// Each row waits once in a routine that took its own copy of `p`; `release` lets the
// wait end. After the wait only the routine's copy is left, and none once it has ended.
TEST_F(AwaitLifetimeTest, EachRoutineWaitReleasesWhatItKeptExactlyOnce) {
  struct Case {
    const char* name;
    std::function<Routine(Owned, long* after)> run;
    std::function<void(test::TestApp&, const Owned&)> release;
  };
  auto setFlag = [](test::TestApp&, const Owned& p) { *p = 1; };
  auto frames = [](test::TestApp& app, const Owned&) { app.RunFor(0.5); };
  const Case cases[] = {
      {"WaitSeconds",
       [](Owned p, long* after) -> Routine {
         co_await WaitSeconds(0.1);
         *after = p.use_count();
       },
       frames},
      {"WaitRealtime",
       [](Owned p, long* after) -> Routine {
         co_await WaitRealtime(0.1);
         *after = p.use_count();
       },
       frames},
      {"NextFrame",
       [](Owned p, long* after) -> Routine {
         co_await NextFrame();
         *after = p.use_count();
       },
       frames},
      {"EndOfFrame",
       [](Owned p, long* after) -> Routine {
         co_await EndOfFrame();
         *after = p.use_count();
       },
       frames},
      {"WaitUntil, owned value as argument",
       [](Owned p, long* after) -> Routine {
         co_await WaitUntil([](const Owned& q) { return *q > 0; }, p);
         *after = p.use_count();
       },
       setFlag},
      {"WaitWhile, owned value as argument",
       [](Owned p, long* after) -> Routine {
         co_await WaitWhile([](const Owned& q) { return *q == 0; }, p);
         *after = p.use_count();
       },
       setFlag},
      {"WaitUntil, borrowing lambda",
       [](Owned p, long* after) -> Routine {
         co_await WaitUntil([&p] { return *p > 0; });
         *after = p.use_count();
       },
       setFlag},
      {"WaitUntil, named owning lambda",
       [](Owned p, long* after) -> Routine {
         auto ready = [p] { return *p > 0; };
         co_await WaitUntil(ready);
         *after = p.use_count() - 1;  // `ready` still holds its copy
       },
       setFlag},
      {"child routine",
       [](Owned p, long* after) -> Routine {
         co_await [](Owned q) -> Routine { co_await WaitUntil([&q] { return *q > 0; }); }(p);
         *after = p.use_count();
       },
       setFlag},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = std::make_shared<int>(0);
    long after = -100;
    RoutineHandle h = StartRoutine(host, c.run(p, &after));
    ASSERT_TRUE(h.IsRunning());
    EXPECT_GE(p.use_count(), 2);
    t.RunFrames(1);
    c.release(t, p);
    t.RunFrames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(after, 2);
    EXPECT_EQ(p.use_count(), 1);
  }
}

TEST_F(AwaitLifetimeTest, AwaitingAnotherRoutinesHandleKeepsNeitherAlive) {
  auto p = std::make_shared<int>(0);
  long after = -100;
  RoutineHandle inner = StartRoutine(host, [](Owned q) -> Routine { co_await WaitUntil([&q] { return *q > 0; }); }(p));
  RoutineHandle outer = StartRoutine(host, [](RoutineHandle h, Owned q, long* out) -> Routine {
    co_await h;
    *out = q.use_count();
  }(inner, p, &after));
  t.RunFrames(2);
  EXPECT_EQ(p.use_count(), 3);
  *p = 1;
  t.RunFrames(2);
  EXPECT_FALSE(outer.IsRunning());
  EXPECT_EQ(after, 2);
  EXPECT_EQ(p.use_count(), 1);
}

TEST_F(AwaitLifetimeTest, AStoppedWaitReleasesItsOwnedValues) {
  auto p = std::make_shared<int>(0);
  RoutineHandle h = StartRoutine(host, [](Owned q) -> Routine {
    co_await WaitUntil([](const Owned& r) { return *r > 0; }, std::move(q));
  }(p));
  t.RunFrames(1);
  EXPECT_EQ(p.use_count(), 2);  // only the wait's copy: the parameter was moved into it
  h.Stop();
  EXPECT_EQ(p.use_count(), 1);
}

}  // namespace
}  // namespace engine
