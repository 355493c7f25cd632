#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/BoxCollider.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "engine/ui/IAutoScrollBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIScrollableArea.h"
#include "engine/ui/UIScrollbar.h"
#include "engine/ui/tests/UiFixture.h"

namespace engine::ui::test {
namespace {

using engine::test::PointerDown;
using engine::test::PointerMove;
using engine::test::PointerUp;

// A 300 x 300 view at the screen's centre over a 300 x 900 column, scrolling vertically.
class ScrollRectTest : public UiTest {
 protected:
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  void SetUp() override {
    Canvas* canvas = MakeCanvas();
    RectTransform* view = MakeRect("View", canvas->gameObject(), {300, 300});
    view->gameObject()->AddComponent<Image>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    content = MakeRect("Content", view->gameObject(), {300, 900});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 900});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    t.Step();
  }
  // Drags from the view's centre by dy pixels in steps of `step` pixels a frame.
  void Drag(float dy, float step, bool release = true) {
    Vec2 p{360, 640};
    PointerDown(t, p);
    float moved = 0;
    while (std::abs(moved) < std::abs(dy)) {
      moved += dy > 0 ? step : -step;
      PointerMove(t, {p.x, p.y + moved});
    }
    if (release) PointerUp(t, {p.x, p.y + moved});
  }
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
  scroll->inertia = false;
  Drag(200, 20, false);
  // The drag begins once past the threshold (at 20 px), then follows the pointer.
  EXPECT_NEAR(content->anchoredPosition().y, 180, 1e-3);
  EXPECT_TRUE(scroll->dragging());
  PointerUp(t, {360, 840});
  t.RunFor(0.5);
  EXPECT_NEAR(content->anchoredPosition().y, 180, 1e-3) << "no inertia: it stays";
  EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 180.0f / 600, 1e-3);
}

TEST_F(ScrollRectTest, PulledPastAnEndItResistsAndSpringsBack) {
  struct Case {
    const char* name;
    ScrollRect::MovementType type;
    bool springsBack;
  };
  const Case cases[] = {{"elastic", ScrollRect::MovementType::Elastic, true},
                        {"clamped", ScrollRect::MovementType::Clamped, false},
                        {"unrestricted", ScrollRect::MovementType::Unrestricted, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    content->SetAnchoredPosition({0, 0});
    scroll->StopMovement();
    scroll->movementType = c.type;
    scroll->inertia = false;
    Drag(-220, 20, false);  // down: past the top
    float pulled = content->anchoredPosition().y;
    if (c.type == ScrollRect::MovementType::Elastic) {
      EXPECT_LT(pulled, 0);
      EXPECT_GT(pulled, -200) << "it follows less than the pointer";
    } else if (c.type == ScrollRect::MovementType::Clamped) {
      EXPECT_EQ(pulled, 0);
    } else {
      EXPECT_NEAR(pulled, -200, 1e-3);
    }
    PointerUp(t, {360, 420});
    t.RunFor(1.0);
    float rest = content->anchoredPosition().y;
    if (c.springsBack || c.type == ScrollRect::MovementType::Clamped)
      EXPECT_NEAR(rest, 0, 0.5);
    else
      EXPECT_NEAR(rest, -200, 1e-3);
  }
}

TEST_F(ScrollRectTest, AFlingGlidesOnAndStops) {
  Drag(240, 40);
  float atRelease = content->anchoredPosition().y;
  t.RunFor(0.2);
  float later = content->anchoredPosition().y;
  EXPECT_GT(later, atRelease + 20);
  t.RunFor(5);
  EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
  EXPECT_LE(content->anchoredPosition().y, 600 + 0.5f) << "not past the bottom end";
}

// ---- the sprite toolkit's scrollable area ----

// Records what the area asks of its automatic scroll bar.
class RecordingBar : public UIScrollbar, public IAutoScrollBar {
 public:
  static std::vector<std::string>* calls;
  void InitScrollBar(float v, float c) override { calls->push_back("init " + Pair(v, c)); }
  void UpdateScrollBar(float v, float c) override { calls->push_back("update " + Pair(v, c)); }
  void AnimateShow() override { calls->push_back("show"); }
  void AnimateHide() override { calls->push_back("hide"); }
  static std::string Pair(float a, float b) {
    return std::to_string(static_cast<int>(a)) + "/" + std::to_string(static_cast<int>(b));
  }
};
std::vector<std::string>* RecordingBar::calls = nullptr;

// A vertical area 4 units high over 12 units of content, seen by a camera of 100 px per unit.
class ScrollableAreaTest : public ::testing::Test {
 protected:
  engine::test::TestApp t;
  std::vector<std::string> calls;
  UIScrollableArea* area = nullptr;
  Object* content = nullptr;
  void SetUp() override {
    RecordingBar::calls = &calls;
    UIScrollableArea::SetAutoScrollBarFactory([](Object* bar) { return bar->AddComponent<RecordingBar>(); });
    Object* cam = Object::Create("Cam");
    cam->AddComponent<Camera>()->orthographicSize = 6.4f;
    cam->transform().SetPosition({0, 0, -10});
    Object* o = Object::Create("Area");
    Object* bg = Object::Create("Background", o);
    bg->AddComponent<BoxCollider>()->size = {4, 4, 1};
    bg->transform().SetLocalPosition({0, -2, 1});
    content = Object::Create("Content", o);
    area = o->AddComponent<UIScrollableArea>();
    area->backgroundUIItem = bg->AddComponent<UIItem>();
    area->contentContainer = content;
    area->SetVisibleAreaLength(4);
    area->SetContentLength(12);
    area->SetAutoScrollBar(true);
    area->SetEnabled(false);  // binds the background item on enable
    area->SetEnabled(true);
    t.Step();
  }
  void TearDown() override { UIScrollableArea::SetAutoScrollBarFactory(nullptr); }
  // Screen point of a point of the area in world units.
  static Vec2 Screen(float x, float y) { return {360 + x * 100, 640 + y * 100}; }
};

TEST_F(ScrollableAreaTest, TheAutomaticBarIsMadeAndToldOfLengths) {
  Object* bar = area->transform().Find("AutoScrollBar") ? area->transform().Find("AutoScrollBar")->gameObject() : nullptr;
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(area->scrollBar.get(), bar->GetComponent<RecordingBar>());
  area->SetContentLength(20);
  area->SetContentLength(20);
  EXPECT_EQ(calls, (std::vector<std::string>{"init 4/12", "update 4/20"}));
}

TEST_F(ScrollableAreaTest, ASwipeDragsTheContentAndTheBarShowsUntilItRests) {
  PointerDown(t, Screen(0, -2));
  PointerMove(t, Screen(0, -1.5f));
  PointerMove(t, Screen(0, 0));  // two units up of eight to scroll: a quarter
  EXPECT_TRUE(area->isSwipeScrollingInProgress());
  EXPECT_NEAR(area->Value(), 0.25f, 1e-4);
  EXPECT_NEAR(content->transform().localPosition().y, 2, 1e-4);
  EXPECT_NEAR(area->scrollBar->rawScrollPercent(), 0.25f, 1e-4);
  PointerUp(t, Screen(0, 0));
  t.RunFor(3);
  EXPECT_FALSE(area->isSwipeScrollingInProgress());
  EXPECT_EQ(calls, (std::vector<std::string>{"init 4/12", "show", "hide"}));
}

TEST_F(ScrollableAreaTest, PulledPastTheStartTheRawValueGoesBelowZeroAndSpringsBack) {
  PointerDown(t, Screen(0, -1));
  PointerMove(t, Screen(0, -1.5f));
  PointerMove(t, Screen(0, -3));  // two units down from the start
  EXPECT_EQ(area->Value(), 0);
  EXPECT_NEAR(area->rawValue(), -0.125f, 1e-4) << "half the pull, past the end";
  EXPECT_NEAR(area->scrollBar->rawScrollPercent(), -0.125f, 1e-4);
  PointerUp(t, Screen(0, -3));
  t.RunFor(1);
  EXPECT_EQ(area->rawValue(), 0);
  EXPECT_EQ(content->transform().localPosition().y, 0);
}

TEST_F(ScrollableAreaTest, ASwipeThatBeginsOnAnItemInTheContentTakesItsPress) {
  Object* item = Object::Create("Item", content);
  item->transform().SetLocalPosition({0, -2, 0});
  item->AddComponent<BoxCollider>()->size = {1, 1, 1};
  auto* ui = item->AddComponent<UIItem>();
  std::vector<std::string> events;
  ui->OnDown.Add([&] { events.push_back("down"); });
  ui->OnUp.Add([&] { events.push_back("up"); });
  ui->OnClick.Add([&] { events.push_back("click"); });
  PointerDown(t, Screen(0, -2));
  PointerMove(t, Screen(0, -1.8f));
  PointerMove(t, Screen(0, -1.8f));
  PointerUp(t, Screen(0, -1.8f));
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
  EXPECT_GT(area->Value(), 0);
  // A tap on it still clicks.
  events.clear();
  t.RunFor(2);
  area->SetValue(0);
  PointerDown(t, Screen(0, -2));
  PointerUp(t, Screen(0, -2));
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(ScrollableAreaTest, SettingTheValueMovesTheContentAndStopsAGlide) {
  area->SetValue(0.5f);
  EXPECT_EQ(content->transform().localPosition().y, 4);
  area->SetValue(3);
  EXPECT_EQ(area->Value(), 1);
  area->scrollAxes = UIScrollableArea::Axes::XAxis;
  area->SetValue(0.25f);
  EXPECT_EQ(content->transform().localPosition().x, -2);
}

}  // namespace
}  // namespace engine::ui::test
