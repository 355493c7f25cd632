// The carousel, its item icons and its level grid, the tinting button and the pressed shadow.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/resources/Templates.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "src/scene/tests/InterfaceFixture.h"
#include "src/scene/ui/ButtonGraphics.h"
#include "src/scene/ui/HorizontalScrollRectSnap.h"
#include "src/scene/ui/ScrollRectLevel.h"
#include "src/scene/ui/SelectableEffectShadow.h"

namespace scene::test {
namespace {

using engine::Object;
using engine::Vec2;
using engine::test::PointerDown;
using engine::test::PointerMove;
using engine::test::PointerUp;
using engine::ui::RectTransform;
using SvcModule::HorizontalScrollRectSnap;
using SvcModule::ITEM_INDICATOR_ALIGN;

class SnapListener : public engine::Component, public SvcModule::IScrollRectSnap {
 public:
  std::vector<std::string>* journal = nullptr;
  void OnChangeItem(int index, RectTransform*) override { journal->push_back("listener " + std::to_string(index)); }
  void OnUpdateItem(int index, RectTransform*) override { journal->push_back("collect " + std::to_string(index)); }
};

// A 720 x 400 carousel at the screen's centre over `count` items `width` wide.
class SnapTest : public InterfaceTest {
 protected:
  std::vector<std::string> journal;
  HorizontalScrollRectSnap* snap = nullptr;
  engine::ui::ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;

  void Build(int count, float width) {
    auto* view = Picture("Carousel", canvas->gameObject(), {720, 400});
    view->SetColor({0.2f, 0.2f, 0.3f, 1});
    scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->vertical = false;
    content = Rect("Content", view->gameObject(), {0, 400});
    scroll->content = content;
    for (int i = 0; i < count; ++i) Picture("Item" + std::to_string(i), content->gameObject(), {width, 300}, "tile");
    snap = view->gameObject()->AddComponent<HorizontalScrollRectSnap>();
    auto* listener = Object::Create("Listener")->AddComponent<SnapListener>();
    listener->journal = &journal;
    snap->SetEventListener(listener->gameObject());
    snap->OnChangeItem().Add([this](int i, RectTransform*) { journal.push_back("event " + std::to_string(i)); });
    t.RunFrames(2);  // collected at the end of the first frame, laid out by the next
  }
  float ContentX() const { return content->anchoredPosition().x; }
  float ItemX(int i) const { return snap->items()[static_cast<size_t>(i)]->anchoredPosition().x; }
  int Closest() const {
    RectTransform* c = snap->GetClosestItem();
    for (size_t i = 0; i < snap->items().size(); ++i)
      if (snap->items()[i].get() == c) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(SnapTest, RefreshCollectsTheItemsAndCentresTheFirstAndLast) {
  Build(3, 500);
  EXPECT_EQ(journal, (std::vector<std::string>{"collect 0", "collect 1", "collect 2"}));
  // Padding (720 - 500) / 2 on both sides: the first item's centre is the view's centre.
  EXPECT_EQ(ItemX(0), 360);
  EXPECT_EQ(ItemX(2) - ItemX(0), 1000);
  EXPECT_EQ(content->rect().width, 110 + 1500 + 110);
  EXPECT_EQ(scroll->movementType, engine::ui::ScrollRect::MovementType::Unrestricted);
  EXPECT_FALSE(scroll->inertia);
}

TEST_F(SnapTest, TheClosestItemIsMeasuredFromWhereTheFirstOneRests) {
  Build(3, 500);
  content->SetAnchoredPosition({-740, 0});  // items 500 apart: 740, 240 and 260 away
  EXPECT_EQ(Closest(), 1);
  content->SetAnchoredPosition({-250, 0});  // a tie: the earlier item wins
  EXPECT_EQ(Closest(), 0);
}

TEST_F(SnapTest, TheGlideHalvesTheDistanceEachFrameAndLandsExactlyOnce) {
  Build(3, 500);
  journal.clear();
  snap->Move(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"event 1", "listener 1"})) << "the event before the listener";
  float goal = ItemX(0) - ItemX(1);
  std::vector<float> distances;
  int arrivals = 0;
  for (int frame = 0; frame < 20; ++frame) {
    bool moving = snap->TargetItem() != nullptr;
    t.Step();
    distances.push_back(std::fabs(ContentX() - goal));
    if (moving && !snap->TargetItem()) ++arrivals;
  }
  EXPECT_NEAR(distances[0], 250, 1e-3);
  EXPECT_NEAR(distances[1], 125, 1e-3);
  EXPECT_NEAR(distances[2], 62.5f, 1e-3);
  EXPECT_EQ(ContentX(), goal);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(SnapTest, NextOnTheLastItemRetargetsItWithoutAnnouncing) {
  Build(3, 500);
  snap->Move(2, true);
  t.Step();
  journal.clear();
  snap->Next();
  EXPECT_EQ(snap->TargetItem(), snap->items()[2].get());
  snap->Prev(true);
  snap->Prev(true);
  snap->Prev(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"event 1", "listener 1", "event 0", "listener 0"}));
  EXPECT_EQ(snap->lastIndex(), 0);
  EXPECT_EQ(ContentX(), 0);
}

// A 400-pixel swipe to the left over items wider than the view: fast it moves on by one,
// slow it settles on the closest (still the first).
TEST_F(SnapTest, AFastSwipeMovesOneItemAndASlowOneSettlesOnTheClosest) {
  struct Case {
    const char* name;
    double frame;  // seconds per frame; five frames from the drag's start to the release
    int settled;
  };
  const Case cases[] = {{"0.1 s", 0.02, 1}, {"0.25 s", 0.05, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object::DestroyImmediate(canvas->gameObject());
    canvas = Object::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    Build(3, 1000);
    t.SetFrameDelta(c.frame);
    PointerDown(t, {615, 640});
    for (float x : {600.0f, 520.0f, 440.0f, 360.0f, 280.0f}) PointerMove(t, {x, 640});
    PointerUp(t, {200, 640});
    t.SetFrameDelta(1.0 / 60);
    t.RunFor(2);
    EXPECT_NEAR(ContentX(), ItemX(0) - ItemX(c.settled), 1e-3);
    EXPECT_EQ(snap->lastIndex(), c.settled);
  }
}

TEST_F(SnapTest, IconsMarkTheCurrentItemInARowCentredUnderTheView) {
  Build(3, 500);
  snap->SetActiveIcon({"kit", "dot_on"});
  snap->SetDeactiveIcon({"kit", "dot_off"});
  snap->SetIndicatorInterval(10);
  snap->SetItemIndicatorAlign(ITEM_INDICATOR_ALIGN::BOTTOM);
  ASSERT_EQ(snap->icons().size(), 3u);
  std::vector<float> xs;
  for (auto& icon : snap->icons()) xs.push_back(icon->rectTransform()->anchoredPosition().x);
  EXPECT_EQ(xs, (std::vector<float>{-40, 10, 60}));
  auto* indicator = RectTransform::Of(snap->indicatorParent());
  EXPECT_EQ(indicator->anchorMin(), Vec2(0.5f, 0));
  EXPECT_EQ(indicator->anchoredPosition(), Vec2(0, 20));
  EXPECT_EQ(snap->icons()[0]->sprite, "dot_on");
  EXPECT_EQ(snap->icons()[1]->sprite, "dot_off");
  snap->Move(2, true);
  EXPECT_EQ(snap->icons()[0]->sprite, "dot_off");
  EXPECT_EQ(snap->icons()[2]->sprite, "dot_on");
  snap->SetItemIndicatorAlign(ITEM_INDICATOR_ALIGN::DISABLE);
  EXPECT_FALSE(snap->indicatorParent()->activeSelf());
}

// ---- the level grid ----

class LevelListener : public engine::Component, public SvcModule::IScrollRectLevel {
 public:
  std::vector<std::string> calls;
  void OnUpdatePage(int page, RectTransform* target) override {
    calls.push_back("page " + std::to_string(page) + " " + target->gameObject()->name());
  }
  void OnUpdateLevel(int page, int level, RectTransform* target) override {
    calls.push_back(std::to_string(page) + ":" + std::to_string(level) + " " + target->gameObject()->name());
  }
};

class LevelGridTest : public SnapTest {
 protected:
  SvcModule::ScrollRectLevel* grid = nullptr;
  LevelListener* levels = nullptr;
  void SetUp() override {
    SnapTest::SetUp();
    engine::Templates::Register("test/LevelButton", [](Object* parent) {
      auto* image = Picture("Button", parent, {80, 80}, "tile");
      Picture("Label", image->gameObject(), {40, 40})->raycastTarget = false;
      image->gameObject()->AddComponent<SvcModule::ButtonGraphics>();
      return image->gameObject();
    });
    Build(0, 0);
    grid = snap->gameObject()->AddComponent<SvcModule::ScrollRectLevel>();
    levels = Object::Create("Levels")->AddComponent<LevelListener>();
    grid->SetEventListener(levels->gameObject());
    grid->SetLevelTemplate("test/LevelButton");
  }
  void TearDown() override { engine::Templates::Unregister("test/LevelButton"); }
};

TEST_F(LevelGridTest, PagesOfRowsAndColumnsAreNamedAndFilledPageByPage) {
  grid->Rebuild(2, 3, 2);
  ASSERT_EQ(grid->pages().size(), 2u);
  Object* page = grid->pages()[1].get();
  EXPECT_EQ(page->name(), "Page 1");
  EXPECT_EQ(page->transform().GetChild(1)->gameObject()->name(), "Row 1");
  Object* cell = page->transform().GetChild(1)->GetChild(2)->gameObject();
  EXPECT_EQ(cell->name(), "Col 2");
  EXPECT_EQ(cell->transform().GetChild(0)->gameObject()->name(), "Level");
  std::vector<std::string> want;
  for (int p = 0; p < 2; ++p) {
    want.push_back("page " + std::to_string(p) + " Page " + std::to_string(p));
    for (int i = 0; i < 6; ++i) want.push_back(std::to_string(p) + ":" + std::to_string(i) + " Level");
  }
  EXPECT_EQ(levels->calls, want);
  // The pages are the carousel's items, laid out as it sees them: the page is the
  // view's size, its rows share its height and its cells the row's width.
  t.RunFrames(2);
  EXPECT_EQ(snap->items().size(), 2u);
  EXPECT_EQ(RectTransform::Of(page)->size(), Vec2(720, 400));
  EXPECT_EQ(RectTransform::Of(cell)->size(), Vec2(240, 200));
}

TEST_F(LevelGridTest, PagesAreHiddenAndReusedNeverDestroyed) {
  grid->Rebuild(3, 3, 2);
  std::vector<Object*> first;
  for (auto& p : grid->pagePool()) first.push_back(p.get());
  grid->Rebuild(1, 2, 1);
  t.Step();
  ASSERT_EQ(grid->pagePool().size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(grid->pagePool()[i].get(), first[i]);
  EXPECT_TRUE(first[0]->activeSelf());
  EXPECT_FALSE(first[1]->activeSelf());
  EXPECT_FALSE(first[2]->activeSelf());
  // Rows and cells beyond the counts stay, hidden.
  EXPECT_FALSE(first[0]->transform().GetChild(1)->gameObject()->activeSelf());
  EXPECT_FALSE(first[0]->transform().GetChild(0)->GetChild(2)->gameObject()->activeSelf());
  grid->Rebuild(4, 3, 2);
  EXPECT_EQ(grid->pagePool().size(), 4u);
  EXPECT_EQ(grid->pagePool()[3]->name(), "Page 3");
  grid->SetWidth(-2);
  EXPECT_EQ(grid->Width(), 0);
  grid->Rebuild();
  EXPECT_TRUE(grid->pages().empty()) << "no columns: nothing is built";
}

// ---- pressing: the tinting button and the shadow that is pushed down ----

TEST_F(LevelGridTest, AHeldButtonTintsEveryGraphicAndPushesItsShadowDown) {
  grid->Rebuild(1, 1, 1);
  t.RunFrames(2);
  Object* button = grid->pages()[0]->transform().GetChild(0)->GetChild(0)->GetChild(0)->gameObject();
  auto* buttonGraphics = button->GetComponent<SvcModule::ButtonGraphics>();
  buttonGraphics->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  auto* label = button->transform().Find("Label")->gameObject()->GetComponent<engine::ui::Image>();
  auto* shadow = button->AddComponent<engine::ui::Shadow>();
  shadow->effectDistance = {1, -1};
  button->AddComponent<SvcModule::SelectableEffectShadow>();
  t.Step();
  Vec2 at = engine::test::WorldToScreen(button->transform().position(), canvas->renderCamera());

  PointerDown(t, at);
  t.RunFor(0.1 - 1.0 / 60);  // the press frame counts
  EXPECT_EQ(shadow->effectDistance, Vec2(0, 0));
  EXPECT_FLOAT_EQ(label->canvasColor().r, 0.5f) << "graphics under the target are tinted too";
  PointerUp(t, at);
  t.RunFor(0.2);
  EXPECT_EQ(shadow->effectDistance, Vec2(1, -1));
  EXPECT_FLOAT_EQ(label->canvasColor().r, 1);

  // The selected state has no colour of its own here: it shows black.
  engine::ui::EventSystem::current()->SetSelectedGameObject(button);
  t.RunFor(0.2);
  EXPECT_FLOAT_EQ(label->canvasColor().r, 0);
}

TEST_F(LevelGridTest, AShadowHalfwayDownComesBackWhenThePointerLeaves) {
  grid->Rebuild(1, 1, 1);
  t.RunFrames(2);
  Object* button = grid->pages()[0]->transform().GetChild(0)->GetChild(0)->GetChild(0)->gameObject();
  auto* shadow = button->AddComponent<engine::ui::Shadow>();
  shadow->effectDistance = {2, -2};
  button->AddComponent<SvcModule::SelectableEffectShadow>();
  t.Step();
  Vec2 at = engine::test::WorldToScreen(button->transform().position(), canvas->renderCamera());
  PointerDown(t, at);
  t.RunFor(0.05 - 1.0 / 60);
  EXPECT_NEAR(shadow->effectDistance.x, 1, 1e-4);
  PointerMove(t, {at.x + 300, at.y + 300});  // off the button (and off the grid): the press goes on
  t.RunFor(0.3);
  EXPECT_EQ(shadow->effectDistance, Vec2(2, -2));
  PointerUp(t, {at.x + 300, at.y + 300});
}

}  // namespace
}  // namespace scene::test
