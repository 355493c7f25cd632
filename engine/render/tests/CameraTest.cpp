// Cameras: which exist, in what order, which is main, and how screen and world meet.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestApp.h"

namespace engine::test {
namespace {

Camera* MakeCamera(const char* name, float depth, const char* tag = "") {
  Object* o = Object::Create(name);
  o->tag = tag;
  auto* c = o->AddComponent<Camera>();
  c->depth = depth;
  return c;
}

std::vector<Renderer*> Renderers(const CameraPass& pass) {
  std::vector<Renderer*> out;
  for (const DrawItem& item : pass.items) out.push_back(item.renderer);
  return out;
}

TEST(CameraTest, AllCamerasByDepthSkippingDisabledAndInactive) {
  TestApp t;
  Camera* a = MakeCamera("a", 2);
  Camera* b = MakeCamera("b", -1);
  Camera* c = MakeCamera("c", 2);
  Camera* d = MakeCamera("d", 0);
  Camera* e = MakeCamera("e", 5);
  d->SetEnabled(false);
  e->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{b, a, c}));
  Object::DestroyImmediate(a->gameObject());
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{b, c}));
}

TEST(CameraTest, MainIsTheTaggedCameraElseTheFirst) {
  TestApp t;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* low = MakeCamera("low", 0);
  Camera* tagged = MakeCamera("tagged", 3, "MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), low);
}

TEST(CameraTest, ScreenAndWorldPointsRoundTripThroughViewports) {
  TestApp t;  // 720 x 1280
  Camera* c = MakeCamera("c", 0);
  c->orthographicSize = 8;
  c->transform().SetPosition({3, -2, -10});
  struct Case { Rect viewport; Vec3 screen; Vec3 world; };
  const Case cases[] = {
      {{0, 0, 1, 1}, {360, 640, 10}, {3, -2, 0}},       // centre of the screen is the camera
      {{0, 0, 1, 1}, {0, 0, 10}, {3 - 4.5f, -10, 0}},   // 9:16 screen: half width 8 * 0.5625
      {{0, 0, 1, 1}, {720, 1280, 10}, {7.5f, 6, 0}},
      {{0.5f, 0, 0.5f, 0.5f}, {540, 320, 10}, {3, -2, 0}},  // centre of a quarter viewport
  };
  for (auto& k : cases) {
    c->rect = k.viewport;
    Vec3 w = c->ScreenToWorldPoint(k.screen);
    EXPECT_NEAR(w.x, k.world.x, 1e-4) << k.screen;
    EXPECT_NEAR(w.y, k.world.y, 1e-4) << k.screen;
    EXPECT_NEAR(w.z, 0, 1e-4);
    Vec3 back = c->WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, k.screen.x, 1e-3);
    EXPECT_NEAR(back.y, k.screen.y, 1e-3);
    EXPECT_NEAR(back.z, 10, 1e-4);
  }
  c->rect = {0, 0, 1, 0.5f};
  EXPECT_NEAR(c->aspect(), 720.0f / 640.0f, 1e-5);
}

TEST(CameraTest, ZeroSizedViewportDoesNotDivideByZero) {
  TestApp t;
  Camera* c = MakeCamera("c", 0);
  c->rect = {0, 0, 0, 0};
  Vec3 w = c->ScreenToWorldPoint({10, 10, 0});
  EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
  EXPECT_EQ(c->aspect(), 1.0f);
}

TEST(DrawOrderTest, FartherFirstThenSortingOrderThenCreationAndCullingMask) {
  TestApp t;
  Camera* cam = MakeCamera("cam", 0);
  auto make = [](float z, int order, int layer = 0) {
    Object* o = Object::Create("s");
    o->layer = layer;
    o->transform().SetPosition({0, 0, z});
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sortingOrder = order;
    return static_cast<Renderer*>(s);
  };
  Renderer* near = make(-5, 0);
  Renderer* far = make(3, 0);
  Renderer* midLate = make(0, 0);
  Renderer* midEarly = make(0, -1);
  Renderer* midTie = make(0, 0);
  Renderer* hidden = make(1, 0, 7);
  Renderer* off = make(2, 0);
  off->SetEnabled(false);
  cam->cullingMask = ~(1u << 7);
  auto passes = BuildDrawOrder();
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(Renderers(passes[0]), (std::vector<Renderer*>{far, midEarly, midLate, midTie, near}));
  cam->cullingMask = ~0u;
  passes = BuildDrawOrder();
  EXPECT_EQ(passes[0].items.size(), 6u);
  EXPECT_EQ(passes[0].items[1].renderer, hidden);
  EXPECT_FALSE(passes[0].items[1].clip);
}

// A screen's camera and a popup's camera over the same place, kept apart by depth: each
// draws only its own layer of the world, whatever lies on the other's.
TEST(DrawOrderTest, ClipDistancesKeepTwoCamerasOverOnePlaceApart) {
  TestApp t;
  Camera* screen = MakeCamera("screen", 0);
  screen->transform().SetPosition({0, 0, -10});
  Camera* popup = MakeCamera("popup", 1);
  popup->transform().SetPosition({0, 0, -110});
  screen->nearClip = -40;  // down to z -50
  popup->farClip = 60;     // up to z -50
  auto at = [](float z) {
    Object* o = Object::Create("s");
    o->transform().SetPosition({0, 0, z});
    return static_cast<Renderer*>(o->AddComponent<SpriteRenderer>());
  };
  Renderer* back = at(5);
  Renderer* front = at(-40);
  Renderer* edge = at(-50);
  Renderer* panel = at(-100);
  Renderer* behindPopupCam = at(-130);
  auto passes = BuildDrawOrder();
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_EQ(Renderers(passes[0]), (std::vector<Renderer*>{back, front, edge}));
  EXPECT_EQ(Renderers(passes[1]), (std::vector<Renderer*>{edge, panel, behindPopupCam}));
  EXPECT_TRUE(screen->SeesDepth(1e6f));
  EXPECT_FALSE(popup->SeesDepth(-49.9f));
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {
// A run that makes and drops sprites for ever without drawing (the automatic player) must
// not keep an entry for every sprite it ever made.
TEST(RenderRegistryTest, EntriesOfGoneRenderersDoNotPileUpWithoutADraw) {
  TestApp t;
  Object* kept = Object::Create("kept");
  kept->AddComponent<SpriteRenderer>();
  for (int i = 0; i < 5000; ++i) Object::DestroyImmediate(Object::Create("s")->AddComponent<SpriteRenderer>()->gameObject());
  RenderRegistry* registry = RenderRegistry::Of(&t.app());
  EXPECT_LE(registry->KeptEntries(), 130u);
  EXPECT_EQ(registry->Renderers().size(), 1u);
}
}  // namespace
}  // namespace engine::test
