#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/tests/UiFixture.h"

namespace engine::ui::test {
namespace {

using engine::test::PointerDown;
using engine::test::PointerMove;
using engine::test::PointerUp;

// Writes every pointer event it gets into a shared journal, with the pointer's x.
class Journal : public Component,
                public IPointerEnterHandler,
                public IPointerExitHandler,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler {
 public:
  std::vector<std::string>* lines = nullptr;
  void Note(const char* what, const PointerEventData& d) {
    lines->push_back(name() + " " + what + " " + std::to_string(static_cast<int>(d.position.x)));
  }
  void OnPointerEnter(PointerEventData& d) override { Note("enter", d); }
  void OnPointerExit(PointerEventData& d) override { Note("exit", d); }
  void OnPointerDown(PointerEventData& d) override { Note("down", d); }
  void OnPointerUp(PointerEventData& d) override { Note("up", d); }
  void OnPointerClick(PointerEventData& d) override { Note("click", d); }
  void OnBeginDrag(PointerEventData& d) override { Note("begin-drag", d); }
  void OnDrag(PointerEventData& d) override { Note("drag", d); }
  void OnEndDrag(PointerEventData& d) override { Note("end-drag", d); }
};

class EventSystemTest : public UiTest {
 protected:
  std::vector<std::string> lines;
  // A 400 x 400 panel at the screen's centre with a 100 x 100 button in it, each journalled.
  RectTransform* panel = nullptr;
  RectTransform* button = nullptr;
  void SetUp() override {
    Canvas* canvas = MakeCanvas();
    panel = MakeRect("Panel", canvas->gameObject(), {400, 400});
    panel->gameObject()->AddComponent<Image>();
    panel->gameObject()->AddComponent<Journal>()->lines = &lines;
    button = MakeRect("Button", panel->gameObject(), {100, 100}, {-100, 0});
    button->gameObject()->AddComponent<Image>();
    t.Step();
  }
  Vec2 At(float dx, float dy = 0) { return Vec2{360 + dx, 640 + dy}; }
};

TEST_F(EventSystemTest, ATapEntersPressesClicksAndExitsInThatOrder) {
  auto* j = button->gameObject()->AddComponent<Journal>();
  j->lines = &lines;
  PointerDown(t, At(-100));
  PointerUp(t, At(-100));
  const std::vector<std::string> want = {"Button enter 260", "Panel enter 260", "Button down 260", "Button up 260",
                                         "Button click 260", "Button exit 260", "Panel exit 260"};
  EXPECT_EQ(lines, want);
}

TEST_F(EventSystemTest, SlidingOffAndReleasingElsewhereGivesNoClick) {
  auto* j = button->gameObject()->AddComponent<Journal>();
  j->lines = &lines;
  PointerDown(t, At(-100));
  lines.clear();
  PointerMove(t, At(-100, 4));  // within the drag threshold: nothing begins
  PointerMove(t, At(60));
  PointerUp(t, At(60));
  // Both objects take drags (the journal does), so the button's press turns into a drag.
  const std::vector<std::string> want = {"Button exit 420", "Button begin-drag 420", "Button drag 420",
                                         "Button up 420", "Button end-drag 420", "Panel exit 420"};
  EXPECT_EQ(lines, want);
}

TEST_F(EventSystemTest, ADragPastTheThresholdTakesThePressFromTheButton) {
  auto* b = button->gameObject()->AddComponent<Button>();
  int clicks = 0;
  b->onClick.Add([&] { ++clicks; });
  PointerDown(t, At(-100));
  EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
  PointerMove(t, At(-95));  // 5 px: not a drag yet
  EXPECT_TRUE(lines.empty() || lines.back().find("drag") == std::string::npos);
  PointerMove(t, At(-80));
  PointerMove(t, At(-60));
  PointerUp(t, At(-60));
  EXPECT_EQ(clicks, 0);
  const std::vector<std::string> want = {"Panel enter 260", "Panel begin-drag 280", "Panel drag 280",
                                         "Panel drag 300", "Panel end-drag 300", "Panel exit 300"};
  EXPECT_EQ(lines, want);
  EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Normal);
  // A plain tap clicks.
  PointerDown(t, At(-100));
  PointerUp(t, At(-100));
  EXPECT_EQ(clicks, 1);
  b->SetInteractable(false);
  PointerDown(t, At(-100));
  PointerUp(t, At(-100));
  EXPECT_EQ(clicks, 1) << "no click while not interactable";
}

TEST_F(EventSystemTest, ButtonTintFadesBetweenItsStateColours) {
  auto* b = button->gameObject()->AddComponent<Button>();
  b->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  b->colors.fadeDuration = 0.1f;
  auto* image = button->gameObject()->GetComponent<Image>();
  PointerDown(t, At(-100));
  t.RunFor(0.05);
  float mid = image->canvasColor().r;
  EXPECT_GT(mid, 0.5f);
  EXPECT_LT(mid, 1.0f);
  t.RunFor(0.1);
  EXPECT_FLOAT_EQ(image->canvasColor().r, 0.5f);
  PointerUp(t, At(-100));
  t.RunFor(0.2);
  EXPECT_FLOAT_EQ(image->canvasColor().r, 1.0f);
  EXPECT_EQ(image->spriteRenderer()->color().r, 1.0f);
}

TEST_F(EventSystemTest, ToggleFlipsOnClickAndShowsItsMark) {
  auto* toggle = button->gameObject()->AddComponent<Toggle>();
  RectTransform* mark = MakeRect("Mark", button->gameObject(), {50, 50});
  auto* markImage = mark->gameObject()->AddComponent<Image>();
  markImage->raycastTarget = false;
  toggle->graphic = markImage;
  toggle->toggleTransition = Toggle::ToggleTransition::None;
  toggle->SetIsOnWithoutNotify(false);
  std::vector<bool> seen;
  toggle->onValueChanged.Add([&](bool on) { seen.push_back(on); });
  PointerDown(t, At(-100));
  PointerUp(t, At(-100));
  PointerDown(t, At(-100));
  PointerUp(t, At(-100));
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_EQ(markImage->canvasColor().a, 0);
  toggle->SetIsOn(true);
  EXPECT_EQ(markImage->canvasColor().a, 1);
}

TEST_F(EventSystemTest, HiddenAndNonTargetGraphicsAreNotHit) {
  auto* es = EventSystem::current();
  ASSERT_NE(es, nullptr);
  EXPECT_EQ(es->RaycastAt(At(-100)).gameObject.get(), button->gameObject());
  button->gameObject()->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(es->RaycastAt(At(-100)).gameObject.get(), panel->gameObject());
  panel->gameObject()->SetActive(false);
  EXPECT_FALSE(es->RaycastAt(At(-100)).isValid());
  EXPECT_FALSE(es->RaycastAt(At(300)).isValid()) << "outside everything";
}

TEST_F(EventSystemTest, AMaskLetsPointersReachWhatIsUnderItOnlyInsideIt) {
  panel->gameObject()->AddComponent<RectMask2D>();
  RectTransform* wide = MakeRect("Wide", panel->gameObject(), {800, 50}, {0, 150});
  wide->gameObject()->AddComponent<Image>();
  t.Step();
  auto* es = EventSystem::current();
  EXPECT_EQ(es->RaycastAt(At(150, 150)).gameObject.get(), wide->gameObject());
  EXPECT_FALSE(es->RaycastAt(At(250, 150)).isValid()) << "past the panel's edge the mask hides it";
}

}  // namespace
}  // namespace engine::ui::test
