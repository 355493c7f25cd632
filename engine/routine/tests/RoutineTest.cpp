#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

struct Host : Component {};

// Counts live instances so tests can see coroutine frames being freed.
struct Guard {
  explicit Guard(int* live) : live_(live) { ++*live_; }
  ~Guard() { --*live_; }
  int* live_;
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    object = Object::Create("host");
    host = object->AddComponent<Host>();
  }
  int frame() { return Time::frameCount(); }
  void Mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(frame())); }

  test::TestApp t;
  Object* object;
  Host* host;
  Trace trace;
};

// ---- first step and timed waits ----

TEST_F(RoutineTest, FirstStepRunsBeforeStartReturns) {
  auto co = [&]() -> Routine {
    Mark("first");
    co_await NextFrame();
    Mark("second");
  };
  t.RunFrames(2);
  RoutineHandle h = StartRoutine(host, co());
  Mark("returned");
  EXPECT_EQ(trace, (Trace{"first@2", "returned@2"}));
  EXPECT_TRUE(h.IsRunning());
  t.RunFrames(1);
  EXPECT_EQ(trace, (Trace{"first@2", "returned@2", "second@3"}));
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, WaitSecondsResumesOnTheFirstFrameThatReachesTheWait) {
  struct Case {
    double fps;
    double timeScale;
    double wait;
    int framesAfterStart;  // the frame it resumes on, counted from the frame it began in
  };
  const Case cases[] = {
      {60, 1.0, 0.5, 30},       // 30 frames of 1/60 s make exactly 0.5 s
      {60, 0.5, 0.5, 60},       // half speed: twice the frames
      {30, 1.0, 0.5, 15},
      {60, 1.0, 1.0 / 60, 1},
      {60, 1.0, 0.51, 31},      // not yet reached at frame 30
      {60, 1.0, 0.0, 1},        // never in the frame the wait began
      {60, 1.0, -2.0, 1},
      {60, 0.0, 0.0, 1},        // a zero wait still ends while time stands still
      {10, 1.0, 1.0, 10},       // large steps stay exact too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("fps " + std::to_string(c.fps) + " scale " + std::to_string(c.timeScale) + " wait " +
                 std::to_string(c.wait));
    test::TestAppOptions options;
    options.frameDelta = 1.0 / c.fps;
    test::TestApp app(options);
    Host* h = Object::Create("h")->AddComponent<Host>();
    Time::SetTimeScale(c.timeScale);
    app.RunFrames(7);
    int started = Time::frameCount();
    int resumed = -1;
    auto co = [&]() -> Routine {
      co_await WaitSeconds(c.wait);
      resumed = Time::frameCount();
    };
    StartRoutine(h, co());
    app.RunFrames(c.framesAfterStart + 5);
    EXPECT_EQ(resumed - started, c.framesAfterStart);
  }
}

// Where in its frame a wait begins does not change the frame it ends on.
TEST_F(RoutineTest, WaitSecondsCountsFromTheFrameItBeganInWhateverThePhase) {
  enum Where { InUpdate, InRoutine, InLateUpdate, AtEndOfFrame };
  struct Starter : Component {
    Where where;
    int atFrame = 5;
    std::function<void()> start;
    void Update() override {
      if (where == InUpdate && Time::frameCount() == atFrame) start();
    }
    void LateUpdate() override {
      if (where == InLateUpdate && Time::frameCount() == atFrame) start();
    }
  };
  for (Where where : {InUpdate, InRoutine, InLateUpdate, AtEndOfFrame}) {
    SCOPED_TRACE(static_cast<int>(where));
    test::TestApp app;
    Object* o = Object::Create("o");
    Host* h = o->AddComponent<Host>();
    auto* starter = o->AddComponent<Starter>();
    starter->where = where;
    int began = -1, resumed = -1;
    auto waiter = [&]() -> Routine {
      began = Time::frameCount();
      co_await WaitSeconds(0.5);
      resumed = Time::frameCount();
    };
    starter->start = [&] { StartRoutine(h, waiter()); };
    auto launcher = [&]() -> Routine {
      while (Time::frameCount() < 5) co_await NextFrame();
      if (where == AtEndOfFrame) co_await EndOfFrame();
      starter->start();
    };
    if (where == InRoutine || where == AtEndOfFrame) StartRoutine(h, launcher());
    app.RunFrames(40);
    EXPECT_EQ(began, 5);
    EXPECT_EQ(resumed, 35);
  }
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroButRealtimeDoesNot) {
  int scaledAt = -1, realAt = -1;
  auto scaled = [&]() -> Routine {
    co_await WaitSeconds(0.5);
    scaledAt = frame();
  };
  auto real = [&]() -> Routine {
    co_await WaitRealtime(0.5);
    realAt = frame();
  };
  Time::SetTimeScale(0);
  StartRoutine(host, scaled());
  StartRoutine(host, real());
  t.RunFrames(100);
  EXPECT_EQ(realAt, 30);
  EXPECT_EQ(scaledAt, -1);
  Time::SetTimeScale(1);
  t.RunFrames(30);
  EXPECT_EQ(scaledAt, 130);
}

TEST_F(RoutineTest, RealtimeWaitFollowsTheClockNotTheFrameSteps) {
  int at = -1;
  auto co = [&]() -> Routine {
    co_await WaitRealtime(5);
    at = frame();
  };
  StartRoutine(host, co());
  t.RunFrames(2);
  t.clock().Advance(10);  // the app was away: real time moved, frame time did not
  t.RunFrames(1);
  EXPECT_EQ(at, 3);
}

TEST_F(RoutineTest, BadWaitLengthIsLoggedAndWaitsOneFrame) {
  int at = -1;
  auto co = [&]() -> Routine {
    co_await WaitSeconds(std::nan(""));
    at = frame();
  };
  StartRoutine(host, co());
  t.RunFrames(1);
  EXPECT_EQ(at, 1);
  EXPECT_TRUE(t.log().Contains("WaitSeconds: the wait is not a number"));
}

TEST_F(RoutineTest, EqualDueTimesResumeInTheOrderTheyBegan) {
  auto co = [&](std::string name) -> Routine {
    co_await WaitSeconds(0.1);
    trace.push_back(name);
  };
  for (const char* n : {"a", "b", "c", "d"}) StartRoutine(host, co(n));
  t.RunFor(0.2);
  EXPECT_EQ(trace, (Trace{"a", "b", "c", "d"}));
}

// ---- run and start ----

TEST_F(RoutineTest, RunWaitsForTheChildAndStartDoesNot) {
  struct Case {
    const char* name;
    bool run;
    bool childWaits;
    Trace expected;
  };
  const Case cases[] = {
      {"run, child waits", true, true, {"a1@0", "b1@0", "b2@1", "a2@1", "a3@2"}},
      {"start, child waits", false, true, {"a1@0", "b1@0", "a2@0", "b2@1", "a3@1"}},  // b began waiting first
      {"run, child never waits", true, false, {"a1@0", "b1@0", "b2@0", "a2@0", "a3@1"}},
      {"start, child never waits", false, false, {"a1@0", "b1@0", "b2@0", "a2@0", "a3@1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    test::TestApp app;
    Host* h = Object::Create("h")->AddComponent<Host>();
    auto child = [&](bool waits) -> Routine {
      Mark("b1");
      if (waits) co_await NextFrame();
      Mark("b2");
    };
    auto parent = [&]() -> Routine {
      Mark("a1");
      if (c.run) co_await child(c.childWaits);
      else StartRoutine(h, child(c.childWaits));
      Mark("a2");
      co_await NextFrame();
      Mark("a3");
    };
    StartRoutine(h, parent());
    app.RunFrames(3);
    EXPECT_EQ(trace, c.expected);
  }
}

TEST_F(RoutineTest, NestedChildrenUnwindInOneStep) {
  auto leaf = [&]() -> Routine {
    co_await WaitSeconds(0.05);
    Mark("leaf");
  };
  auto mid = [&]() -> Routine {
    co_await leaf();
    Mark("mid");
  };
  auto top = [&]() -> Routine {
    co_await mid();
    Mark("top");
  };
  RoutineHandle h = StartRoutine(host, top());
  t.RunFrames(3);
  EXPECT_EQ(trace, (Trace{"leaf@3", "mid@3", "top@3"}));
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, StoppingAParentStopsItsChildAndGrandchild) {
  int live = 0;
  auto grandchild = [&]() -> Routine {
    Guard g(&live);
    co_await WaitSeconds(1);
    Mark("grandchild resumed");
  };
  auto child = [&]() -> Routine {
    Guard g(&live);
    co_await grandchild();
    Mark("child resumed");
  };
  auto parent = [&]() -> Routine {
    Guard g(&live);
    co_await child();
    Mark("parent resumed");
  };
  RoutineHandle h = StartRoutine(host, parent());
  t.RunFrames(5);
  EXPECT_EQ(live, 3);
  h.Stop();
  EXPECT_EQ(live, 0);  // every frame's locals are gone
  EXPECT_FALSE(h.IsRunning());
  t.RunFor(2);
  EXPECT_TRUE(trace.empty());
}

TEST_F(RoutineTest, RoutineStoppingItselfRunsOnToItsNextWaitThenIsFreed) {
  int live = 0;
  RoutineHandle self;
  auto co = [&]() -> Routine {
    Guard g(&live);
    co_await NextFrame();
    self.Stop();
    Mark("after stop");
    EXPECT_EQ(live, 1);  // not freed while it runs
    co_await NextFrame();
    Mark("never");
  };
  self = StartRoutine(host, co());
  t.RunFrames(3);
  EXPECT_EQ(trace, (Trace{"after stop@1"}));
  EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, StopAllStopsOnlyThatOwnersRoutines) {
  Host* other = Object::Create("other")->AddComponent<Host>();
  auto co = [&](std::string name) -> Routine {
    co_await NextFrame();
    trace.push_back(name);
  };
  StartRoutine(host, co("mine 1"));
  StartRoutine(host, co("mine 2"));
  StartRoutine(other, co("theirs"));
  StopAllRoutines(host);
  t.RunFrames(1);
  EXPECT_EQ(trace, (Trace{"theirs"}));
}

// ---- owners going away ----

TEST_F(RoutineTest, RoutinesEndWithTheirOwner) {
  struct Case {
    const char* name;
    std::function<void(Object* child, Host* c)> act;
    bool resumes;
  };
  const Case cases[] = {
      {"object destroyed", [](Object* o, Host*) { Object::Destroy(o); }, false},
      {"object destroyed at once", [](Object* o, Host*) { Object::DestroyImmediate(o); }, false},
      {"component destroyed", [](Object*, Host* c) { Object::Destroy(c); }, false},
      {"object deactivated", [](Object* o, Host*) { o->SetActive(false); }, false},
      {"parent deactivated", [](Object* o, Host*) { o->parent()->SetActive(false); }, false},
      {"parent destroyed", [](Object* o, Host*) { Object::Destroy(o->parent()); }, false},
      {"component disabled", [](Object*, Host* c) { c->SetEnabled(false); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestApp app;
    Object* parent = Object::Create("parent");
    Object* child = Object::Create("child", parent);
    Host* h = child->AddComponent<Host>();
    int live = 0;
    bool resumed = false;
    auto co = [&]() -> Routine {
      Guard g(&live);
      co_await WaitSeconds(0.1);
      resumed = true;
    };
    RoutineHandle handle = StartRoutine(h, co());
    app.RunFrames(2);
    c.act(child, h);
    app.RunFrames(1);
    if (!c.resumes) {
      EXPECT_EQ(live, 0);
    }
    EXPECT_EQ(handle.IsRunning(), c.resumes);
    app.RunFor(0.5);
    EXPECT_EQ(resumed, c.resumes);
  }
}

// Destroyed in Update, the routine's due frame: the component is only pending destroy
// in the routine phase, and must not resume.
TEST_F(RoutineTest, OwnerPendingDestroyDoesNotResume) {
  struct Killer : Component {
    int atFrame = 0;
    void Update() override {
      if (Time::frameCount() == atFrame) Object::Destroy(gameObject());
    }
  };
  auto* killer = object->AddComponent<Killer>();
  killer->atFrame = 3;
  bool resumed = false;
  auto co = [&]() -> Routine {
    while (true) {
      co_await NextFrame();
      if (Time::frameCount() == 3) resumed = true;
    }
  };
  StartRoutine(host, co());
  t.RunFrames(5);
  EXPECT_FALSE(resumed);
}

TEST_F(RoutineTest, RefusedStartsAreLoggedAndNeverRun) {
  bool ran = false;
  auto co = [&]() -> Routine {
    ran = true;
    co_return;
  };
  EXPECT_FALSE(StartRoutine(nullptr, co()));
  EXPECT_TRUE(t.log().Contains("no owner component"));

  object->SetActive(false);
  EXPECT_FALSE(StartRoutine(host, co()));
  EXPECT_TRUE(t.log().Contains("the game object 'host' is inactive"));

  EXPECT_FALSE(StartRoutine(host, Routine()));
  EXPECT_FALSE(ran);
  EXPECT_EQ(t.app().Service<RoutineScheduler>().runningCount(), 0u);
}

TEST_F(RoutineTest, OwnerOnItsWayOutCannotStartRoutines) {
  struct SelfStarter : Component {
    bool* ran;
    Routine CoLinger() {
      *ran = true;
      co_await WaitSeconds(1);
    }
    void OnDisable() override { StartRoutine(this, CoLinger()); }
    void OnDestroy() override { StartRoutine(this, CoLinger()); }
  };
  t.app().Service<RoutineScheduler>();  // made at start-up, as the App does
  bool ran = false;
  auto* starter = Object::Create("leaving")->AddComponent<SelfStarter>();
  starter->ran = &ran;
  Object::Destroy(starter->gameObject());
  t.RunFrames(1);
  EXPECT_FALSE(ran);
  EXPECT_EQ(t.log().Count("'leaving' is being destroyed"), 2);
  EXPECT_EQ(t.app().Service<RoutineScheduler>().runningCount(), 0u);
}

TEST_F(RoutineTest, AppShutdownFreesWaitingRoutines) {
  int live = 0;
  {
    test::TestApp app;
    Host* h = Object::Create("h")->AddComponent<Host>();
    auto co = [&]() -> Routine {
      Guard g(&live);
      co_await WaitSeconds(100);
    };
    StartRoutine(h, co());
    app.RunFrames(2);
    EXPECT_EQ(live, 1);
  }
  EXPECT_EQ(live, 0);
}

// ---- phases ----

TEST_F(RoutineTest, WaitsResumeInTheirPhaseOfTheFrame) {
  struct Recorder : Component {
    Trace* trace;
    bool* flag;
    void Update() override {
      trace->push_back("Update@" + std::to_string(Time::frameCount()));
      if (Time::frameCount() == 3) *flag = true;
    }
    void LateUpdate() override { trace->push_back("LateUpdate@" + std::to_string(Time::frameCount())); }
  };
  bool flag = false;
  auto* rec = object->AddComponent<Recorder>();
  rec->trace = &trace;
  rec->flag = &flag;
  auto co = [&]() -> Routine {
    co_await NextFrame();
    Mark("next");
    co_await EndOfFrame();
    Mark("end");
    co_await EndOfFrame();
    Mark("end again");
    co_await WaitUntil([&] { return flag; });
    Mark("until");
    co_await WaitWhile([&] { return flag; });
    Mark("never while flag holds");
  };
  StartRoutine(host, co());
  t.RunFrames(4);
  EXPECT_EQ(trace, (Trace{"Update@1", "next@1", "LateUpdate@1", "end@1",  //
                          "Update@2", "LateUpdate@2", "end again@2",     //
                          "Update@3", "until@3", "LateUpdate@3",         //
                          "Update@4", "LateUpdate@4"}));
}

TEST_F(RoutineTest, PredicateThatAlreadyHoldsDoesNotWait) {
  auto co = [&]() -> Routine {
    co_await WaitUntil([] { return true; });
    Mark("until");
    co_await WaitWhile([] { return false; });
    Mark("while");
    co_await WaitUntil(nullptr);
    Mark("empty");
  };
  StartRoutine(host, co());
  EXPECT_EQ(trace, (Trace{"until@0", "while@0", "empty@0"}));
  EXPECT_TRUE(t.log().Contains("WaitUntil: no predicate"));
}

// ---- waiting for another routine ----

TEST_F(RoutineTest, AwaitingAHandleWaitsForItsEnd) {
  auto worker = [&]() -> Routine {
    co_await WaitSeconds(0.05);
    Mark("worker done");
  };
  auto waiter = [&](RoutineHandle h) -> Routine {
    co_await h;
    Mark("waiter");
    co_await h;  // already ended: no wait
    Mark("waiter again");
    co_await RoutineHandle();
    Mark("empty handle");
  };
  RoutineHandle w = StartRoutine(host, worker());
  StartRoutine(host, waiter(w));
  t.RunFrames(4);
  EXPECT_EQ(trace, (Trace{"worker done@3", "waiter@3", "waiter again@3", "empty handle@3"}));
}

TEST_F(RoutineTest, AStoppedOrDestroyedRoutineReleasesItsWaiters) {
  for (bool destroyOwner : {false, true}) {
    SCOPED_TRACE(destroyOwner ? "owner destroyed" : "stopped");
    trace.clear();
    Object* o = Object::Create("worker");
    Host* workerHost = o->AddComponent<Host>();
    auto worker = [&]() -> Routine { co_await WaitSeconds(100); };
    auto waiter = [&](RoutineHandle h) -> Routine {
      co_await h;
      Mark("released");
    };
    RoutineHandle w = StartRoutine(workerHost, worker());
    StartRoutine(host, waiter(w));
    int now = frame();
    if (destroyOwner) Object::Destroy(o); else w.Stop();
    t.RunFrames(2);
    EXPECT_EQ(trace, (Trace{"released@" + std::to_string(now + (destroyOwner ? 2 : 1))}));
  }
}

// ---- failures ----

TEST_F(RoutineTest, ExceptionsAreLoggedAndEndTheRoutine) {
  struct Case {
    const char* name;
    bool inChild;
    bool parentCatches;
    int exceptionLines;
    bool parentGoesOn;
  };
  const Case cases[] = {
      {"thrown by the routine", false, false, 1, false},
      {"thrown by a child, uncaught", true, false, 1, false},
      {"thrown by a child, caught by the parent", true, true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestApp app;
    Host* h = Object::Create("thrower")->AddComponent<Host>();
    bool goesOn = false;
    auto child = [&]() -> Routine {
      co_await NextFrame();
      throw std::runtime_error("board is gone");
    };
    auto parent = [&]() -> Routine {
      if (!c.inChild) {
        co_await NextFrame();
        throw std::runtime_error("board is gone");
      }
      if (c.parentCatches) {
        try {
          co_await child();
        } catch (const std::runtime_error&) {
        }
      } else {
        co_await child();
      }
      goesOn = true;
    };
    RoutineHandle handle = StartRoutine(h, parent());
    app.RunFrames(3);  // the frame loop itself never sees the exception
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(goesOn, c.parentGoesOn);
    EXPECT_EQ(app.log().CountOfType(LogType::Exception), c.exceptionLines);
    if (c.exceptionLines) {
      EXPECT_TRUE(app.log().Contains("Routine on 'thrower' ended by an exception: std::runtime_error: board is gone"));
    }
  }
}

TEST_F(RoutineTest, ThrowingPredicateEndsTheWaitWithItsError) {
  int polls = 0;
  bool caught = false;
  auto co = [&]() -> Routine {
    try {
      co_await WaitUntil([&]() -> bool {
        if (++polls == 3) throw std::logic_error("bad predicate");
        return false;
      });
    } catch (const std::logic_error&) {
      caught = true;
    }
  };
  StartRoutine(host, co());
  t.RunFrames(5);
  EXPECT_TRUE(caught);
  EXPECT_EQ(polls, 3);
}

TEST_F(RoutineTest, PredicateThatEndsItsOwnRoutineIsNotFreedUnderItself) {
  for (bool destroyOwner : {false, true}) {
    SCOPED_TRACE(destroyOwner ? "destroys its owner at once" : "stops its routine");
    test::TestApp app;
    Object* o = Object::Create("o");
    Host* h = o->AddComponent<Host>();
    int live = 0;
    bool armed = false, after = false;
    RoutineHandle self;
    auto co = [&]() -> Routine {
      Guard g(&live);
      co_await WaitUntil([&] {
        if (!armed) return false;
        if (destroyOwner) Object::DestroyImmediate(o);
        else self.Stop();
        EXPECT_EQ(live, 1);  // still there while the predicate runs
        return true;
      });
      after = true;
    };
    self = StartRoutine(h, co());
    app.RunFrames(1);
    armed = true;
    app.RunFrames(1);
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(after);
    EXPECT_FALSE(self.IsRunning());
  }
}

}  // namespace
}  // namespace engine
