#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/core/TaskRunner.h"
#include "src/scene/DelayTransition.h"
#include "src/scene/GUISceneFader.h"
#include "src/scene/GUISceneSpotlight.h"
#include "src/scene/IGameScene.h"
#include "src/scene/InterstitialTransition.h"
#include "src/scene/Scene.h"
#include "src/scene/TransitionFactory.h"
#include "src/scene/tests/FakeAds.h"

namespace scene {
namespace {

using engine::Object;

struct Moment {
  std::string what;
  int frame;
  double time;
  bool locked;
};

// A scene handler that notes when each director message arrives and whether the screen
// was locked then.
class NotingScene : public engine::Component, public IGameScene {
 public:
  std::vector<Moment>* moments = nullptr;
  void Awake() override {
    Handle("OnEnterScene", &NotingScene::Enter);
    Handle("OnLeaveScene", &NotingScene::Leave);
    Handle("OnDidEnterScene", &NotingScene::DidEnter);
    Handle("DoDataExchange", &NotingScene::DoDataExchange);
  }
  void DoDataExchange() override {}
  void OnEnterScene(const std::any&) override {}
  void OnLeaveScene() override {}
  void Enter(const std::any&) { Note("enter"); }
  void Leave() { Note("leave"); }
  void DidEnter() { Note("didEnter"); }

 private:
  void Note(const std::string& what) {
    if (moments)
      moments->push_back({gameObject()->name() + "." + what, engine::Time::frameCount(), engine::Time::time(),
                          Scene::IsLocked()});
  }
};

// Two scenes "A" and "B" under the three roots, the transitions installed and an
// advertising manager whose gate the test sets.
// The shared task runner belongs to one App; a test's App may reuse the last one's
// address, so each test starts from a fresh runner.
struct FreshApp {
  engine::test::TestApp t;
  FreshApp() { foundation::TaskRunner::Destroy(); }
};

struct DirectorFixture : FreshApp {
  std::vector<Moment> moments;
  scene::test::FakeAds ads;

  DirectorFixture() {
    Object* scenes = Object::Create(Scene::kGameSceneName);
    for (const char* name : {"A", "B"}) {
      Object* member = Object::Create(name, scenes);
      member->AddComponent<NotingScene>()->moments = &moments;
      Object::Create("cam", member)->AddComponent<engine::Camera>();
      Object::Create("curtain", member)->AddComponent<engine::BoxCollider>();
    }
    Object::Create(Scene::kPopupWndName);
    Object::Create(Scene::kUIOverlayName);
    TransitionFactory::Install();
  }

  // Runs the change and notes, frame by frame, whether the screen was locked.
  std::vector<bool> Change(const std::string& to, double limit = 3) {
    moments.clear();
    std::vector<bool> locks;
    Scene::ChangeTo(to);
    locks.push_back(Scene::IsLocked());
    double start = engine::Time::time();
    while (Scene::IsSceneChanging() && engine::Time::time() - start < limit) {
      t.Step();
      locks.push_back(Scene::IsLocked());
    }
    return locks;
  }
  const Moment* Find(const std::string& what) const {
    for (auto& m : moments)
      if (m.what == what) return &m;
    return nullptr;
  }
};

bool AnyLocked(const std::vector<bool>& locks) {
  for (bool l : locks)
    if (l) return true;
  return false;
}

TEST(TransitionTest, APlayerWhoHasNotPaidGetsTheInterstitialForEnteringInAboutTwoFrames) {
  DirectorFixture f;
  f.Change("A");
  f.ads.interstitialGate = [](const std::string& zone, bool isEnter) { return zone == "B" && isEnter; };
  const int before = engine::Time::frameCount();
  std::vector<bool> locks = f.Change("B");
  ASSERT_EQ(f.ads.shown.size(), 1u);
  EXPECT_EQ(f.ads.shown[0].zone, "B");
  EXPECT_TRUE(f.ads.shown[0].isEnter);
  ASSERT_TRUE(f.Find("B.didEnter"));
  EXPECT_LE(f.Find("B.didEnter")->frame - before, 3);
  EXPECT_FALSE(AnyLocked(locks));
  EXPECT_FALSE(f.Find("A.leave")->locked);
  EXPECT_FALSE(f.Find("B.enter")->locked);
  EXPECT_EQ(Scene::TransitionName(), "Fade");  // the configured one is untouched
  // The advertisement's close forgets its zone.
  f.t.RunFrames(3);
  auto inter = std::dynamic_pointer_cast<InterstitialTransition>(Scene::FindTransition("Interstitial"));
  ASSERT_TRUE(inter);
  EXPECT_TRUE(inter->sceneName.empty());
}

TEST(TransitionTest, WithoutAnEntryInterstitialTheOneForLeavingTheCurrentSceneIsShown) {
  DirectorFixture f;
  f.Change("A");
  f.ads.interstitialGate = [](const std::string& zone, bool isEnter) { return zone == "A" && !isEnter; };
  std::vector<bool> locks = f.Change("B");
  ASSERT_EQ(f.ads.shown.size(), 1u);
  EXPECT_EQ(f.ads.shown[0].zone, "A");
  EXPECT_FALSE(f.ads.shown[0].isEnter);
  EXPECT_FALSE(AnyLocked(locks));
}

TEST(TransitionTest, APayerGetsTheFadeWithTheLockHeldOnlyInsideEachHalf) {
  DirectorFixture f;
  f.ads.rich = true;
  f.ads.interstitialGate = [](const std::string&, bool) { return true; };
  f.Change("A");
  f.ads.asked.clear();
  const double start = engine::Time::time();
  std::vector<bool> locks = f.Change("B");
  EXPECT_TRUE(f.ads.shown.empty());
  EXPECT_TRUE(f.ads.asked.empty());
  ASSERT_TRUE(f.Find("A.leave") && f.Find("B.enter") && f.Find("B.didEnter"));
  // Default change time 1 s: half a second out to opaque black, half a second back in.
  EXPECT_NEAR(f.Find("A.leave")->time - start, 0.5, 0.05);
  EXPECT_NEAR(f.Find("B.didEnter")->time - start, 1.0, 0.05);
  EXPECT_TRUE(f.Find("A.leave")->locked);
  EXPECT_TRUE(f.Find("B.enter")->locked);
  EXPECT_TRUE(AnyLocked(locks));
  EXPECT_FALSE(locks.back());
  EXPECT_FALSE(Scene::IsLocked());
  GUISceneFader* fader = GUISceneFader::Instance();
  ASSERT_TRUE(fader);
  EXPECT_EQ(fader->fadeColor.a, 0.0f);
  EXPECT_FALSE(fader->OnGUI().has_value());
}

TEST(TransitionTest, TheFadeIsOpaqueWhenTheOldSceneLeaves) {
  DirectorFixture f;
  f.ads.rich = true;
  f.Change("A");
  Scene::ChangeTo("B");
  GUISceneFader* fader = GUISceneFader::Instance();
  // The in-half starts fading back in the frame the old scene leaves, so look at the
  // frame before.
  float alphaBeforeLeave = -1, alpha = fader->fadeColor.a;
  f.t.RunUntil([&] {
    if (f.Find("A.leave") && alphaBeforeLeave < 0) alphaBeforeLeave = alpha;
    alpha = fader->fadeColor.a;
    return !Scene::IsSceneChanging();
  });
  EXPECT_EQ(alphaBeforeLeave, 1.0f);
}

TEST(TransitionTest, TheFirstChangeHasNoOutHalfSoAnEntryInterstitialOnlyWaitsAFrame) {
  DirectorFixture f;
  f.ads.interstitialGate = [](const std::string& zone, bool isEnter) { return zone == "A" && isEnter; };
  const int before = engine::Time::frameCount();
  std::vector<bool> locks = f.Change("A");
  EXPECT_TRUE(f.ads.shown.empty());
  ASSERT_TRUE(f.Find("A.didEnter"));
  EXPECT_LE(f.Find("A.didEnter")->frame - before, 2);
  EXPECT_FALSE(AnyLocked(locks));
}

struct RoutineHost : engine::Component {};

TEST(TransitionTest, TheHalvesOfEachTransitionLastTheirDuration) {
  struct Case {
    const char* name;
    float duration;
    double outSeconds, inSeconds;  // expected, to within a frame
  };
  const Case cases[] = {
      {"Delay", 0.4f, 0.4, 0.4},        {"Delay", 0, 0, 0},  {"Delay", -1, 0, 0},
      {"Fade", 0.4f, 0.4, 0.4},         {"Spotlight", 0.4f, 0.4, 0.6},
      {"Interstitial", 5, 1.0 / 60, 1.0 / 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.duration));
    FreshApp app;
    engine::test::TestApp& t = app.t;
    scene::test::FakeAds ads;
    ads.interstitialGate = [](const std::string&, bool) { return true; };
    GUISceneSpotlight::RegisterDefaultContent();
    auto transition = TransitionFactory::Make(c.name);
    ASSERT_TRUE(transition);
    EXPECT_EQ(transition->Name(), c.name);
    EXPECT_TRUE(transition->needLock);
    if (auto* cond = dynamic_cast<IInterstitialCondition*>(transition.get())) cond->SetCond("Z", true);
    auto* host = Object::Create("host")->AddComponent<RoutineHost>();
    for (bool out : {true, false}) {
      const double start = engine::Time::time();
      engine::RoutineHandle h =
          engine::StartRoutine(host, out ? transition->CoTransitionOut(c.duration) : transition->CoTransitionIn(c.duration));
      if ((out ? c.outSeconds : c.inSeconds) == 0) {
        EXPECT_FALSE(h.IsRunning()) << "a half of no length ends at once";
      }
      t.RunUntil([&] { return !h.IsRunning(); }, 5);
      // Each wait may overrun by up to a frame; the spotlight's way in has two.
      EXPECT_NEAR(engine::Time::time() - start, out ? c.outSeconds : c.inSeconds, 2.0 / 60 + 1e-6);
    }
  }
}

TEST(TransitionTest, EveryTableNameHasItsTransitionAndOtherNamesNone) {
  for (const char* name : {"Fade", "Delay", "Spotlight", "StarSpotlight", "HexagonSpotlight", "Custom", "Interstitial"}) {
    auto t = TransitionFactory::Make(name);
    ASSERT_TRUE(t) << name;
    EXPECT_EQ(t->Name(), name);
  }
  EXPECT_FALSE(TransitionFactory::Make("Wipe"));
  EXPECT_FALSE(TransitionFactory::Make(""));
}

TEST(TransitionTest, AnInterstitialNoLongerAllowedIsAssertedAndTheChangeGoesOn) {
  FreshApp app;
  engine::test::TestApp& t = app.t;
  scene::test::FakeAds ads;
  auto shared = std::make_shared<InterstitialTransition>();
  shared->SetCond("B", true);
  EXPECT_FALSE(shared->needLock);
  auto* host = Object::Create("host")->AddComponent<RoutineHost>();
  engine::RoutineHandle h = engine::StartRoutine(host, shared->CoTransitionOut(0));
  EXPECT_TRUE(t.log().Contains("[ASSERT]"));
  t.RunFrames(3);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(ads.shown.empty());
  EXPECT_TRUE(shared->sceneName.empty());  // the not-shown answer still arrives
}

}  // namespace
}  // namespace scene
