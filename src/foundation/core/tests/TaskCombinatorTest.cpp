#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestApp.h"
#include "src/foundation/core/Tasks/EnumerableTask.h"
#include "src/foundation/core/Tasks/FuncTask.h"
#include "src/foundation/core/Tasks/ParallelTasks.h"
#include "src/foundation/core/Tasks/SerialTasks.h"
#include "src/foundation/core/Tasks/SingleTask.h"

namespace {

using Trace = std::vector<std::string>;

// A member that records each of its steps, yields `yields` times and then ends; the
// step at index `nestAt` yields `nested` instead of nothing.
Tasks::EnumeratorPtr Member(Trace& trace, std::string name, int yields, int nestAt = -1,
                            Tasks::YieldValue nested = {}) {
  auto step = std::make_shared<int>(0);
  return std::make_shared<Tasks::FuncEnumerator>([&trace, name, yields, step, nestAt, nested](Tasks::YieldValue& cur) {
    trace.push_back(name);
    int i = (*step)++;
    if (i == nestAt) cur = nested;
    return i < yields;
  });
}

// Steps a routine until it ends; returns the number of steps, the ending one included.
int StepsToEnd(const Tasks::EnumeratorPtr& e, int limit = 100) {
  int steps = 0;
  while (steps < limit) {
    ++steps;
    if (!e->MoveNext()) return steps;
  }
  return -1;
}

class FakeDownload : public Tasks::IDownload {
 public:
  bool isDone() const override { return done; }
  bool done = false;
};

struct CollectionCase {
  const char* name;
  bool parallel;
  Trace expected;
  const char* startLine;
  const char* endLine;
};

TEST(TaskCollectionsTest, MembersAreSteppedInTheirOrderAndEndOnce) {
  const CollectionCase cases[] = {
      {"serial", false, {"A", "A", "A", "B", "B"}, "Serialized Tasks Started, number of tasks: 2",
       "All Serialized Tasks Ended"},
      {"parallel", true, {"A", "B", "A", "B", "A"}, "Parallel Tasks Started, number of tasks: 2",
       "All Parallel Tasks Ended"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TestApp t;
    Trace trace;
    std::shared_ptr<Tasks::Tasks> tasks;
    int completions = 0;
    if (c.parallel) {
      auto p = std::make_shared<Tasks::ParallelTasks>();
      p->onComplete().Subscribe([&] { ++completions; });
      tasks = p;
    } else {
      auto s = std::make_shared<Tasks::SerialTasks>();
      s->onComplete().Subscribe([&] { ++completions; });
      tasks = s;
    }
    tasks->Add(Member(trace, "A", 2));
    tasks->Add(Member(trace, "B", 1));
    EXPECT_EQ(tasks->registeredTasks(), 2);
    auto routine = tasks->GetEnumerator();
    EXPECT_TRUE(routine->MoveNext());
    EXPECT_TRUE(tasks->isRunning());
    EXPECT_EQ(StepsToEnd(routine) + 1, 6);
    EXPECT_EQ(trace, c.expected);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tasks->isRunning());
    EXPECT_EQ(tasks->registeredTasks(), 0);
    auto lines = t.log().lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, c.startLine);
    EXPECT_EQ(lines[1].text, c.endLine);
    EXPECT_EQ(lines[0].type, engine::LogType::Log);
    EXPECT_FALSE(routine->MoveNext());
    EXPECT_THROW(routine->Reset(), std::logic_error);
  }
}

TEST(TaskCollectionsTest, EmptyCollectionsEndAtTheirFirstStepAndStillComplete) {
  engine::test::TestApp t;
  auto serial = std::make_shared<Tasks::SerialTasks>();
  auto parallel = std::make_shared<Tasks::ParallelTasks>();
  int done = 0;
  serial->onComplete().Subscribe([&] { ++done; });
  parallel->onComplete().Subscribe([&] { ++done; });
  EXPECT_EQ(StepsToEnd(serial->GetEnumerator()), 1);
  EXPECT_EQ(StepsToEnd(parallel->GetEnumerator()), 1);
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(t.log().Contains("Serialized Tasks Started, number of tasks: 0"));
  EXPECT_TRUE(t.log().Contains("Parallel Tasks Started, number of tasks: 0"));
  EXPECT_EQ(t.log().lines().size(), 4u);
}

TEST(TaskCollectionsTest, NestedRoutineRunsToItsEndBeforeTheMemberGoesOn) {
  for (bool parallel : {false, true}) {
    SCOPED_TRACE(parallel ? "parallel" : "serial");
    engine::test::TestApp t;
    Trace trace;
    std::shared_ptr<Tasks::Tasks> tasks;
    if (parallel) tasks = std::make_shared<Tasks::ParallelTasks>();
    else tasks = std::make_shared<Tasks::SerialTasks>();
    tasks->Add(Member(trace, "A", 2, 0, Member(trace, "n", 1)));
    StepsToEnd(tasks->GetEnumerator());
    EXPECT_EQ(trace, (Trace{"A", "n", "n", "A", "A"}));
  }
}

TEST(TaskCollectionsTest, NestedSequenceAndSelfYieldsAreHandled) {
  engine::test::TestApp t;
  Trace trace;
  auto inner = std::make_shared<Tasks::SerialTasks>();
  inner->Add(Member(trace, "i", 0));
  auto outer = std::make_shared<Tasks::SerialTasks>();
  outer->Add(Member(trace, "A", 1, 0, Tasks::EnumerablePtr(inner)));
  // A routine that yields itself is not pushed again.
  auto self = std::make_shared<std::weak_ptr<Tasks::IEnumerator>>();
  auto selfish = std::make_shared<Tasks::FuncEnumerator>([&trace, self, n = 0](Tasks::YieldValue& cur) mutable {
    trace.push_back("s");
    cur = Tasks::EnumeratorPtr(self->lock());
    return ++n < 2;
  });
  *self = selfish;
  outer->Add(Tasks::EnumeratorPtr(selfish));
  StepsToEnd(outer->GetEnumerator());
  EXPECT_EQ(trace, (Trace{"A", "i", "A", "s", "s"}));
}

TEST(TaskCollectionsTest, SerialWaitsForADownloadAndParallelIgnoresIt) {
  engine::test::TestApp t;
  auto download = std::make_shared<FakeDownload>();
  Trace trace;
  auto serial = std::make_shared<Tasks::SerialTasks>();
  serial->Add(Member(trace, "A", 1, 0, Tasks::DownloadPtr(download)));
  auto routine = serial->GetEnumerator();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(routine->MoveNext());
  EXPECT_EQ(trace, (Trace{"A"}));
  download->done = true;
  StepsToEnd(routine);
  EXPECT_EQ(trace, (Trace{"A", "A"}));

  Trace ptrace;
  auto parallel = std::make_shared<Tasks::ParallelTasks>();
  parallel->Add(Member(ptrace, "A", 1, 0, Tasks::DownloadPtr(std::make_shared<FakeDownload>())));
  EXPECT_EQ(StepsToEnd(parallel->GetEnumerator()), 3);
}

TEST(TaskCollectionsTest, MembersAddedWhileASerialRunsStillRun) {
  engine::test::TestApp t;
  Trace trace;
  auto serial = std::make_shared<Tasks::SerialTasks>();
  serial->Add(Member(trace, "A", 0));
  auto routine = serial->GetEnumerator();
  EXPECT_TRUE(routine->MoveNext());
  serial->Add(Member(trace, "B", 0));
  StepsToEnd(routine);
  EXPECT_EQ(trace, (Trace{"A", "B"}));
}

TEST(TaskCollectionsTest, AddRefusesMissingArgumentsAndReportsEmptyCollections) {
  engine::test::TestApp t;
  auto serial = std::make_shared<Tasks::SerialTasks>();
  EXPECT_THROW(serial->Add(std::shared_ptr<Tasks::ITask>()), std::invalid_argument);
  EXPECT_THROW(serial->Add(Tasks::EnumerablePtr()), std::invalid_argument);
  EXPECT_THROW(serial->Add(Tasks::EnumeratorPtr()), std::invalid_argument);
  serial->Add(Tasks::EnumerablePtr(std::make_shared<Tasks::ParallelTasks>()));
  auto lines = t.log().lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, engine::LogType::Error);
  EXPECT_EQ(lines[0].text, "Avoid to Register zero size tasks");
  EXPECT_EQ(serial->registeredTasks(), 1);  // registered all the same
}

TEST(FuncTaskTest, ExecuteRunsTheActionThenMarksDoneThenNotifies) {
  Trace trace;
  auto task = std::make_shared<Tasks::FuncTask>([&] { trace.push_back("func"); });
  task->onComplete().Subscribe([&] { trace.push_back(task->isDone() ? "complete-done" : "complete-pending"); });
  EXPECT_FALSE(task->isDone());
  auto routine = Tasks::EnumerableTask(task).GetEnumerator();
  EXPECT_FALSE(routine->MoveNext());  // ends on its first step
  EXPECT_EQ(trace, (Trace{"func", "complete-done"}));
  EXPECT_TRUE(task->isDone());
}

// A task that is done only when told.
class ManualTask : public Tasks::ITask {
 public:
  foundation::AtomicEvent<>& onComplete() override { return event; }
  bool isDone() const override { return done; }
  void Execute() override { ++executed; }
  foundation::AtomicEvent<> event;
  bool done = false;
  int executed = 0;
};

TEST(EnumerableTaskTest, ExecutesOnceAndEndsWhenTheTaskIsDone) {
  auto task = std::make_shared<ManualTask>();
  Tasks::EnumerableTask wrapper(task);
  EXPECT_EQ(wrapper.ToString(), "(anonymous namespace).ManualTask");
  auto routine = wrapper.GetEnumerator();
  EXPECT_TRUE(routine->MoveNext());
  EXPECT_TRUE(routine->MoveNext());
  task->done = true;
  EXPECT_FALSE(routine->MoveNext());
  EXPECT_EQ(task->executed, 1);
}

TEST(SingleTaskTest, AdvancesOneNestedLevelPerStepAndCompletes) {
  Trace trace;
  auto single = std::make_shared<Tasks::SingleTask>(Member(trace, "A", 1, 0, Member(trace, "n", 0)));
  int done = 0;
  single->onComplete().Subscribe([&] { ++done; });
  auto routine = single->GetEnumerator();
  EXPECT_EQ(StepsToEnd(routine), 4);  // A, n, A, then the empty stack ends it
  EXPECT_EQ(trace, (Trace{"A", "n", "A"}));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(single->_enumerator, nullptr);

  auto empty = std::make_shared<Tasks::SingleTask>(nullptr);
  empty->onComplete().Subscribe([&] { ++done; });
  EXPECT_EQ(StepsToEnd(empty->GetEnumerator()), 1);
  EXPECT_EQ(done, 2);
}

}  // namespace
