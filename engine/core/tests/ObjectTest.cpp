#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/testing/TestApp.h"

using namespace engine;

namespace {

struct Trace : Component {
  std::vector<std::string>* out;
  std::string tag;
  Trace(std::vector<std::string>* o, std::string t) : out(o), tag(std::move(t)) {
    Handle("Ping", &Trace::Ping);
    Handle("Echo", &Trace::Echo);
    Handle("Count", &Trace::Count);
  }
  void Awake() override { out->push_back(tag + ":Awake"); }
  void OnEnable() override { out->push_back(tag + ":OnEnable"); }
  void Start() override { out->push_back(tag + ":Start"); }
  void Update() override { out->push_back(tag + ":Update"); }
  void OnDisable() override { out->push_back(tag + ":OnDisable"); }
  void OnDestroy() override { out->push_back(tag + ":OnDestroy"); }
  void Ping() { out->push_back(tag + ":Ping"); }
  std::any Echo(const std::any& a) { return a; }
  int Count(int n) { return n + 1; }
};

class ObjectTest : public ::testing::Test {
 protected:
  std::vector<std::string> trace;  // outlives the app: components log into it as they die
  test::TestApp t;
};

TEST_F(ObjectTest, LifecycleOrderAndDeferredDestroy) {
  Object* o = Object::Create("a");
  o->AddComponent<Trace>(&trace, "a");
  EXPECT_EQ(trace, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  t.Step();
  Ref<Object> ref(o);
  Object::Destroy(o);
  EXPECT_TRUE(ref);  // still there until the frame ends
  t.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(trace, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update",
                                             "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(ObjectTest, DeactivatingParentDisablesChildrenAndStopsUpdates) {
  Object* p = Object::Create("p");
  Object* c = Object::Create("c", p);
  c->AddComponent<Trace>(&trace, "c");
  t.Step();
  trace.clear();
  p->SetActive(false);
  EXPECT_FALSE(c->activeInHierarchy());
  t.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"c:OnDisable"}));
  p->SetActive(true);
  EXPECT_EQ(trace.back(), "c:OnEnable");
}

TEST_F(ObjectTest, AwakeWaitsForActivation) {
  Object* o = Object::Create("o");
  o->SetActive(false);
  o->AddComponent<Trace>(&trace, "o");
  EXPECT_TRUE(trace.empty());
  o->SetActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"o:Awake", "o:OnEnable"}));
}

TEST_F(ObjectTest, MessagesByName) {
  Object* o = Object::Create("o");
  o->AddComponent<Trace>(&trace, "x");
  o->SendMessage("Ping");
  EXPECT_EQ(trace.back(), "x:Ping");
  EXPECT_EQ(std::any_cast<int>(o->SendMessage("Echo", 7)), 7);
  EXPECT_EQ(std::any_cast<int>(o->SendMessage("Count", 2)), 3);
  EXPECT_FALSE(o->SendMessage("Count", std::string("bad")).has_value());
  EXPECT_TRUE(t.log().Contains("SendMessage Count"));
  t.log().Clear();
  o->SendMessage("Nobody", {}, SendMessageOptions::RequireReceiver);
  EXPECT_TRUE(t.log().Contains("SendMessage Nobody has no receiver"));
}

TEST_F(ObjectTest, BroadcastReachesActiveSubtreeOnly) {
  Object* root = Object::Create("r");
  Object* a = Object::Create("a", root);
  Object* b = Object::Create("b", root);
  a->AddComponent<Trace>(&trace, "a");
  b->AddComponent<Trace>(&trace, "b");
  b->SetActive(false);
  trace.clear();
  root->BroadcastMessage("Ping");
  EXPECT_EQ(trace, (std::vector<std::string>{"a:Ping"}));
}

TEST_F(ObjectTest, ReparentKeepsWorldTransform) {
  Object* p = Object::Create("p");
  p->transform().SetLocalPosition({10, 5, 0});
  p->transform().SetLocalScale({2, 2, 1});
  p->transform().SetLocalEulerAngles({0, 0, 90});
  Object* c = Object::Create("c");
  c->transform().SetPosition({11, 5, -1});
  c->SetParent(p);
  Vec3 w = c->transform().position();
  EXPECT_NEAR(w.x, 11, 1e-4);
  EXPECT_NEAR(w.y, 5, 1e-4);
  EXPECT_NEAR(w.z, -1, 1e-4);
  EXPECT_NEAR(c->transform().localPosition().y, -0.5, 1e-4);
  EXPECT_EQ(p->transform().Find("c"), &c->transform());
  EXPECT_EQ(Object::Find("p/c"), c);
}

TEST_F(ObjectTest, SceneChangeKeepsPersistentRoots) {
  Object* keep = Object::Create("keep");
  Object* child = Object::Create("child", keep);
  Object::DontDestroyOnLoad(child);
  Object* gone = Object::Create("gone");
  Ref<Object> k(keep), g(gone);
  t.app().world().DestroySceneObjects();
  EXPECT_TRUE(k);
  EXPECT_FALSE(g);
}

TEST_F(ObjectTest, InstanceIdsAreUnique) {
  Object* a = Object::Create();
  Object* b = Object::Create();
  auto* ca = a->AddComponent<Trace>(&trace, "a");
  EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
  EXPECT_NE(a->GetInstanceID(), ca->GetInstanceID());
}

TEST_F(ObjectTest, DestroyInOnDestroyIsFinishedSameFrame) {
  struct Chain : Component {
    Object* other = nullptr;
    void OnDestroy() override { Object::Destroy(other); }
  };
  Object* a = Object::Create("a");
  Object* b = Object::Create("b");
  a->AddComponent<Chain>()->other = b;
  Ref<Object> rb(b);
  Object::Destroy(a);
  t.Step();
  EXPECT_FALSE(rb);
}

TEST(TimeTest, ScaledAndFixedSteps) {
  test::TestApp t;
  Time::SetTimeScale(0.5);
  t.RunFrames(60);
  EXPECT_NEAR(Time::time(), 0.5, 1e-9);
  EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-9);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-9);
  EXPECT_EQ(Time::frameCount(), 60);
  EXPECT_NEAR(Time::fixedTime(), 0.5, 0.021);
}

// A load measured inside one frame must not read as taking no time.
TEST(TimeTest, RealtimeReadsTheClockWhenAsked) {
  test::TestApp t;
  t.RunFrames(2);
  struct Loader : Component {
    FakeClock* clock;
    double took = -1;
    void Update() override {
      double start = Time::realtimeSinceStartup();
      clock->Advance(0.25);  // the load's own time
      took = Time::realtimeSinceStartup() - start;
    }
  };
  auto* loader = Object::Create("loader")->AddComponent<Loader>();
  loader->clock = &t.clock();
  double frameStart = t.app().time().realtimeSinceStartup;
  t.Step();
  EXPECT_NEAR(loader->took, 0.25, 1e-9);
  EXPECT_NEAR(t.app().time().realtimeSinceStartup - frameStart, 1.0 / 60, 1e-9);  // the frame's sample stays put
  EXPECT_NEAR(Time::realtimeSinceStartup() - frameStart, 1.0 / 60 + 0.25, 1e-9);
}

}  // namespace

namespace {
// Shutdown destroys everything; a component that makes an object while it dies must still
// find the world.
TEST(AppShutdown, OnDestroyMayCreateAndDestroyObjects) {
  struct Spawner : engine::Component {
    void OnDestroy() override {
      engine::Object* o = engine::Object::Create("late");
      engine::Object::Destroy(o);
    }
  };
  {
    engine::test::TestApp t;
    engine::Object::Create("a")->AddComponent<Spawner>();
    engine::Object::DontDestroyOnLoad(engine::Object::Create("kept"));
  }
  SUCCEED();
}
}  // namespace

namespace {
// Per-frame callbacks reach a component however its type overrides them: directly, through
// an intermediate base, or privately; a type that overrides none is never called.
struct Log : Component {
  std::vector<std::string>* out = nullptr;
  std::string tag;
  void Say(const char* what) { out->push_back(tag + ":" + what); }
};
struct Ticks : Log {
  void FixedUpdate() override { Say("Fixed"); }
  void Update() override { Say("Update"); }
  void LateUpdate() override { Say("Late"); }
};
struct FromBase : Ticks {};  // inherits all three
struct Hidden : Log {
 private:
  void Update() override { Say("Update"); }
};
struct Silent : Log {};
template <class T>
T* Add(Object* o, std::vector<std::string>* out, const char* tag) {
  T* c = o->AddComponent<T>();
  c->out = out;
  c->tag = tag;
  return c;
}
}  // namespace

TEST_F(ObjectTest, FrameCallbacksFollowOverridesInCreationOrder) {
  Object* o = Object::Create("o");
  Add<Silent>(o, &trace, "s");
  Add<Ticks>(o, &trace, "t");
  Add<Hidden>(o, &trace, "h");
  auto* doomed = Add<FromBase>(o, &trace, "d");
  Add<FromBase>(o, &trace, "b");
  t.Step();
  trace.clear();
  // Gone components leave their places in every list; the others keep their order.
  Object::Destroy(doomed);
  t.Step();
  trace.clear();
  Add<Ticks>(o, &trace, "n");
  t.Step();
  trace.clear();
  t.Step(0.05);  // at least one fixed step
  auto only = [&](const std::string& kind) {
    std::vector<std::string> tags;
    for (const std::string& line : trace)
      if (line.substr(line.find(':') + 1) == kind) tags.push_back(line.substr(0, line.find(':')));
    tags.resize(std::min<size_t>(tags.size(), kind == "Update" ? 4 : 3));
    return tags;
  };
  EXPECT_EQ(only("Fixed"), (std::vector<std::string>{"t", "b", "n"}));
  EXPECT_EQ(only("Update"), (std::vector<std::string>{"t", "h", "b", "n"}));
  EXPECT_EQ(only("Late"), (std::vector<std::string>{"t", "b", "n"}));
  for (const std::string& line : trace) EXPECT_NE(line[0], 's') << line;
}
