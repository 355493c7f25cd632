#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "sdk/common/Dispatcher.h"
#include "sdk/common/Event.h"
#include "sdk/common/Script.h"
#include "sdk/common/StandIn.h"

namespace sdk {
namespace {

using namespace std::chrono_literals;

// Where one report ran, filled by the report itself.
struct Sighting {
  std::atomic<bool> ran{false};
  std::thread::id thread;
  void Mark() {
    thread = std::this_thread::get_id();
    ran = true;
  }
};

TEST(DispatcherTest, EachDeliveryRunsTheReportWhereItSays) {
  enum class Where { InsideTheCall, OnTheWorker, AtTheMainDrain, NotUntilReleased };
  struct Case {
    Delivery delivery;
    Where where;
  } cases[] = {
      {Delivery::Inline, Where::InsideTheCall},
      {Delivery::Worker, Where::OnTheWorker},
      {Delivery::MainQueue, Where::AtTheMainDrain},
      {Delivery::Held, Where::NotUntilReleased},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(DeliveryName(c.delivery));
    engine::test::TestApp t;
    t.app().Service<engine::TaskService>();  // drains the main-thread queue each frame
    Dispatcher d(c.delivery);
    Sighting s;
    d.Deliver([&] { s.Mark(); });
    switch (c.where) {
      case Where::InsideTheCall:
        EXPECT_TRUE(s.ran);
        EXPECT_EQ(s.thread, std::this_thread::get_id());
        break;
      case Where::OnTheWorker:
        ASSERT_TRUE(d.WaitIdle());
        EXPECT_TRUE(s.ran);
        EXPECT_NE(s.thread, std::this_thread::get_id());
        EXPECT_EQ(s.thread, d.WorkerThreadId());
        break;
      case Where::AtTheMainDrain:
        EXPECT_FALSE(s.ran);
        t.RunFrames(1);
        EXPECT_TRUE(s.ran);
        EXPECT_EQ(s.thread, std::this_thread::get_id());
        break;
      case Where::NotUntilReleased:
        t.RunFrames(2);
        EXPECT_FALSE(s.ran);
        EXPECT_EQ(d.HeldCount(), 1u);
        EXPECT_EQ(d.ReleaseHeld(Delivery::Worker), 1u);
        ASSERT_TRUE(d.WaitIdle());
        EXPECT_TRUE(s.ran);
        EXPECT_EQ(s.thread, d.WorkerThreadId());
        EXPECT_EQ(d.HeldCount(), 0u);
        break;
    }
  }
}

TEST(DispatcherTest, WorkerKeepsOrderAndRunsReportsMadeByReports) {
  engine::test::TestApp t;
  Dispatcher d(Delivery::Worker);
  std::mutex m;
  std::vector<std::string> order;
  auto note = [&](const std::string& what) {
    std::lock_guard l(m);
    order.push_back(what);
  };
  std::promise<void> gate;  // keeps the worker busy until every report is queued
  std::shared_future<void> open = gate.get_future().share();
  d.Deliver([&, open] {
    open.wait();
    note("first");
    d.Deliver([&] { note("made by first"); });
  });
  d.Deliver([] { throw std::runtime_error("listener broke"); });
  d.Deliver([&] { note("second"); });
  gate.set_value();
  ASSERT_TRUE(d.WaitIdle());
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "made by first"}));
  EXPECT_EQ(t.log().Count("listener broke"), 1);
}

TEST(DispatcherTest, ShutdownRunsWhatTheWorkerHoldsAndDropsTheRest) {
  engine::test::TestApp t;
  std::atomic<int> ran{0};
  {
    Dispatcher d(Delivery::Worker);
    for (int i = 0; i < 20; ++i)
      d.Deliver([&] {
        std::this_thread::sleep_for(1ms);
        ++ran;
      });
    d.SetDelivery(Delivery::Held);
    d.Deliver([&] { ran += 100; });
    d.Shutdown();
    EXPECT_EQ(ran, 20);
    d.Deliver([&] { ran += 1000; });
  }
  EXPECT_EQ(ran, 20);
  EXPECT_EQ(t.log().Count("dropped"), 1);
}

TEST(ScriptTest, PushedAnswersComeFirstThenTheDefault) {
  Script<int> s(7);
  s.Push(1);
  s.Push(2);
  EXPECT_EQ(s.Next(), 1);
  s.SetDefault(9);
  EXPECT_EQ(s.Next(), 2);
  EXPECT_EQ(s.Next(), 9);
  EXPECT_EQ(s.Next(), 9);
  s.Push(3);
  s.Reset();
  EXPECT_EQ(s.Pending(), 0u);
  EXPECT_EQ(s.Next(), 7);
}

TEST(EventTest, AListenerMayUnsubscribeItselfWhileItRuns) {
  Event<int> e;
  std::vector<std::string> seen;
  int self = 0;
  self = e.Subscribe([&](int v) {
    seen.push_back("once " + std::to_string(v));
    e.Unsubscribe(self);
  });
  e.Subscribe([&](int v) { seen.push_back("always " + std::to_string(v)); });
  EXPECT_EQ(e.Subscribe(nullptr), 0);
  e.Raise(1);
  e.Raise(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"once 1", "always 1", "always 2"}));
  EXPECT_EQ(e.Count(), 1u);
}

struct Gadget : StandIn {
  Gadget() : StandIn("Gadget", Delivery::Inline) {}
  ~Gadget() override { StopReports(); }
  void Poke(int n) { Enter("Poke", {ArgText(n)}); }
  void Reset() { ResetHarness(); }
};

TEST(StandInTest, AFailedCallIsRecordedAndThrowsOnlyAsOftenAsArmed) {
  Gadget g;
  g.FailNext("Poke", 2);
  g.FailNext("Other", 1, "other broke");
  EXPECT_THROW(g.Poke(1), SdkError);
  try {
    g.Poke(2);
    ADD_FAILURE() << "the second armed call went through";
  } catch (const SdkError& e) {
    EXPECT_STREQ(e.what(), "Gadget.Poke failed");
  }
  EXPECT_NO_THROW(g.Poke(3));
  EXPECT_EQ(g.calls().Count("Poke"), 3u);
  EXPECT_EQ(g.calls().Last("Poke")->args, std::vector<std::string>{"3"});
  g.reports().SetDelivery(Delivery::Held);
  g.Reset();
  EXPECT_EQ(g.reports().delivery(), Delivery::Inline);
  EXPECT_EQ(g.calls().All().size(), 0u);
}

}  // namespace
}  // namespace sdk
