// The page scroller over the toolkit's scrollable area, its level packages and icons, and
// the automatic scroll bar.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Templates.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UIScrollableArea.h"
#include "src/scene/ui/PackagePage.h"
#include "src/scene/ui/UIScrollPage.h"
#include "src/scene/ui/UIScrollbarExt.h"

namespace scene::test {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using engine::test::PointerDown;
using engine::test::PointerMove;
using engine::test::PointerUp;

// Hears every page call and the completion message.
class PagerListener : public engine::Component, public IScrollPage, public IScrollLevel {
 public:
  std::vector<std::string> calls;
  std::vector<int> completed;
  bool hideOdd = false;
  void Awake() override { Handle("OnCompleteSwipe", &PagerListener::OnCompleteSwipe); }
  void OnCompleteSwipe(int previous) { completed.push_back(previous); }
  void OnChangedPage(UIScrollPage*, Object* page, int index) override {
    calls.push_back("changed " + std::to_string(index) + " " + page->name());
  }
  void OnUpdatePage(UIScrollPage*, Object* page, int index) override {
    calls.push_back("update " + std::to_string(index) + " " + page->name());
  }
  void OnUpdateLevel(UIScrollPage*, Object*, int, int levelIndex, bool& enable) override {
    if (hideOdd) enable = levelIndex % 2 == 0;
  }
};

// A pager over the whole width of a camera of 100 pixels a unit (7.2 x 12.8 units).
class PagerTest : public ::testing::Test {
 protected:
  engine::test::TestApp t;
  engine::Camera* cam = nullptr;
  Object* pagerObject = nullptr;
  UIScrollPage* pager = nullptr;
  engine::ui::UIScrollableArea* area = nullptr;
  PagerListener* listener = nullptr;

  void SetUp() override {
    engine::Templates::Register("test/Icon", [](Object* parent) { return Object::Create("Icon", parent); });
    engine::Templates::Register("test/ActiveIcon", [](Object* parent) { return Object::Create("Active", parent); });
    engine::Templates::Register("test/Level", [](Object* parent) { return Object::Create("Level", parent); });
    cam = Object::Create("Cam")->AddComponent<engine::Camera>();
    cam->orthographicSize = 6.4f;
    cam->transform().SetPosition({0, 0, -10});
  }
  void TearDown() override {
    for (const char* n : {"test/Icon", "test/ActiveIcon", "test/Level"}) engine::Templates::Unregister(n);
  }
  // `configure` sets the pager's fields before it starts.
  template <class F>
  void Build(F configure) {
    pagerObject = Object::Create("Pager");
    pagerObject->AddComponent<engine::BoxCollider>()->size = {7.2f, 6, 1};
    Object* content = Object::Create("Content", pagerObject);
    area = pagerObject->AddComponent<engine::ui::UIScrollableArea>();
    area->scrollAxes = engine::ui::UIScrollableArea::Axes::XAxis;
    area->contentContainer = content;
    area->backgroundUIItem = pagerObject->AddComponent<engine::UIItem>();
    area->SetEnabled(false);
    area->SetEnabled(true);
    listener = Object::Create("Listener")->AddComponent<PagerListener>();
    pager = pagerObject->AddComponent<UIScrollPage>();
    pager->pageCamera = cam;
    pager->eventListener = listener->gameObject();
    pager->designInEditor = false;
    configure(*pager);
    t.Step();
  }
  void Build() {
    Build([](UIScrollPage&) {});
  }
  std::vector<std::string> PageNames() const {
    std::vector<std::string> out;
    for (auto& p : pager->pages()) out.push_back(p->name() + (p->activeSelf() ? "" : " (hidden)"));
    return out;
  }
  // A press, the area's value moved by `delta` (as a swipe would), and a release
  // `seconds` after the press.
  void Swipe(float delta, double seconds) {
    pager->OnButtonDown();
    area->SetValue(area->Value() + delta);
    t.RunFor(seconds);
    pager->OnButtonRelease();
  }
};

TEST_F(PagerTest, RecycledPagesAreRelabelledAroundTheCurrentOne) {
  Build([](UIScrollPage& p) { p.SetPageCount(5); });
  EXPECT_FLOAT_EQ(area->VisibleAreaLength(), 7.2f);
  EXPECT_FLOAT_EQ(area->ContentLength(), 36);
  EXPECT_FLOAT_EQ(pager->valuePerPage(), 0.25f);
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"Page-1 (hidden)", "Page0", "Page1"}));
  pager->ChangePage(2, false, 0);
  EXPECT_FLOAT_EQ(area->Value(), 0.5f);
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"Page1", "Page2", "Page3"}));
  EXPECT_FLOAT_EQ(pager->pages()[0]->transform().localPosition().x, 7.2f);
  EXPECT_EQ(listener->calls.back(), "changed 2 Page2");
  pager->ChangePage(4, false, 0);
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"Page3", "Page4", "Page5 (hidden)"}));
  listener->calls.clear();
  pager->GoToNextPage();
  EXPECT_FALSE(pager->IsTweening());
  EXPECT_EQ(pager->PageIndex(), 4);
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"update 4 Page4", "update 3 Page3"})) << "only refreshed";
}

TEST_F(PagerTest, SlowDragsPageOnlyPastTheSensitivityAndTweenBackOtherwise) {
  Build([](UIScrollPage& p) { p.SetPageCount(5); });
  EXPECT_FLOAT_EQ(pager->threshold(), 0.05f);
  Swipe(0.06f, 0.4);
  EXPECT_EQ(pager->PageIndex(), 1);
  t.RunFor(0.5);
  EXPECT_FLOAT_EQ(area->Value(), 0.25f);

  Swipe(0.04f, 0.4);
  EXPECT_EQ(pager->PageIndex(), 1);
  t.RunFor(0.21);  // half of 0.5 x (1 - 0.04 / 0.25) = 0.42 s: out-quad has covered three quarters
  EXPECT_NEAR(area->Value(), 0.29f - 0.04f * 0.75f, 2e-3);
  t.RunFor(0.22);
  EXPECT_FLOAT_EQ(area->Value(), 0.25f);
  Swipe(-0.06f, 0.4);
  EXPECT_EQ(pager->PageIndex(), 0);
}

TEST_F(PagerTest, AFlickPagesAndSwipeCompletionsReportThePreviousPage) {
  Build([](UIScrollPage& p) { p.SetPageCount(5); });
  Swipe(0.02f, 0.05);  // short but fast
  EXPECT_EQ(pager->PageIndex(), 1);
  t.RunFor(0.6);
  pager->GoToNextPage();
  t.RunFor(0.6);
  EXPECT_EQ(pager->PageIndex(), 2);
  EXPECT_EQ(listener->completed, (std::vector<int>{0, 1}));
  // Dragged more than a page: no time is left for a tween, so the content is there at once.
  Swipe(0.3f, 0.5);
  EXPECT_EQ(pager->PageIndex(), 3);
  EXPECT_FLOAT_EQ(area->Value(), 0.75f);
  t.Step();
  EXPECT_EQ(listener->completed, (std::vector<int>{0, 1, 2}));
}

TEST_F(PagerTest, PagesNotAScreenLongPageByTheNearestOneOrAFlick) {
  Build([](UIScrollPage& p) {
    p.pageLengthIsScreen = false;
    p.SetPageGap(5);
    p.SetPageCount(5);
  });
  EXPECT_FLOAT_EQ(area->VisibleAreaLength(), 5);
  Swipe(0.02f, 0.05);  // the content is still nearest page 0, but the flick moves on
  EXPECT_EQ(pager->PageIndex(), 1);
  t.RunFor(0.6);
  Swipe(0.5f, 0.5);  // slow, two pages' worth: the nearest page
  EXPECT_EQ(pager->PageIndex(), 3);
}

TEST_F(PagerTest, OnePageSettlesBackAndNoPagesKeepTheIndexAtZero) {
  Build([](UIScrollPage& p) { p.SetPageCount(1); });
  EXPECT_FLOAT_EQ(pager->valuePerPage(), 1);
  area->SetValue(0.3f);
  pager->OnButtonDown();
  pager->OnButtonRelease();
  t.RunFor(0.5);
  EXPECT_FLOAT_EQ(area->Value(), 0);
  EXPECT_EQ(pager->PageIndex(), 0);

  pager->SetPageCount(0);
  listener->calls.clear();
  pager->SetPageIndex(3);
  pager->SetPageIndex(-2);
  EXPECT_EQ(pager->PageIndex(), 0);
  EXPECT_TRUE(listener->calls.empty()) << "nothing announced, no page read";
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"Page-1 (hidden)", "Page0 (hidden)", "Page1 (hidden)"}));
}

TEST_F(PagerTest, DesignedPagesAreLaidOutAndOnlyTheCurrentOneAndItsNeighboursShown) {
  std::vector<Object*> made;
  Build([&](UIScrollPage& p) {
    p.designInEditor = true;
    for (int i = 0; i < 4; ++i) {
      Object* page = Object::Create("Designed", area->contentContainer.get());
      auto* back = page->AddComponent<engine::SpriteRenderer>();
      back->SetSprite("ui", "panel");
      back->size = {6, 3};
      made.push_back(page);
      p.customPages.emplace_back(page);
    }
    p.activePageIcon = "test/ActiveIcon";
    p.deactivePageIcon = "test/Icon";
    p.pageIconAlign = PAGE_ICON_ALIGN::BOTTOM;
  });
  EXPECT_EQ(pager->PageCount(), 4);
  EXPECT_EQ(made[2]->name(), "Page2");
  EXPECT_FLOAT_EQ(made[2]->transform().localPosition().x, 7.2f * 2);
  EXPECT_FLOAT_EQ(pager->iconsParent()->transform().localPosition().y, -(1 + 1.5f)) << "margin and half the page";
  pager->ChangePage(2, false, 0);
  std::vector<bool> shown;
  for (Object* page : made) shown.push_back(page->activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(listener->calls.back(), "changed 2 Page2");
  pager->SetPageCount(6);  // more pages than designed: made from the (empty) template
  EXPECT_EQ(pager->designPages().size(), 6u);
  EXPECT_EQ(pager->designPages()[5]->name(), "Page5");
}

TEST_F(PagerTest, IconsSitCentredWithTheActiveOneAtTheCurrentPage) {
  Build([](UIScrollPage& p) {
    p.activePageIcon = "test/ActiveIcon";
    p.deactivePageIcon = "test/Icon";
    p.pageIconAlign = PAGE_ICON_ALIGN::TOP;
    p.SetPageCount(3);
  });
  ASSERT_EQ(pager->pageIcons().size(), 3u);
  std::vector<float> xs;
  for (auto& icon : pager->pageIcons()) xs.push_back(icon->transform().localPosition().x);
  EXPECT_EQ(xs, (std::vector<float>{-0.5f, 0, 0.5f}));
  EXPECT_EQ(pager->pageIcons()[0]->name(), "Active");
  EXPECT_FLOAT_EQ(pager->iconsParent()->transform().localPosition().y, 1) << "the margin alone";
  pager->ChangePage(2, false, 0);
  EXPECT_EQ(pager->pageIcons()[2]->name(), "Active");
  EXPECT_FLOAT_EQ(pager->pageIcons()[2]->transform().localPosition().x, 0.5f);
}

TEST_F(PagerTest, LevelPackagesPlaceTheirButtonsAndAskForEachLevel) {
  Build([](UIScrollPage& p) {
    p.useLevelPackage = true;
    p.levelTemplate = "test/Level";
    p.packageWidth = 3;
    p.packageHeight = 2;
    p.levelSize = {1, 1};
    p.packageMargin = {0.2f, 0.3f};
    p.packageOffset = {0.1f, -0.2f};
  });
  listener->hideOdd = true;
  pager->SetPageCount(4);
  auto* package = pager->pages()[1]->GetComponent<PackagePage>();
  ASSERT_NE(package, nullptr);
  ASSERT_EQ(package->levels.size(), 6u);
  Vec3 p = (*package)[1 * 3 + 2]->transform().localPosition();  // row 1, column 2
  EXPECT_NEAR(p.x, 0.1f + 0.5f + 1.2f * 2 - (3 + 0.4f) / 2, 1e-5);
  EXPECT_NEAR(p.y, -0.2f + (2 + 0.3f) / 2 - 1.3f - 0.5f, 1e-5);
  EXPECT_EQ(p.z, -1);
  EXPECT_EQ((*package)[6], nullptr);
  pager->ChangePage(2, false, 0);  // the middle page shows page 2: levels 12 to 17
  auto* middle = pager->pages()[1]->GetComponent<PackagePage>();
  EXPECT_TRUE((*middle)[0]->activeSelf());
  EXPECT_FALSE((*middle)[1]->activeSelf());
}

// A listener that hears pages but cannot fill levels.
class PageOnlyListener : public engine::Component, public IScrollPage {
 public:
  void OnChangedPage(UIScrollPage*, Object*, int) override {}
  void OnUpdatePage(UIScrollPage*, Object*, int) override {}
};

TEST_F(PagerTest, AStartWithoutItsPartsWarnsAndLeavesNoPages) {
  struct Case {
    const char* warning;
    bool area, collider, camera, levelMode;
  };
  const Case cases[] = {{"Can't find 'UIScrollableArea' component.", false, true, true, false},
                        {"Can't find 'BoxCollider' component.", true, false, true, false},
                        {"'Page Camera' must be set.", true, true, false, false},
                        {"Event Listener must inherit 'IScrollLevel'", true, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    t.log().Clear();
    Object* o = Object::Create("Pager");
    if (c.area) o->AddComponent<engine::ui::UIScrollableArea>();
    if (c.collider) o->AddComponent<engine::BoxCollider>();
    auto* p = o->AddComponent<UIScrollPage>();
    if (c.camera) p->pageCamera = cam;
    p->useLevelPackage = c.levelMode;
    p->eventListener = Object::Create("Listener")->AddComponent<PageOnlyListener>()->gameObject();
    p->designInEditor = false;
    t.Step();
    EXPECT_TRUE(t.log().Contains(c.warning));
    EXPECT_TRUE(p->pages().empty());
  }
}

TEST_F(PagerTest, ASwipeOfTheFingerPagesThroughTheArea) {
  Build([](UIScrollPage& p) { p.SetPageCount(5); });
  PointerDown(t, {600, 640});
  for (float x = 580; x >= 300; x -= 20) PointerMove(t, {x, 640});
  PointerUp(t, {300, 640});
  EXPECT_EQ(pager->PageIndex(), 1);
  t.RunFor(1);
  EXPECT_FLOAT_EQ(area->Value(), 0.25f);
  EXPECT_FLOAT_EQ(area->contentContainer->transform().localPosition().x, -7.2f);
}

// ---- the automatic scroll bar ----

class ScrollBarTest : public PagerTest {
 protected:
  UIScrollbarExt* bar = nullptr;
  void SetUp() override {
    PagerTest::SetUp();
    bar = Object::Create("AutoScrollBar")->AddComponent<UIScrollbarExt>();
  }
  float CenterLength() const { return bar->center->transform().lossyScale().y; }
  float TopEdge() const { return bar->center->transform().position().y + CenterLength() / 2; }
  float BottomEdge() const { return bar->center->transform().position().y - CenterLength() / 2; }
};

TEST_F(ScrollBarTest, TheThumbIsAsLongAsTheViewSharesOfTheContentWithATenthAtLeast) {
  struct Case {
    float visible, content, thumb;
  };
  const Case cases[] = {{4, 4, 0.95f * 4}, {4, 8, 0.95f * 2}, {4, 80, 0.095f * 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    bar->UpdateScrollBar(c.visible, c.content);
    if (!bar->center) bar->InitScrollBar(c.visible, c.content);
    EXPECT_NEAR(bar->thumbImgLength, c.thumb, 1e-5);
    EXPECT_NEAR(CenterLength(), c.thumb, 1e-5);
  }
  // Half a millimetre wide at 320 dpi: 6.3 pixels of a hundred a unit, at the view's right edge.
  EXPECT_NEAR(bar->SCROLLBAR_WIDTH(), 0.5f / 25.4f * 320 / 100, 1e-5);
  EXPECT_NEAR(bar->transform().position().x, 3.6f - 2 * bar->SCROLLBAR_WIDTH(), 1e-4);
}

TEST_F(ScrollBarTest, PulledPastAnEndTheThumbShortensWithItsFarEndStill) {
  bar->InitScrollBar(4, 8);
  bar->SetRawScrollPercent(1);
  t.Step();
  float bottom = BottomEdge();
  bar->SetRawScrollPercent(0);
  t.Step();
  float top = TopEdge(), full = CenterLength();
  bar->SetRawScrollPercent(-0.1f);
  t.Step();
  EXPECT_NEAR(CenterLength(), full - 0.1f / 0.5f, 1e-4);
  EXPECT_NEAR(TopEdge(), top, 1e-4);
  bar->SetRawScrollPercent(1.2f);
  t.Step();
  EXPECT_NEAR(CenterLength(), full - 0.2f / 0.5f, 1e-4);
  EXPECT_NEAR(BottomEdge(), bottom, 1e-4);
  bar->SetRawScrollPercent(30);  // far past: no thumb, never an inverted one
  t.Step();
  EXPECT_EQ(CenterLength(), 0);
  bar->SetRawScrollPercent(0.5f);  // back inside in one jump
  t.Step();
  EXPECT_NEAR(CenterLength(), full, 1e-5);
}

TEST_F(ScrollBarTest, ItFadesInWhileDraggedAndOutAfterAPause) {
  bar->InitScrollBar(4, 8);
  auto* mesh = bar->center->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(mesh->DrawColor().a, 0);
  EXPECT_EQ(mesh->sharedMaterial()->name, "autoScrollMat");
  EXPECT_EQ(bar->top->GetComponent<engine::MeshRenderer>()->sharedMaterial(), mesh->sharedMaterial());
  bar->AnimateShow();
  t.RunFor(0.1);
  EXPECT_NEAR(bar->matColor.a, 0.25f, 0.01f);
  t.RunFor(0.12);
  EXPECT_FLOAT_EQ(bar->matColor.a, 0.5f);
  EXPECT_FLOAT_EQ(mesh->DrawColor().a, 0.5f);
  bar->AnimateHide();
  t.RunFor(0.34);
  EXPECT_FLOAT_EQ(bar->matColor.a, 0.5f) << "still waiting";
  t.RunFor(0.16);
  EXPECT_NEAR(bar->matColor.a, 0.25f, 0.02f);
  t.RunFor(0.2);
  EXPECT_FLOAT_EQ(bar->matColor.a, 0);
}

TEST_F(ScrollBarTest, TheAreaMakesItAndShowsItWhileASwipeDrags) {
  UIScrollbarExt::Install();
  Object* o = Object::Create("List");
  o->AddComponent<engine::BoxCollider>()->size = {7.2f, 12.8f, 1};
  auto* list = o->AddComponent<engine::ui::UIScrollableArea>();
  list->contentContainer = Object::Create("Content", o);
  list->backgroundUIItem = o->AddComponent<engine::UIItem>();
  list->SetVisibleAreaLength(6);
  list->SetContentLength(24);
  list->SetAutoScrollBar(true);
  list->SetEnabled(false);
  list->SetEnabled(true);
  t.Step();
  auto* made = dynamic_cast<UIScrollbarExt*>(list->scrollBar.get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "AutoScrollBar");
  EXPECT_NEAR(made->thumbImgLength, 1.5f * 0.95f, 1e-5);
  PointerDown(t, {360, 640});
  for (float y = 660; y <= 900; y += 40) PointerMove(t, {360, y});
  t.RunFor(0.25);
  EXPECT_FLOAT_EQ(made->matColor.a, 0.5f);
  PointerUp(t, {360, 900});
  t.RunFor(3);  // the glide comes to rest, then the bar fades out
  EXPECT_FLOAT_EQ(made->matColor.a, 0);
  engine::ui::UIScrollableArea::SetAutoScrollBarFactory(nullptr);
}

}  // namespace
}  // namespace scene::test
