#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/tests/UiFixture.h"

namespace engine::ui::test {
namespace {

using engine::test::PointerDown;
using engine::test::PointerMove;
using engine::test::PointerUp;

class SliderTest : public UiTest {
 protected:
  Slider* slider = nullptr;
  RectTransform* area = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> seen;
  // A 400 x 40 slider at the screen's centre whose fill spans its whole area.
  void SetUp() override {
    Canvas* canvas = MakeCanvas();
    area = MakeRect("Slider", canvas->gameObject(), {400, 40});
    area->gameObject()->AddComponent<Image>();
    fill = MakeRect("Fill", area->gameObject(), {0, 0});
    slider = area->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->onValueChanged.Add([this](float v) { seen.push_back(v); });
    t.Step();
  }
};

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheArea) {
  const Vec2 c = ScreenCentre(area);
  PointerDown(t, {c.x + 100, c.y});  // three quarters along
  EXPECT_NEAR(slider->value(), 7.5f, 0.01f);
  EXPECT_NEAR(fill->anchorMax().x, 0.75f, 0.001f);
  PointerMove(t, {c.x - 500, c.y});  // past the start
  EXPECT_EQ(slider->value(), 0.0f);
  PointerUp(t, {c.x - 500, c.y});
  ASSERT_EQ(seen.size(), 2u);
}

TEST_F(SliderTest, ValuesAreClampedRoundedWhenWholeAndQuietWithoutNotify) {
  slider->SetValue(42);
  EXPECT_EQ(slider->value(), 10.0f);
  slider->SetValue(NAN);
  EXPECT_EQ(slider->value(), 0.0f);
  slider->SetWholeNumbers(true);
  slider->SetValue(2.6f);
  EXPECT_EQ(slider->value(), 3.0f);
  EXPECT_NEAR(slider->normalizedValue(), 0.3f, 1e-6f);
  seen.clear();
  slider->SetValueWithoutNotify(5);
  slider->SetValue(5);  // no change, no call
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(slider->value(), 5.0f);
}

class ToggleGroupTest : public UiTest {
 protected:
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  void SetUp() override {
    Canvas* canvas = MakeCanvas();
    group = canvas->gameObject()->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      RectTransform* r = MakeRect("Tab" + std::to_string(i), canvas->gameObject(), {100, 60}, {-150.0f + 150 * i, 0});
      r->gameObject()->AddComponent<Image>();
      Toggle* tog = r->gameObject()->AddComponent<Toggle>();
      tog->SetGroup(group);
      toggles.push_back(tog);
    }
    t.Step();
  }
  std::vector<bool> States() const {
    std::vector<bool> s;
    for (Toggle* tog : toggles) s.push_back(tog->isOn());
    return s;
  }
};

TEST_F(ToggleGroupTest, OneOnTurnsTheOthersOffAndTheLastOneStaysOn) {
  toggles[0]->SetIsOn(true);
  engine::test::TapScreen(t, ScreenCentre(RectTransform::Of(toggles[2]->gameObject())));
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  toggles[2]->SetIsOn(false);  // the group keeps one on
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  group->allowSwitchOff = true;
  toggles[2]->SetIsOn(false);
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, ADisabledOrRegroupedToggleLeavesTheGroup) {
  toggles[1]->SetIsOn(true);
  toggles[1]->gameObject()->SetActive(false);
  toggles[0]->SetIsOn(true);
  EXPECT_TRUE(toggles[1]->isOn());  // not a member while hidden
  toggles[2]->SetGroup(nullptr);
  toggles[2]->SetIsOn(true);
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[0]}));
}

TEST_F(UiTest, ADropdownOpensItsListAndAClickChoosesAnOption) {
  Canvas* canvas = MakeCanvas();
  RectTransform* box = MakeRect("Dropdown", canvas->gameObject(), {300, 40}, {0, 200});
  box->gameObject()->AddComponent<Image>();
  auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
  dropdown->captionText = MakeRect("Caption", box->gameObject())->gameObject()->AddComponent<Text>();
  RectTransform* list = MakeRect("List", box->gameObject(), {300, 0}, {0, -20});
  list->SetPivot({0.5f, 1});
  list->gameObject()->AddComponent<Image>();
  list->gameObject()->SetActive(false);
  dropdown->listTemplate = list->gameObject();
  dropdown->SetOptions({"NONE", "BLOCK", "LAYER"});
  std::vector<int> chosen;
  dropdown->onValueChanged.Add([&](int v) { chosen.push_back(v); });
  t.Step();
  EXPECT_EQ(dropdown->captionText->text(), "NONE");

  engine::test::TapScreen(t, ScreenCentre(box));
  ASSERT_TRUE(dropdown->isExpanded());
  ASSERT_EQ(list->transform().children().size(), 3u);
  auto* third = RectTransform::Of(list->transform().children()[2]->gameObject());
  engine::test::TapScreen(t, ScreenCentre(third));
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_EQ(dropdown->captionText->text(), "LAYER");

  engine::test::TapScreen(t, ScreenCentre(box));
  ASSERT_TRUE(dropdown->isExpanded());
  engine::test::TapScreen(t, {10, 10});  // outside: closes, chooses nothing
  EXPECT_FALSE(dropdown->isExpanded());
  dropdown->SetValue(7);  // clamped to the last option, already chosen
  EXPECT_EQ(chosen, std::vector<int>{2});
}

}  // namespace
}  // namespace engine::ui::test
