#include "src/foundation/core/SingletonBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestApp.h"
#include "src/foundation/core/BaseInterfaceList.h"
#include "src/foundation/core/CircularQuene.h"
#include "src/foundation/core/DisposeGuard.h"

namespace probe {
class Director : public foundation::SingletonBehaviour<Director> {
 public:
  void Init() override { ++inits; }
  int inits = 0;
};
class Counter {
 public:
  Counter() { ++made; }
  static inline int made = 0;
  int value = 0;
};
}  // namespace probe

namespace {

using probe::Director;

TEST(SingletonBehaviourTest, MissingInstanceIsMadeOnceAsATemporaryObject) {
  engine::test::TestApp t;
  Director* first = Director::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "Temp Instance of probe.Director");
  EXPECT_EQ(t.log().Count("No instance of probe.Director, a temporary one is created."), 1);
  EXPECT_EQ(first->inits, 1);
  EXPECT_TRUE(first->gameObject()->persistent());
  EXPECT_EQ(Director::Instance(), first);
  EXPECT_EQ(t.log().lines().size(), 1u);
}

TEST(SingletonBehaviourTest, SceneInstanceIsFoundAndADuplicateLosesItsComponent) {
  engine::test::TestApp t;
  auto* a = engine::Object::Create("A");
  Director* original = a->AddComponent<Director>();
  auto* b = engine::Object::Create("B");
  Director* duplicate = b->AddComponent<Director>();
  EXPECT_EQ(t.log().Count("Destory for SingletonBehaviour"), 1);
  EXPECT_EQ(Director::Instance(), original);
  EXPECT_TRUE(original->IsValid());
  EXPECT_FALSE(duplicate->IsValid());
  EXPECT_EQ(duplicate->inits, 0);
  t.RunFrames(1);
  EXPECT_EQ(b->GetComponent<Director>(), nullptr);  // the component went, its object stays
  EXPECT_FALSE(b->isDestroying());
  EXPECT_FALSE(t.log().Contains("No instance of"));
}

TEST(SingletonBehaviourTest, DestroyedOrQuitInstanceCountsAsAbsent) {
  engine::test::TestApp t;
  Director* first = Director::Instance();
  engine::Object::Destroy(first->gameObject());
  t.RunFrames(1);
  Director* second = Director::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->gameObject(), nullptr);
  EXPECT_EQ(t.log().Count("No instance of"), 2);

  second->OnApplicationQuit();
  // The component is still in the scene, so the look-up finds it again without a warning.
  EXPECT_EQ(Director::Instance(), second);
  EXPECT_EQ(t.log().Count("No instance of"), 2);
}

TEST(SingletonTest, OneInstanceMadeOnFirstAccess) {
  int before = probe::Counter::made;
  auto& a = foundation::Singleton<probe::Counter>::Instance();
  a.value = 5;
  auto& b = foundation::Singleton<probe::Counter>::Instance();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(b.value, 5);
  EXPECT_EQ(probe::Counter::made, before + 1);
}

TEST(CircularQueneTest, BoundedAddsAndPops) {
  struct Case {
    const char* name;
    int maxCount;
    int adds;
    int loweredTo;  // -1: unchanged before the last add
    std::vector<std::string> expected;
  };
  auto names = [](int from, int to) {
    std::vector<std::string> v;
    for (int i = from; i <= to; ++i) v.push_back("s" + std::to_string(i));
    return v;
  };
  const Case cases[] = {
      {"eleventh add drops the first", 10, 11, -1, names(2, 11)},
      {"lowered bound removes one per add", 10, 11, 5, names(2, 11)},
      {"zero bound keeps nothing", 0, 3, -1, {}},
      {"under the bound keeps all", 3, 2, -1, names(1, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CircularQuene<std::string> q(c.maxCount);
    for (int i = 1; i < c.adds; ++i) q.Add("s" + std::to_string(i));
    if (c.loweredTo >= 0) q.SetMaxCount(c.loweredTo);
    q.Add("s" + std::to_string(c.adds));
    EXPECT_EQ(std::vector<std::string>(q.begin(), q.end()), c.expected);
  }
  CircularQuene<std::string> q(10);
  for (int i = 1; i <= 11; ++i) q.Add("s" + std::to_string(i));
  EXPECT_EQ(q.Pop(), "s11");
  EXPECT_EQ(q.size(), 9u);
  CircularQuene<int> empty(2);
  EXPECT_THROW(empty.Pop(), std::out_of_range);
  SvcModule::Core::CircularQuene<int> twin(1);
  twin.Add(1);
  twin.Add(2);
  EXPECT_EQ(twin.Pop(), 2);
  EXPECT_TRUE(twin.empty());
}

TEST(BaseInterfaceListTest, TraverseCallsInOrderAndRefusesChangesDuringTheWalk) {
  SvcPlatform::Core::BaseInterfaceList<int> list;
  int calls = 0;
  list.Traverse([&](int) { ++calls; });
  EXPECT_EQ(calls, 0);

  list.Add(1);
  list.Add(2);
  list.Add(1);  // duplicates allowed
  list.Remove(1);
  list.Remove(7);
  EXPECT_EQ(list.list, (std::vector<int>{2, 1}));

  std::vector<std::string> seen;
  list.Traverse([&](int v, const std::string& p1, int p2) { seen.push_back(std::to_string(v) + p1 + std::to_string(p2)); },
                std::string("-"), 9);
  EXPECT_EQ(seen, (std::vector<std::string>{"2-9", "1-9"}));

  EXPECT_THROW(list.Traverse([&](int) { list.Add(3); }), std::logic_error);
  EXPECT_THROW(list.Traverse([](int) { throw std::runtime_error("boom"); }), std::runtime_error);
}

TEST(DisposeGuardTest, StartRunsAtOnceAndEachDisposeRunsTheEnd) {
  int starts = 0, ends = 0;
  {
    SvcPlatform::Core::DisposeGuard g([&] { ++starts; }, [&] { ++ends; });
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 0);
  }
  EXPECT_EQ(ends, 1);  // leaving the scope disposes it
  {
    SvcPlatform::Core::DisposeGuard g(nullptr, [&] { ++ends; });
    g.Dispose();
    g.Dispose();
  }
  EXPECT_EQ(ends, 3);  // two explicit disposes, none more at scope end
  EXPECT_EQ(starts, 1);
  { SvcPlatform::Core::DisposeGuard g(nullptr, nullptr); }
}

}  // namespace
