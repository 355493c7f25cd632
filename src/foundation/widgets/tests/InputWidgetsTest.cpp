#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/widgets/InputManager.h"
#include "src/foundation/widgets/InputPatternManager.h"

using engine::Vec2;
using engine::Vec3;
using foundation::InputManager;
using foundation::InputPatternManager;
namespace et = engine::test;

namespace {

void ClearEvents() {
  InputManager::onMouseDown.Clear();
  InputManager::onMouseUp.Clear();
  InputManager::onMousePress.Clear();
  InputManager::onMouseDrag.Clear();
  InputManager::onEscape.Clear();
}

class InputWidgetsTest : public ::testing::Test {
 protected:
  InputWidgetsTest() {
    ClearEvents();
    auto* camObject = engine::Object::Create("Main Camera");
    camObject->tag = "MainCamera";
    camera = camObject->AddComponent<engine::Camera>();
    manager = engine::Object::Create("InputManager")->AddComponent<InputManager>();
    InputManager::onMouseDown.Subscribe([this](Vec3 p) { log.push_back("down " + Text(p)); });
    InputManager::onMouseUp.Subscribe([this](Vec3 p) { log.push_back("up " + Text(p)); });
    InputManager::onMousePress.Subscribe([this](Vec3) { ++presses; });
    InputManager::onMouseDrag.Subscribe([this](Vec3 p) { log.push_back("drag " + Text(p)); });
    InputManager::onEscape.Subscribe([this] { ++escapes; });
    app.RunFrames(1);
  }
  ~InputWidgetsTest() override { ClearEvents(); }
  static std::string Text(Vec3 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }
  // The screen point of a region centre: column d and row e from -1 to 1.
  Vec2 RegionCentre(int d, int e) const {
    float halfW = camera->orthographicSize * camera->aspect(), halfH = camera->orthographicSize;
    return et::WorldToScreen({halfW * d * 2 / 3, halfH * e * 2 / 3, 0}, camera);
  }
  et::TestApp app;
  engine::Camera* camera = nullptr;
  InputManager* manager = nullptr;
  std::vector<std::string> log;
  int presses = 0;
  int escapes = 0;
};

}  // namespace

TEST_F(InputWidgetsTest, PointerEventsFollowTheFirstTouch) {
  et::PointerDown(app, {100, 200});
  EXPECT_EQ(log.front(), "down 100,200");
  EXPECT_TRUE(manager->buttonDown);
  log.clear();
  et::PointerMove(app, {130, 210});
  EXPECT_EQ(log, (std::vector<std::string>{"drag 130,210"}));
  int pressesBefore = presses;
  et::PointerMove(app, {130, 210});  // held still: a press, no drag
  EXPECT_EQ(presses, pressesBefore + 1);
  EXPECT_EQ(log.size(), 1u);
  et::PointerUp(app, {140, 220});
  EXPECT_EQ(log.back(), "up 140,220");
  EXPECT_FALSE(manager->buttonDown);

  // Nothing while the game is paused by the time scale.
  log.clear();
  engine::Time::SetTimeScale(0);
  et::TapScreen(app, {10, 10});
  engine::Time::SetTimeScale(1);
  EXPECT_TRUE(log.empty());
}

TEST_F(InputWidgetsTest, BackKeyIsDebounced) {
  app.RunFor(1.0);
  et::PressKey(app, engine::Key::Escape);
  EXPECT_EQ(escapes, 1);
  et::PressKey(app, engine::Key::Escape);  // within 0.6 s of the first
  EXPECT_EQ(escapes, 1);
  app.RunFor(0.7);
  et::PressKey(app, engine::Key::Escape);
  EXPECT_EQ(escapes, 2);
  manager->ResetAndroidEscapeKeyState();  // blocks the next 0.6 s
  app.RunFor(0.3);
  et::PressKey(app, engine::Key::Escape);
  EXPECT_EQ(escapes, 2);
}

TEST_F(InputWidgetsTest, PatternIndexByRegion) {
  auto* patterns = engine::Object::Create("Patterns")->AddComponent<InputPatternManager>();
  app.RunFrames(1);
  struct Case { int d, e, index; };
  const Case cases[] = {{-1, -1, 1}, {0, -1, 2}, {1, -1, 3}, {-1, 0, 4}, {0, 0, 5}, {1, 0, 6},
                        {-1, 1, 7},  {0, 1, 8},  {1, 1, 9}};
  for (const auto& c : cases) {
    Vec2 p = RegionCentre(c.d, c.e);
    EXPECT_EQ(patterns->PatternIndex({p.x, p.y, 0}), c.index);
  }
  // Between regions: none.
  Vec2 gap = et::WorldToScreen({camera->orthographicSize * camera->aspect() / 3, 0, 0}, camera);
  EXPECT_EQ(patterns->PatternIndex({gap.x, gap.y, 0}), -1);
}

TEST_F(InputWidgetsTest, DrawnPatternRunsItsCallback) {
  auto* patterns = engine::Object::Create("Patterns")->AddComponent<InputPatternManager>();
  app.RunFrames(1);
  int called56 = 0, called5 = 0;
  auto cb56 = std::make_shared<const std::function<void()>>([&] { ++called56; });
  auto cb5 = std::make_shared<const std::function<void()>>([&] { ++called5; });
  auto other = std::make_shared<const std::function<void()>>([] {});
  InputPatternManager::RegisterPattern("56", cb56);
  InputPatternManager::RegisterPattern("56", other);  // the first registration wins
  InputPatternManager::RegisterPattern("5", cb5);
  InputPatternManager::RegisterPattern("4", nullptr);  // asserted, not kept
  EXPECT_EQ(patterns->map.count("4"), 0u);

  Vec2 centre = RegionCentre(0, 0), right = RegionCentre(1, 0);
  et::PointerDown(app, centre);
  EXPECT_EQ(patterns->pattern, "5");
  et::PointerMove(app, right);
  EXPECT_EQ(patterns->pattern, "56");
  et::PointerUp(app, right);
  EXPECT_EQ(called56, 1);

  // Released outside every region: nothing.
  et::PointerDown(app, centre);
  Vec2 gap = et::WorldToScreen({camera->orthographicSize * camera->aspect() / 3, 0, 0}, camera);
  et::PointerUp(app, gap);
  EXPECT_EQ(called5, 0);

  // Removal needs the same callback.
  InputPatternManager::UnRegisterPattern("56", other);
  EXPECT_EQ(patterns->map.count("56"), 1u);
  InputPatternManager::UnRegisterPattern("56", cb56);
  EXPECT_EQ(patterns->map.count("56"), 0u);
  et::PointerDown(app, centre);
  et::PointerMove(app, right);
  et::PointerUp(app, right);
  EXPECT_EQ(called56, 1);

  // A destroyed manager no longer listens.
  engine::Object::Destroy(patterns->gameObject());
  app.RunFrames(1);
  EXPECT_NO_THROW(et::TapScreen(app, centre));
}
