#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/widgets/ScrollView.h"

using engine::Vec2;
using engine::Vec3;
using foundation::ScrollView;
namespace et = engine::test;

namespace {

struct Listener : engine::Component {
  std::vector<std::string> got;
  void Awake() override {
    HandleWith("OnBegin", [this](const std::any&) { got.push_back("begin"); return std::any(); });
    HandleWith("OnScroll", [this](const std::any&) { got.push_back("scroll"); return std::any(); });
    HandleWith("OnEnd", [this](const std::any& a) {
      got.push_back(std::any_cast<engine::Object*>(a)->name() + " end");
      return std::any();
    });
  }
};

// A full-screen scroller of pages placed `step` apart, under a camera at the origin
// (half-height 5, so the 720 x 1280 screen spans 5.625 x 10 world units).
struct Rig {
  void Build(int pages, Vec3 step, bool expendSlot = false) {
    auto* camObject = engine::Object::Create("Main Camera");
    camObject->tag = "MainCamera";
    camObject->transform().SetPosition({0, 0, -10});
    camObject->AddComponent<engine::Camera>();
    auto* viewObject = engine::Object::Create("Scroller");
    viewObject->AddComponent<engine::BoxCollider>()->size = {20, 20, 1};
    root = engine::Object::Create("ItemRoot", viewObject);
    view = viewObject->AddComponent<ScrollView>();
    view->itemRoot = root;
    view->haveExpendSlot = expendSlot;
    for (int i = 0; i < pages; ++i) {
      auto* page = engine::Object::Create("Page" + std::to_string(i), root);
      page->transform().SetLocalPosition(step * static_cast<float>(i));
      view->items.push_back(page);
    }
    listener = engine::Object::Create("Target")->AddComponent<Listener>();
    view->targetObject = listener->gameObject();
    view->messageScrollBegin = "OnBegin";
    view->messageScroll = "OnScroll";
    view->messageScrollEnd = "OnEnd";
    view->onScrollEnd.Subscribe([this](ScrollView*) { ++ends; });
    app.RunFrames(1);
  }
  Vec2 Screen(float worldX, float worldY) { return et::WorldToScreen({worldX, worldY, 0}); }
  Vec3 RootAt() const { return root->transform().localPosition(); }
  // Down at the centre, one move `dx` world units sideways, up there.
  void Swipe(float dx) {
    et::PointerDown(app, Screen(0, 0));
    et::PointerMove(app, Screen(dx, 0));
    et::PointerUp(app, Screen(dx, 0));
  }

  et::TestApp app;
  engine::Object* root = nullptr;
  ScrollView* view = nullptr;
  Listener* listener = nullptr;
  int ends = 0;
};

void ExpectNear(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.z, want.z, 1e-3f);
}

}  // namespace

TEST(ScrollViewTest, SetScrollIndexJumpsClampsAndAnimates) {
  Rig r;
  r.Build(3, {5, 0, 0});
  ExpectNear(r.RootAt(), {0, 0, 0});
  r.listener->got.clear();
  r.view->SetScrollIndex(2);
  ExpectNear(r.RootAt(), {-10, 0, 0});
  EXPECT_EQ(r.listener->got, (std::vector<std::string>{"scroll", "Scroller end"}));
  r.view->SetScrollIndex(9);  // clamped to the last page: no page change
  EXPECT_EQ(r.view->GetScrollIndex(), 2);
  EXPECT_EQ(r.listener->got.size(), 3u);

  int endsBefore = r.ends;
  r.view->SetScrollIndex(1, 0.5f);
  EXPECT_EQ(r.ends, endsBefore);  // ends when the slide does
  r.app.RunFor(0.25);
  EXPECT_GT(r.RootAt().x, -10);
  EXPECT_LT(r.RootAt().x, -5);
  r.app.RunFor(0.4);
  ExpectNear(r.RootAt(), {-5, 0, 0});
  EXPECT_EQ(r.ends, endsBefore + 1);
}

TEST(ScrollViewTest, SwipesTable) {
  struct Case { float dx; int page; Vec3 rootWhileHeld; };
  const Case cases[] = {
      {-3, 1, {-3, 0, 0}},     // toward the next page and past a quarter of the distance
      {-1, 0, {-1, 0, 0}},     // too short: back to the first page
      {3, 0, {1.5f, 0, 0}},    // against the page direction: half rate, and back
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dx);
    Rig r;
    r.Build(3, {5, 0, 0});
    et::PointerDown(r.app, r.Screen(0, 0));
    et::PointerMove(r.app, r.Screen(c.dx, 0));
    ExpectNear(r.RootAt(), c.rootWhileHeld);
    et::PointerUp(r.app, r.Screen(c.dx, 0));
    EXPECT_EQ(r.view->GetScrollIndex(), c.page);
    r.app.RunFor(3);
    ExpectNear(r.RootAt(), {-5.0f * c.page, 0, 0});
  }
}

TEST(ScrollViewTest, DragPastAPageTurnsItAndGoesOn) {
  Rig r;
  r.Build(3, {5, 0, 0});
  et::PointerDown(r.app, r.Screen(0, 0));
  r.listener->got.clear();
  et::PointerMove(r.app, r.Screen(-5.5f, 0));  // beyond the page distance
  EXPECT_EQ(r.view->GetScrollIndex(), 1);
  ExpectNear(r.RootAt(), {-5, 0, 0});
  et::PointerMove(r.app, r.Screen(-7.5f, 0));  // the drag starts again from the new page
  ExpectNear(r.RootAt(), {-7, 0, 0});
  EXPECT_EQ(r.view->targetIndex, 2);
  et::PointerUp(r.app, r.Screen(-7.5f, 0));
  r.app.RunFor(3);
  EXPECT_EQ(r.view->GetScrollIndex(), 2);  // 2 of the 5 units to the next page is past a quarter
  ExpectNear(r.RootAt(), {-10, 0, 0});
}

TEST(ScrollViewTest, MarginHoldsTheDragBack) {
  Rig r;
  r.Build(2, {5, 0, 0});
  r.view->margin = 2;
  int scrolls = 0;
  r.view->onScroll.Subscribe([&](ScrollView*) { ++scrolls; });
  et::PointerDown(r.app, r.Screen(0, 0));
  et::PointerMove(r.app, r.Screen(-1.5f, 0));
  ExpectNear(r.RootAt(), {0, 0, 0});
  EXPECT_EQ(scrolls, 0);
  et::PointerMove(r.app, r.Screen(-3, 0));
  ExpectNear(r.RootAt(), {-3, 0, 0});
  et::PointerMove(r.app, r.Screen(-3.5f, 0));
  EXPECT_EQ(scrolls, 1);  // once per drag
}

TEST(ScrollViewTest, VerticalPagesAndTheExtraSlot) {
  Rig r;
  r.Build(2, {0, -5, 0}, true);
  // Page 0: 2 down for the slot. Page 1 (x >= 0): 5 up to the page, 2 down, 1 up.
  ExpectNear(r.RootAt(), {0, -2, 0});
  r.view->SetScrollIndex(1);
  ExpectNear(r.RootAt(), {0, 5 - 2 + 1, 0});
}

TEST(ScrollViewTest, EmptyOrBrokenPagesNeverMove) {
  Rig r;
  r.Build(0, {5, 0, 0});
  r.Swipe(-3);
  r.view->SetScrollIndex(4, 1);
  r.app.RunFor(1.5);
  ExpectNear(r.RootAt(), {0, 0, 0});
  EXPECT_EQ(r.view->GetScrollIndex(), 0);

  // A page destroyed under the scroller: ignored, no crash.
  auto* page = engine::Object::Create("late", r.root);
  r.view->items.push_back(page);
  r.view->items.push_back(engine::Object::Create("late2", r.root));
  engine::Object::Destroy(page);
  r.app.RunFrames(1);
  r.Swipe(-3);
  r.view->SetScrollIndex(1);
  ExpectNear(r.RootAt(), {0, 0, 0});
}

TEST(ScrollViewCreationTest, WarnsAboutAMisbuiltHierarchy) {
  et::TestApp app;
  auto* viewObject = engine::Object::Create("Scroller");
  auto* root = engine::Object::Create("ItemRoot");  // not under the scroller
  root->transform().SetLocalScale({2, 2, 2});
  auto* view = viewObject->AddComponent<ScrollView>();
  view->itemRoot = root;
  view->items.push_back(engine::Object::Create("Stray"));
  app.RunFrames(1);
  EXPECT_TRUE(app.log().Contains("Item Root's Parent must be ScrollView!!!"));
  EXPECT_TRUE(app.log().Contains("Item Root's Scale must be (1, 1, 1)!!!"));
  EXPECT_TRUE(app.log().Contains("Scroll Items Root's Parent must be ItemRoot!!!"));
}
