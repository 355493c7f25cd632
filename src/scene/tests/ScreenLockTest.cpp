// Screen locks with the loading indicator, the counted lock, and the back key.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/InputScript.h"
#include "src/scene/EscapeButtonHandler.h"
#include "src/scene/IndicatorWithMessage.h"
#include "src/scene/ScreenLock.h"
#include "src/scene/tests/SceneFixture.h"

namespace scenetest {
namespace {

using scene::IndicatorWithMessage;
using scene::Scene;
using ::testing::ElementsAre;

class ScreenLockTest : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    EnterFirst("A");
  }
};

TEST_F(ScreenLockTest, EachLockFormShowsWhatItShould) {
  struct Case {
    const char* label;
    std::function<void()> lock;
    float alpha;
    const char* message;
    bool spinner;
  } cases[] = {
      {"message", [] { Scene::Lock("Please wait"); }, 0.8f, "Please wait", true},
      {"curtain", [] { Scene::Lock(true); }, 0.8f, "Loading...", true},
      {"curtain off", [] { Scene::Lock(false, "hidden"); }, 0.0f, "", false},
      {"plain", [] { Scene::Lock(); }, 0.0f, "", false},
  };
  for (const Case& c : cases) {
    c.lock();
    IndicatorWithMessage* view = IndicatorWithMessage::instance();
    ASSERT_NE(view, nullptr) << c.label;
    EXPECT_TRUE(view->gameObject()->activeSelf()) << c.label;
    EXPECT_FLOAT_EQ(view->curtain->color().a, c.alpha) << c.label;
    EXPECT_EQ(view->message->text, c.message) << c.label;
    EXPECT_EQ(view->indicator->activeSelf(), c.spinner) << c.label;
    EXPECT_TRUE(Scene::IsLocked()) << c.label;
    EXPECT_TRUE(SvcModule::Core::ScreenLock::IsLock()) << c.label;
    Scene::Unlock();
    EXPECT_FALSE(view->gameObject()->activeSelf()) << c.label;
    EXPECT_FALSE(Scene::IsLocked()) << c.label;
    EXPECT_FALSE(SvcModule::Core::ScreenLock::IsLock()) << c.label;
  }
}

TEST_F(ScreenLockTest, OneUnlockReleasesAnyNumberOfLocks) {
  Scene::Lock();
  Scene::Lock(true);
  Scene::Unlock();
  EXPECT_FALSE(Scene::IsLocked());
  Scene::Unlock();  // harmless without a lock
  EXPECT_FALSE(Scene::IsLocked());
}

TEST_F(ScreenLockTest, TheLockCurtainsThePopupOnTopElseTheSceneAndOverlays) {
  Scene::ShowOverlay("O");
  Scene::Lock();
  EXPECT_TRUE(CurtainOn("A"));
  EXPECT_TRUE(CurtainOn("O"));
  Scene::Unlock();
  EXPECT_FALSE(CurtainOn("A"));
  EXPECT_FALSE(CurtainOn("O"));

  Scene::ShowPopup("P");
  Scene::Lock();
  EXPECT_TRUE(CurtainOn("P"));
  Scene::Unlock();
  EXPECT_FALSE(CurtainOn("P"));
  EXPECT_TRUE(CurtainOn("A")) << "the scene stays behind the popup's curtain rule";
  EXPECT_TRUE(CurtainOn("O"));
}

TEST_F(ScreenLockTest, TheModuleLockAloneLeavesTheDirectorUnlocked) {
  SvcModule::Utility::ScreenLock::Lock("Signing in");
  EXPECT_TRUE(SvcModule::Core::ScreenLock::IsLock());
  EXPECT_FALSE(Scene::IsLocked());
  EXPECT_EQ(SvcModule::Core::ScreenLock::Text(), "Signing in");
  SvcModule::Utility::ScreenLock::Unlock();
  EXPECT_FALSE(SvcModule::Core::ScreenLock::IsLock());
}

TEST(IndicatorAloneTest, TextIsEmptyAndUnwritableBeforeTheIndicatorExists) {
  foundation::TaskRunner::Destroy();
  engine::test::TestApp t;
  EXPECT_EQ(IndicatorWithMessage::instance(), nullptr);
  IndicatorWithMessage::SetText("x");
  EXPECT_EQ(IndicatorWithMessage::Text(), "");
  EXPECT_EQ(SvcModule::Core::ScreenMultiLock::Text(), "");
}

TEST_F(ScreenLockTest, TheCountedLockNeedsOneUnlockPerLock) {
  using SvcModule::Core::ScreenMultiLock;
  IndicatorWithMessage* coreIndicator = IndicatorWithMessage::instance();
  ASSERT_NE(coreIndicator, nullptr);  // made by the first scene change's lock
  ScreenMultiLock::Lock("one");
  ScreenMultiLock::Lock("two");
  EXPECT_FALSE(coreIndicator->gameObject()->activeSelf()) << "the counted lock has an indicator of its own";
  EXPECT_EQ(ScreenMultiLock::Text(), "two") << "each lock refreshes the message";
  ScreenMultiLock::Unlock();
  EXPECT_TRUE(ScreenMultiLock::IsLock());
  ScreenMultiLock::Unlock();
  EXPECT_FALSE(ScreenMultiLock::IsLock());
  ScreenMultiLock::Unlock();
  EXPECT_EQ(ScreenMultiLock::lockCount(), 0);
  EXPECT_TRUE(t.log().Contains("Cannot Unlock: check your Lock,Unlock pair"));
}

TEST_F(ScreenLockTest, TheIndicatorSurvivesAnEngineSceneLoad) {
  Scene::Lock(true);
  IndicatorWithMessage* view = IndicatorWithMessage::instance();
  engine::App::Current().world().DestroySceneObjects();
  EXPECT_EQ(IndicatorWithMessage::instance(), view);
}

class BackKeyTest : public ScreenLockTest {
 protected:
  void SetUp() override {
    ScreenLockTest::SetUp();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Scene::SetEnableAndroidEscapeEvent(true);
    t.RunFor(1.1);
  }
  int Escapes(const std::string& who) {
    int n = 0;
    for (const auto& line : j.lines) n += line == who + ":OnEscape";
    return n;
  }
};

TEST_F(BackKeyTest, ReachesTheSceneAtMostOncePerSecond) {
  engine::test::PressKey(t, engine::Key::Escape);
  EXPECT_EQ(Escapes("A"), 1);
  t.RunFor(0.3);
  engine::test::PressKey(t, engine::Key::Escape);
  EXPECT_EQ(Escapes("A"), 1) << "within a second of the last";
  t.RunFor(0.8);
  engine::test::PressKey(t, engine::Key::Escape);
  EXPECT_EQ(Escapes("A"), 2);
}

TEST_F(BackKeyTest, ReachesTheCurrentPopupRatherThanTheScene) {
  Scene::ShowPopup("P");
  engine::test::PressKey(t, engine::Key::Escape);
  EXPECT_EQ(Escapes("P"), 1);
  EXPECT_EQ(Escapes("A"), 0);
}

TEST_F(BackKeyTest, IsIgnoredWhileLockedAndTheWaitKeepsCounting) {
  Scene::Lock();
  engine::test::PressKey(t, engine::Key::Escape);
  EXPECT_EQ(Escapes("A"), 0);
  Scene::Unlock();
  engine::test::PressKey(t, engine::Key::Escape);
  EXPECT_EQ(Escapes("A"), 1) << "the quiet second had already passed";
}

TEST_F(BackKeyTest, ReachesAndroidTheEditorAndTheDesktopWindowOnlyWhileAttached) {
  const struct {
    engine::RuntimePlatform platform;
    bool attached;
    int expected;
  } cases[] = {
      {engine::RuntimePlatform::LinuxPlayer, true, 1},
      {engine::RuntimePlatform::WindowsPlayer, true, 1},
      {engine::RuntimePlatform::IPhonePlayer, true, 0},
      {engine::RuntimePlatform::LinuxEditor, true, 1},
      {engine::RuntimePlatform::Android, false, 0},
  };
  for (const auto& c : cases) {
    engine::Application::SetPlatform(c.platform);
    Scene::SetEnableAndroidEscapeEvent(c.attached);
    t.RunFor(1.1);
    j.Take();
    engine::test::PressKey(t, engine::Key::Escape);
    EXPECT_EQ(Escapes("A"), c.expected) << static_cast<int>(c.platform) << c.attached;
  }
}

TEST_F(BackKeyTest, AttachingTwiceDeliversOncePerPress) {
  Scene::SetEnableAndroidEscapeEvent(true);
  EXPECT_TRUE(Scene::EnableAndroidEscapeEvent());
  engine::test::PressKey(t, engine::Key::Escape);
  EXPECT_EQ(Escapes("A"), 1);
}

TEST(BackKeyAloneTest, WithNothingShownEscapeOnlyWarns) {
  foundation::TaskRunner::Destroy();
  engine::test::TestApp t;
  Scene::Escape();
  EXPECT_TRUE(t.log().Contains("Escape : Does not response any scene or popup."));
}

class CountingListener : public SvcModule::Core::IEscapeListener {
 public:
  int count = 0;
  void OnEscape() override { ++count; }
};

TEST(EscapeButtonHandlerTest, TheNewestListenerAnswersUnlessLocked) {
  foundation::TaskRunner::Destroy();
  engine::test::TestApp t;
  auto* handler = SvcModule::Core::EscapeButtonHandler::Instance();
  ASSERT_NE(handler, nullptr);
  CountingListener first, second;
  handler->PushListener(&first);
  handler->PushListener(&second);
  engine::test::PressKey(t, engine::Key::Escape);
  EXPECT_EQ(second.count, 1);
  EXPECT_EQ(first.count, 0);
  handler->Lock();
  engine::test::PressKey(t, engine::Key::Escape);
  EXPECT_EQ(second.count, 1);
  handler->Unlock();
  handler->PopListener();
  engine::test::PressKey(t, engine::Key::Escape);
  EXPECT_EQ(first.count, 1);
  handler->Insert(5, &second);
  handler->Remove(-1);
  EXPECT_EQ(handler->listeners().size(), 1u) << "indices outside the list are refused";
  handler->ClearListeners();
  handler->PopListener();
  EXPECT_TRUE(handler->listeners().empty());
}

}  // namespace
}  // namespace scenetest
