#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/tests/UiFixture.h"

namespace engine::ui::test {
namespace {

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
  EXPECT_NEAR(got.width, want.width, 1e-3);
  EXPECT_NEAR(got.height, want.height, 1e-3);
}

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheChildInItsParent) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect rect;        // in the child's own units
    Vec2 localPos;    // of the child's pivot in the parent (pivot centre, 200 x 100)
  };
  const Case cases[] = {
      {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {10, 5},
       {-20, -10, 40, 20}, {10, 5}},
      {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {40, 20}, {3, -4}, {0, -20, 40, 20}, {-97, 46}},
      {"stretched full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}, {0, 0}},
      {"stretched less a margin", {0, 0}, {1, 1}, {0, 0}, {-20, -10}, {10, 5}, {0, 0, 180, 90}, {-90, -45}},
      {"stretched across, fixed height at the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 0},
       {-100, 0, 200, 30}, {0, -50}},
  };
  Canvas* canvas = MakeCanvas();
  RectTransform* parent = MakeRect("Parent", canvas->gameObject(), {200, 100});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* r = MakeRect(c.name, parent->gameObject());
    r->SetAnchors(c.anchorMin, c.anchorMax);
    r->SetPivot(c.pivot);
    r->SetSizeDelta(c.sizeDelta);
    r->SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(r->rect(), c.rect);
    EXPECT_NEAR(r->transform().localPosition().x, c.localPos.x, 1e-3);
    EXPECT_NEAR(r->transform().localPosition().y, c.localPos.y, 1e-3);
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsNewSizeAtOnce) {
  Canvas* canvas = MakeCanvas();
  RectTransform* parent = MakeRect("Parent", canvas->gameObject(), {200, 100});
  RectTransform* corner = MakeRect("Corner", parent->gameObject(), {10, 10}, {-5, -5});
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetAnchoredPosition({-5, -5});
  RectTransform* fill = MakeRect("Fill", parent->gameObject(), {0, 0});
  fill->SetAnchors({0, 0}, {1, 1});
  RectTransform* inner = MakeRect("Inner", fill->gameObject(), {10, 10});
  inner->SetAnchors({0, 0}, {0, 0});
  inner->SetAnchoredPosition({5, 5});

  parent->SetSizeDelta({400, 300});
  EXPECT_EQ(corner->transform().localPosition(), Vec3(195, 145, 0));
  EXPECT_EQ(corner->anchoredPosition(), Vec2(-5, -5));
  ExpectRect(fill->rect(), {-200, -150, 400, 300});
  EXPECT_EQ(inner->transform().localPosition(), Vec3(-195, -145, 0));
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas();
  RectTransform* parent = MakeRect("Parent", canvas->gameObject(), {200, 100});
  RectTransform* r = MakeRect("Child", parent->gameObject(), {20, 20});
  r->SetAnchors({0, 1}, {0, 1});
  r->transform().SetLocalPosition({-50, 20, 3});
  EXPECT_EQ(r->anchoredPosition(), Vec2(50, -30));
  parent->SetSizeDelta({100, 100});  // keeps the anchored position, so the child moves with the corner
  EXPECT_EQ(r->transform().localPosition(), Vec3(0, 20, 3));
  // Re-parenting keeps the world place and reads the new anchored position from it.
  RectTransform* other = MakeRect("Other", canvas->gameObject(), {100, 100}, {300, 0});
  r->transform().SetParent(&other->transform());
  EXPECT_EQ(r->anchoredPosition(), Vec2(-250, -30));
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
  Canvas* canvas = MakeCanvas();
  RectTransform* parent = MakeRect("Parent", canvas->gameObject(), {200, 100});
  RectTransform* r = MakeRect("Child", parent->gameObject());
  r->SetAnchors({0, 0}, {1, 1});
  r->SetSizeDelta({0, 0});
  r->SetOffsetMin({10, 20});
  r->SetOffsetMax({-30, -5});
  ExpectRect(r->rect(), {-80, -37.5f, 160, 75});
  EXPECT_EQ(r->offsetMin(), Vec2(10, 20));
  EXPECT_EQ(r->offsetMax(), Vec2(-30, -5));
  r->SetSizeWithCurrentAnchors(Axis::Horizontal, 50);
  EXPECT_NEAR(r->rect().width, 50, 1e-4);
  EXPECT_NEAR(r->sizeDelta().x, -150, 1e-4);
}

TEST_F(RectTransformTest, ScreenPointsReachLocalPointsThroughTheCanvasCamera) {
  // A camera canvas: 720 x 1280 pixels over a camera 10 units high.
  Object* camObject = Object::Create("Cam");
  auto* cam = camObject->AddComponent<Camera>();
  cam->orthographicSize = 5;
  camObject->transform().SetPosition({3, 4, -10});
  Canvas* canvas = MakeCanvas();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  canvas->planeDistance = 20;
  Canvas::ForceUpdateCanvases();
  RectTransform* root = canvas->rectTransform();
  EXPECT_EQ(root->sizeDelta(), Vec2(720, 1280));
  EXPECT_NEAR(canvas->transform().localScale().x, 10.0f / 1280, 1e-7);
  EXPECT_NEAR(canvas->transform().position().z, 10, 1e-5);
  RectTransform* r = MakeRect("Box", canvas->gameObject(), {100, 100}, {200, -300});
  Vec2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {360 + 210, 640 - 310}, cam, local));
  EXPECT_NEAR(local.x, 10, 1e-2);
  EXPECT_NEAR(local.y, -10, 1e-2);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, {360 + 240, 640 - 340}, cam));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, {360 + 260, 640 - 340}, cam));
}

}  // namespace
}  // namespace engine::ui::test
