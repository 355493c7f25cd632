// Which box confines each draw item: the clips on the way up the hierarchy, intersected.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestApp.h"

namespace engine::test {
namespace {

class ClipRectTest : public ::testing::Test {
 protected:
  ClipRectTest() { Object::Create("cam")->AddComponent<Camera>(); }

  static SpriteRenderer* Sprite(const char* name, Object* parent) {
    Object* o = Object::Create(name, parent);
    return o->AddComponent<SpriteRenderer>();
  }
  static ClipRect* Clip(Object* o, Rect r) {
    auto* c = o->AddComponent<ClipRect>();
    c->rect = r;
    return c;
  }
  // The clip the draw order gives `r`; nullopt when unconfined, and a marker when the
  // item is left out altogether.
  static std::optional<Rect> ClipOf(Renderer* r, bool* drawn = nullptr) {
    auto passes = BuildDrawOrder();
    if (drawn) *drawn = false;
    for (const DrawItem& item : passes.at(0).items)
      if (item.renderer == r) {
        if (drawn) *drawn = true;
        return item.clip;
      }
    return std::nullopt;
  }

  TestApp t;
};

TEST_F(ClipRectTest, ABoxConfinesItsObjectAndEverythingBeneathItInWorldUnits) {
  Object* board = Object::Create("board");
  board->transform().SetPosition({10, 20, 0});
  board->transform().SetLocalScale({2, 2, 1});
  Clip(board, {-1, -1, 2, 2});
  SpriteRenderer* own = board->AddComponent<SpriteRenderer>();
  SpriteRenderer* deep = Sprite("deep", Object::Create("row", board));
  SpriteRenderer* outside = Sprite("outside", nullptr);
  const Rect expected{8, 18, 4, 4};
  EXPECT_EQ(ClipOf(own), expected);
  EXPECT_EQ(ClipOf(deep), expected);
  EXPECT_FALSE(ClipOf(outside));
  // Leaving the board frees the object from its clip.
  deep->transform().SetParent(nullptr);
  EXPECT_FALSE(ClipOf(deep));
}

TEST_F(ClipRectTest, NestedClipsIntersectAndATurnedClipBoundsItsCorners) {
  Object* outer = Object::Create("outer");
  Clip(outer, {0, 0, 10, 10});
  Object* inner = Object::Create("inner", outer);
  inner->transform().SetLocalPosition({10, 5, 0});
  inner->transform().SetLocalEulerAngles({0, 0, 45});
  Clip(inner, {-1, -1, 2, 2});  // a diamond whose box is ±√2 around (10, 5)
  SpriteRenderer* s = Sprite("s", inner);
  auto clip = ClipOf(s);
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->x, 10 - std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(clip->y, 5 - std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(clip->xMax(), 10, 1e-4f);  // cut by the outer box
  EXPECT_NEAR(clip->yMax(), 5 + std::sqrt(2.0f), 1e-4f);
}

TEST_F(ClipRectTest, DisabledClipsConfineNothingAndDisjointOnesHideTheItem) {
  Object* a = Object::Create("a");
  ClipRect* clip = Clip(a, {0, 0, 1, 1});
  Object* b = Object::Create("b", a);
  Clip(b, {5, 5, 1, 1});
  SpriteRenderer* s = Sprite("s", b);
  bool drawn = true;
  ClipOf(s, &drawn);
  EXPECT_FALSE(drawn) << "two clips that do not meet leave nothing to draw";
  clip->SetEnabled(false);
  EXPECT_EQ(ClipOf(s, &drawn), (Rect{5, 5, 1, 1}));
  EXPECT_TRUE(drawn);
  b->GetComponent<ClipRect>()->SetEnabled(false);
  EXPECT_FALSE(ClipOf(s, &drawn));
  EXPECT_TRUE(drawn);
  clip->SetEnabled(true);
  EXPECT_EQ(ClipOf(s), (Rect{0, 0, 1, 1}));
}

}  // namespace
}  // namespace engine::test
