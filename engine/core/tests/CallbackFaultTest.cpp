#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// Records every callback it gets.
struct Witness : Component {
  explicit Witness(Trace* t) : trace(t) { Handle("Poke", &Witness::Poke); }
  virtual void Saw(const std::string& what) { trace->push_back(what); }
  void Awake() override { Saw("Awake"); }
  void OnEnable() override { Saw("OnEnable"); }
  void Start() override { Saw("Start"); }
  void FixedUpdate() override { Saw("FixedUpdate"); }
  void Update() override { Saw("Update"); }
  void LateUpdate() override { Saw("LateUpdate"); }
  void OnDisable() override { Saw("OnDisable"); }
  void OnDestroy() override { Saw("OnDestroy"); }
  void OnApplicationFocus(bool) override { Saw("OnApplicationFocus"); }
  void OnApplicationPause(bool) override { Saw("OnApplicationPause"); }
  void OnApplicationQuit() override { Saw("OnApplicationQuit"); }
  int Poke() {
    Saw("Poke");
    return 7;
  }
  Trace* trace;
};

// Records like a witness, then throws the first time it gets `which`.
struct Thrower : Witness {
  Thrower(Trace* t, std::string w) : Witness(t), which(std::move(w)) {}
  void Saw(const std::string& what) override {
    Witness::Saw(what);
    if (what == which && !thrown) {
      thrown = true;
      throw std::runtime_error("boom in " + what);
    }
  }
  std::string which;
  bool thrown = false;
};

// Whatever callback throws, it is logged once with its names, and the thrower itself,
// a component beside it and one elsewhere all go through the same life.
TEST(CallbackFaultTest, AThrowingCallbackIsLoggedOnceAndEverythingElseGoesOn) {
  const char* callbacks[] = {"Awake",      "OnEnable",           "Start",
                             "FixedUpdate", "Update",            "LateUpdate",
                             "OnDisable",  "OnDestroy",          "OnApplicationFocus",
                             "OnApplicationPause", "OnApplicationQuit", "Poke"};
  for (const char* which : callbacks) {
    SCOPED_TRACE(which);
    Trace thrower, beside, elsewhere;
    {
      test::TestApp t;
      Object* bad = Object::Create("bad");
      bad->AddComponent<Thrower>(&thrower, which);
      bad->AddComponent<Witness>(&beside);
      Object::Create("good")->AddComponent<Witness>(&elsewhere);
      t.Step();
      t.app().SetFocus(false);
      t.app().SetPaused(true);
      for (const char* name : {"bad", "good"}) {
        std::any answer = Object::Find(name)->SendMessage("Poke");
        EXPECT_EQ(std::any_cast<int>(answer), 7);  // the sibling still answers
      }
      t.app().Quit();
      Object::Destroy(bad);
      Object::Destroy(Object::Find("good"));
      t.Step();
      EXPECT_EQ(t.log().CountOfType(LogType::Exception), 1);
      EXPECT_EQ(t.log().Count(std::string(which) + " failed on \"bad\" (engine::(anonymous namespace)::Thrower): "
                                                   "std::runtime_error: boom in " + which),
                1);
    }
    // Fixed steps reach a component from the frame after its Start.
    const Trace life = {"Awake",          "OnEnable",           "Start",      "Update",
                        "LateUpdate",     "OnApplicationFocus", "OnApplicationPause", "Poke",
                        "OnApplicationQuit", "FixedUpdate",     "Update",     "LateUpdate",
                        "OnDisable",      "OnDestroy"};
    EXPECT_EQ(elsewhere, life);
    EXPECT_EQ(beside, life);
    EXPECT_EQ(thrower, life);
  }
}

TEST(CallbackFaultTest, AComponentFreedByItsOwnThrowingCallbackIsReportedWithoutReadingIt) {
  struct SelfDestroyer : Component {
    void Update() override {
      Object::DestroyImmediate(gameObject());
      throw std::logic_error("after the fall");
    }
  };
  test::TestApp t;
  Object::Create("doomed")->AddComponent<SelfDestroyer>();
  t.Step();
  EXPECT_TRUE(t.log().Contains("Update failed on an object destroyed meanwhile"));
  EXPECT_TRUE(t.log().Contains("SelfDestroyer): std::logic_error: after the fall"));
  t.Step();
}

}  // namespace
}  // namespace engine
