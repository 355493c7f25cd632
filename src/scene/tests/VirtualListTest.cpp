// The virtual list, the safe-area fit with its extensions, and canvas positions.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "src/scene/tests/InterfaceFixture.h"
#include "src/scene/ui/CanvasConvertUtils.h"
#include "src/scene/ui/ExtensibleSafeArea.h"
#include "src/scene/ui/IosNotchOffsetSafeAreaExtension.h"
#include "src/scene/ui/PortraitSafeArea.h"
#include "src/scene/ui/VerticalAutoContent.h"

namespace scene::test {
namespace {

using engine::Object;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using engine::ui::RectTransform;
using SvcModule::Utility::VerticalAutoContent;

// Rows of fixed heights from a pool; records what it was asked.
class PoolGenerator : public SvcModule::Utility::IAutoContentGenerator {
 public:
  std::vector<float> heights;
  std::vector<RectTransform*> pool;
  std::map<int, RectTransform*> shown;
  int made = 0;
  bool refuse = false;

  void OnRelease(RectTransform* o) override {
    o->gameObject()->SetActive(false);
    for (auto it = shown.begin(); it != shown.end(); ++it)
      if (it->second == o) {
        shown.erase(it);
        break;
      }
    pool.push_back(o);
  }
  RectTransform* OnInstantiate() override {
    if (refuse) return nullptr;
    if (!pool.empty()) {
      RectTransform* o = pool.back();
      pool.pop_back();
      return o;
    }
    ++made;
    auto* r = Object::Create("Row")->AddComponent<RectTransform>();
    r->SetSizeDelta({100, 100});
    return r;
  }
  void OnUpdateItemInfo(int index, RectTransform* o) override { shown[index] = o; }
  float GetTotalSize() override {
    float total = 0;
    for (float h : heights) total += h;
    return total;
  }
  float GetSize(int index) override {
    return index >= 0 && index < static_cast<int>(heights.size()) ? heights[static_cast<size_t>(index)] : 100;
  }
  std::vector<int> Indices() const {
    std::vector<int> out;
    for (auto& [i, o] : shown) out.push_back(i);
    return out;
  }
};

// A 300-wide, 250-high window with its pivot at its upper-left corner (so the content's
// local y is how far it is scrolled) over a list content pivoted the same way.
class VirtualListTest : public InterfaceTest {
 protected:
  PoolGenerator gen;
  VerticalAutoContent* list = nullptr;
  RectTransform* content = nullptr;

  void Build(int rows, float height = 100) {
    gen.heights.assign(static_cast<size_t>(rows), height);
    RectTransform* view = Rect("View", canvas->gameObject(), {300, 250});
    view->SetPivot({0, 1});
    content = Rect("Content", view->gameObject(), {0, 0});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    list = content->gameObject()->AddComponent<VerticalAutoContent>();
    list->viewRectTransform = view;
    list->SetGenerator(&gen);
    t.Step();
  }
  void ScrollTo(float y) {
    content->SetAnchoredPosition({0, y});
    t.Step();
  }
  std::vector<int> Keys() const {
    std::vector<int> out;
    for (auto& [i, o] : list->createdObjects()) out.push_back(i);
    return out;
  }
};

TEST_F(VirtualListTest, OnlyTheRowsThatMeetTheWindowHaveObjects) {
  Build(10);
  EXPECT_EQ(content->rect().height, 1000);
  EXPECT_EQ(Keys(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(list->displayedMin(), 0);
  EXPECT_EQ(list->displayedMax(), 300);
  // Rows hang from the top, centred across the content.
  RectTransform* row1 = list->createdObjects().at(1).get();
  EXPECT_EQ(row1->transform().localPosition(), Vec3(150, -150, 0));
  EXPECT_EQ(row1->transform().parent(), &content->transform());

  ScrollTo(120);
  EXPECT_EQ(Keys(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list->displayedMin(), 100);
  EXPECT_EQ(list->displayedMax(), 400);
  EXPECT_EQ(gen.made, 4) << "the fourth row is made before the first goes back";
  ScrollTo(220);
  EXPECT_EQ(Keys(), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(gen.made, 4) << "the fifth row is the first one's object again";

  ScrollTo(810);  // 810 + 250 passes the end: the window stops at the total height
  EXPECT_EQ(Keys(), (std::vector<int>{8, 9}));
  EXPECT_EQ(list->displayedMax(), 1000);
  EXPECT_EQ(gen.Indices(), Keys());
}

TEST_F(VirtualListTest, AJumpOfMoreThanAWindowShowsExactlyTheRowsInView) {
  Build(100);
  ScrollTo(120);
  ScrollTo(1120);
  EXPECT_EQ(Keys(), (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(list->displayedMin(), 1100);
  EXPECT_EQ(list->displayedMax(), 1400);
  EXPECT_EQ(gen.Indices(), Keys());
  ScrollTo(5030);
  EXPECT_EQ(Keys(), (std::vector<int>{50, 51, 52}));
  ScrollTo(130);  // and back up past many windows
  EXPECT_EQ(Keys(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list->displayedMin(), 100);
  EXPECT_EQ(gen.Indices(), Keys());
}

TEST_F(VirtualListTest, ANewGeneratorOnScrolledContentShowsTheRowsInView) {
  Build(100);
  ScrollTo(3010);
  PoolGenerator other;
  other.heights.assign(100, 50);
  list->SetGenerator(&other);
  t.Step();
  EXPECT_EQ(content->rect().height, 5000);
  EXPECT_EQ(gen.shown.size(), 0u) << "every row went back to the generator that gave it";
  EXPECT_EQ(gen.pool.size(), static_cast<size_t>(gen.made));
  EXPECT_EQ(other.pool.size(), 0u);
  EXPECT_EQ(other.Indices(), (std::vector<int>{60, 61, 62, 63, 64, 65}));
}

TEST_F(VirtualListTest, WithoutAGeneratorOrAnObjectTheFrameChangesNothing) {
  Build(10);
  list->SetGenerator(nullptr);
  t.RunFrames(3);
  EXPECT_EQ(t.log().Count("Generator is null"), 1);
  EXPECT_TRUE(list->createdObjects().empty());
  list->SetGenerator(&gen);
  gen.refuse = true;
  t.Step();
  EXPECT_TRUE(t.log().Contains("Cannot Instantiate: 0"));
  EXPECT_EQ(list->displayedMax(), 0);
  gen.refuse = false;
  t.Step();
  EXPECT_EQ(Keys(), (std::vector<int>{0, 1, 2}));
}

TEST_F(VirtualListTest, RowsThatDoNotMoveTheSpanStopTheUpdateWithTheGuardsMessage) {
  struct Case {
    const char* name;
    float before;      // where the list is scrolled first
    int row;           // the row that then loses its height
    float height;
    float after;       // where it is scrolled next
    const char* message;
  };
  const Case cases[] = {
      {"adding at the end", 0, 3, 0, 120, "displayedMax Must Increase: 300"},
      {"adding at the end, a negative height", 0, 3, -5, 120, "displayedMax Must Increase: 300"},
      {"dropping at the end", 420, 6, 0, 0, "displayedMax Must Decrease: 700"},
      {"adding at the start", 420, 3, 0, 120, "displayedMin Must Decrease: 400, 120"},
      {"dropping at the start", 420, 4, 0, 550, "displayedMin Must Increase: 400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object::DestroyImmediate(canvas->gameObject());
    canvas = Object::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    gen = PoolGenerator{};
    Build(10);
    ScrollTo(c.before);
    t.log().Clear();
    gen.heights[static_cast<size_t>(c.row)] = c.height;
    ScrollTo(c.after);
    EXPECT_EQ(t.log().Count(c.message), 1) << c.message;
    EXPECT_EQ(t.log().CountOfType(engine::LogType::Error), 1) << "the update stopped at the guard";
  }
}

// ---- the safe area ----

class SafeAreaTest : public InterfaceTest {};

TEST_F(SafeAreaTest, PortraitCutKeepsThreeByFourCentred) {
  struct Case {
    int w, h;
    Vec2 min, max;
  };
  const Case cases[] = {{1080, 1440, {0, 0}, {1, 1}}, {1440, 1440, {0.125f, 0}, {0.875f, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    t.app().SetScreenSize(c.w, c.h);
    engine::Screen::ResetSafeArea();
    RectTransform* r = Rect("Safe", canvas->gameObject(), {0, 0});
    r->gameObject()->AddComponent<SvcModule::Utility::PortraitSafeArea>();
    r->gameObject()->AddComponent<SvcModule::Utility::ExtensibleSafeArea>();
    t.RunFrames(2);
    EXPECT_NEAR(r->anchorMin().x, c.min.x, 1e-5);
    EXPECT_NEAR(r->anchorMax().x, c.max.x, 1e-5);
    EXPECT_EQ(r->anchorMin().y, c.min.y);
    EXPECT_EQ(r->anchorMax().y, c.max.y);
    Object::DestroyImmediate(r->gameObject());
  }
}

TEST_F(SafeAreaTest, ANotchDeviceMovesBothEdgesByTheirOffsets) {
  // An iPhone whose safe area leaves 5 % at the bottom and 5 % at the top.
  t.app().SetScreenSize(1000, 2000);
  engine::Screen::SetSafeArea({0, 100, 1000, 1800});
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  RectTransform* r = Rect("Safe", canvas->gameObject(), {0, 0});
  auto* notch = r->gameObject()->AddComponent<SvcModule::Utility::IosNotchOffsetSafeAreaExtension>();
  notch->bottomRatioOffset = 0.02f;
  notch->topRatioOffset = -0.03f;
  r->gameObject()->AddComponent<SvcModule::Utility::ExtensibleSafeArea>();
  t.Step();
  EXPECT_NEAR(r->anchorMin().y, 0.07f, 1e-5);
  EXPECT_NEAR(r->anchorMax().y - r->anchorMin().y, 0.85f, 1e-5);
  // Not a notch device: the area is the screen's safe area as it is.
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  r->gameObject()->GetComponent<SvcModule::Utility::ExtensibleSafeArea>()->Apply();
  EXPECT_NEAR(r->anchorMin().y, 0.05f, 1e-5);
  EXPECT_NEAR(r->anchorMax().y, 0.95f, 1e-5);
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  engine::Screen::ResetSafeArea();
}

// ---- canvas positions ----

TEST_F(SafeAreaTest, WorldPositionsLandOnTheCanvasOverItsRealSize) {
  auto* cam = Object::Create("Cam")->AddComponent<engine::Camera>();
  cam->orthographicSize = 6.4f;  // 100 pixels a unit
  auto* scaler = canvas->gameObject()->AddComponent<engine::ui::CanvasScaler>();
  scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {360, 640};  // the canvas is scaled 2: 360 x 640 units
  t.Step();
  RectTransform* child = Rect("Child", canvas->gameObject(), {10, 10});
  EXPECT_EQ(CanvasConvertUtils::GetCanvasRealSizeRatio(child), Vec2(1, 1));
  Vec3 p = CanvasConvertUtils::ConvertToCanvasPosition({1, 2, 0}, canvas);
  EXPECT_NEAR(p.x, 50, 1e-3);  // 100 px right of the centre: 50 canvas units
  EXPECT_NEAR(p.y, 100, 1e-3);
  scaler->referenceResolution = {720, 1280};  // now the canvas is 360 x 640 over a 720 x 1280 reference
  scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 2;
  t.Step();
  EXPECT_EQ(CanvasConvertUtils::GetCanvasRealSizeRatio(child), Vec2(0.5f, 0.5f));
  p = CanvasConvertUtils::ConvertToCanvasPosition({1, 2, 0}, canvas);
  EXPECT_NEAR(p.x, 100, 1e-3);
  EXPECT_NEAR(p.y, 200, 1e-3);
  EXPECT_EQ(CanvasConvertUtils::AdjustCanvasPositionToRealCanvasSize(child, {10, 20, 0}), Vec3(20, 40, 0));
  EXPECT_EQ(CanvasConvertUtils::ConvertToCanvasPosition({1, 2, 3}, nullptr), Vec3(1, 2, 3));
  EXPECT_TRUE(t.log().Contains("the canvas is missing"));
}

}  // namespace
}  // namespace scene::test
