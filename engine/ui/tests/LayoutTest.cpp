#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/tests/UiFixture.h"

namespace engine::ui::test {
namespace {

class LayoutTest : public UiTest {};

// Child left edges and widths in a 300 x 100 row of children 40, 60 and 80 wide.
TEST_F(LayoutTest, HorizontalGroupPlacesAndSizesItsChildren) {
  struct Case {
    const char* name;
    bool control, expand;
    TextAnchor align;
    float spacing;
    RectOffset padding;
    float left[3], width[3];
  };
  const Case cases[] = {
      {"own sizes from the left", false, false, TextAnchor::UpperLeft, 10, {5, 0, 0, 0}, {5, 55, 125}, {40, 60, 80}},
      {"own sizes centred", false, false, TextAnchor::MiddleCenter, 0, {}, {60, 100, 160}, {40, 60, 80}},
      {"own sizes from the right", false, false, TextAnchor::UpperRight, 0, {}, {120, 160, 220}, {40, 60, 80}},
      {"controlled and expanded share the row", true, true, TextAnchor::UpperLeft, 0, {}, {0, 100, 200},
       {100, 100, 100}},
      {"controlled, expanded, padded and spaced", true, true, TextAnchor::UpperLeft, 15, {10, 20, 0, 0},
       {10, 105, 200}, {80, 80, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas* canvas = MakeCanvas();
    RectTransform* row = MakeRect("Row", canvas->gameObject(), {300, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = c.control;
    group->childForceExpandWidth = group->childForceExpandHeight = c.expand;
    group->childAlignment = c.align;
    group->spacing = c.spacing;
    group->padding = c.padding;
    RectTransform* kids[3];
    const float widths[3] = {40, 60, 80};
    for (int i = 0; i < 3; ++i) kids[i] = MakeRect("Kid", row->gameObject(), {widths[i], 30});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    for (int i = 0; i < 3; ++i) {
      Vec3 corners[4];
      kids[i]->GetWorldCorners(corners);
      Vec3 rowCorners[4];
      row->GetWorldCorners(rowCorners);
      EXPECT_NEAR(corners[0].x - rowCorners[0].x, c.left[i], 1e-3) << "child " << i;
      EXPECT_NEAR(kids[i]->rect().width, c.width[i], 1e-3) << "child " << i;
    }
    Object::DestroyImmediate(canvas->gameObject());
  }
}

TEST_F(LayoutTest, VerticalGroupSharesItsHeightAndSkipsHiddenAndIgnoredChildren) {
  Canvas* canvas = MakeCanvas();
  RectTransform* page = MakeRect("Page", canvas->gameObject(), {200, 300});
  page->gameObject()->AddComponent<VerticalLayoutGroup>();
  RectTransform* a = MakeRect("A", page->gameObject());
  RectTransform* hidden = MakeRect("Hidden", page->gameObject());
  hidden->gameObject()->SetActive(false);
  RectTransform* ignored = MakeRect("Ignored", page->gameObject(), {10, 10}, {7, 7});
  ignored->gameObject()->AddComponent<LayoutElement>()->ignore = true;
  RectTransform* b = MakeRect("B", page->gameObject());
  LayoutRebuilder::ForceRebuildLayoutImmediate(page);
  EXPECT_EQ(a->rect().width, 200);
  EXPECT_EQ(a->rect().height, 150);
  EXPECT_EQ(a->transform().localPosition(), Vec3(0, 75, 0));
  EXPECT_EQ(b->transform().localPosition(), Vec3(0, -75, 0));
  EXPECT_EQ(ignored->anchoredPosition(), Vec2(7, 7));
  EXPECT_EQ(hidden->sizeDelta(), Vec2(100, 100));
}

TEST_F(LayoutTest, FitterSizesTheContentToItsRowAndTheFramePassKeepsItUpToDate) {
  Canvas* canvas = MakeCanvas();
  RectTransform* content = MakeRect("Content", canvas->gameObject(), {10, 100});
  auto* group = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->childControlWidth = group->childControlHeight = false;
  group->padding = {30, 20, 0, 0};
  group->spacing = 5;
  auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = ContentSizeFitter::FitMode::MinSize;
  MakeRect("A", content->gameObject(), {100, 50});
  RectTransform* b = MakeRect("B", content->gameObject(), {60, 50});
  t.Step();  // the end-of-frame pass
  EXPECT_EQ(content->rect().width, 30 + 100 + 5 + 60 + 20);
  b->SetSizeDelta({160, 50});
  t.Step();
  EXPECT_EQ(content->rect().width, 30 + 100 + 5 + 160 + 20);
  // Preferred sizes come from the elements: a layout element over nothing.
  RectTransform* c = MakeRect("C", canvas->gameObject());
  auto* element = c->gameObject()->AddComponent<LayoutElement>();
  element->preferredW = 42;
  auto* fit = c->gameObject()->AddComponent<ContentSizeFitter>();
  fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(c->rect().width, 42);
}

}  // namespace
}  // namespace engine::ui::test
