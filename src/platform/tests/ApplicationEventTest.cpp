#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "src/platform/ApplicationEventBehaviour.h"
#include "src/platform/ApplicationEventHelper.h"
#include "src/platform/tests/PlatformFixture.h"

namespace platformtest {
namespace {

using platform::ApplicationEventHelper;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

struct Listener final : platform::IApplicationEventListener, platform::IGuiListener {
  Listener(std::vector<std::string>* s, std::string n, int o) : seen(s), name(std::move(n)), order(o) {}
  int callbackOrder() const override { return order; }
  void OnFocusChanged(bool f) override { Note(f ? "focus" : "blur"); }
  void OnPauseChanged(bool p) override { Note(p ? "pause" : "resume"); }
  void OnQuitting() override { Note("quit"); }
  void OnGuiEvent() override { Note("gui"); }
  void Note(const std::string& what) {
    seen->push_back(name + ":" + what);
    if (onEvent) onEvent();
  }
  std::vector<std::string>* seen;
  std::string name;
  int order;
  std::function<void()> onEvent;
};

class ApplicationEventTest : public PlatformTest {
 protected:
  ApplicationEventTest() { ApplicationEventHelper::Initialize(); }
  std::shared_ptr<Listener> Add(const std::string& name, int order) {
    auto l = std::make_shared<Listener>(&seen, name, order);
    ApplicationEventHelper::AddListener(l);
    kept.push_back(l);
    return l;
  }
  void Pause(bool paused) {
    try {
      t.app().SetPaused(paused);
    } catch (const std::exception&) {
      // What a listener throws ends the fan-out; the engine logs it.
    }
  }
  std::vector<std::string> Take() { return std::exchange(seen, {}); }
  std::vector<std::string> seen;
  std::vector<std::shared_ptr<Listener>> kept;
};

TEST_F(ApplicationEventTest, SmallerOrdersComeFirstAndEachListenerOnce) {
  auto late = Add("late", 32);
  Add("a", 0);
  Add("b", 0);
  ApplicationEventHelper::AddListener(late);  // already there
  Pause(true);
  auto got = Take();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(got.begin(), got.begin() + 2), UnorderedElementsAre("a:pause", "b:pause"));
  EXPECT_EQ(got[2], "late:pause");
  t.app().SetFocus(false);
  t.app().Quit();
  EXPECT_EQ(Take().size(), 6u);
}

TEST_F(ApplicationEventTest, AListenerThatLeavesDuringAPauseLetsTheOthersHearIt) {
  auto leaving = Add("leaving", 0);
  Add("stays", 5);
  leaving->onEvent = [l = leaving.get()] { ApplicationEventHelper::RemoveListener(l); };
  Pause(true);
  EXPECT_THAT(Take(), ElementsAre("leaving:pause", "stays:pause"));
  Pause(false);
  EXPECT_THAT(Take(), ElementsAre("stays:resume"));
}

TEST_F(ApplicationEventTest, AThrowingFirstListenerStopsOnlyThatEvent) {
  auto first = Add("first", -1);
  Add("second", 0);
  first->onEvent = [] { throw std::runtime_error("listener broke"); };
  Pause(true);
  EXPECT_THAT(Take(), ElementsAre("first:pause"));
  first->onEvent = nullptr;
  Pause(false);
  EXPECT_THAT(Take(), ElementsAre("first:resume", "second:resume"));
}

TEST_F(ApplicationEventTest, ListenersThatWentAwayHearNothingAndTheInterfacePassReachesItsListeners) {
  Add("gone", 0).reset();
  kept.clear();
  Pause(true);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(ApplicationEventHelper::ListenerCount(), 0u);
  EXPECT_TRUE(t.log().Contains("ApplicationEventHelper.OnApplicationPause(True) : START"));
  EXPECT_TRUE(t.log().Contains("ApplicationEventHelper.OnApplicationPause(True) : END"));

  auto gui = std::make_shared<Listener>(&seen, "gui", 0);
  ApplicationEventHelper::AddGuiListener(gui);
  t.RunFrames(2);
  EXPECT_THAT(Take(), ElementsAre("gui:gui", "gui:gui"));
  ApplicationEventHelper::RemoveGuiListener(gui);
  t.Step();
  EXPECT_TRUE(Take().empty());
  // The behaviour lives on a persistent object.
  engine::Object* helper = engine::Object::Find(ApplicationEventHelper::kObjectName);
  ASSERT_NE(helper, nullptr);
  EXPECT_NE(helper->GetComponent<platform::ApplicationEventBehaviour>(), nullptr);
}

}  // namespace
}  // namespace platformtest
