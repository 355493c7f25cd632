// A clip confines every kind of renderer beneath it to its box, on screen and in shots.
#include <functional>

#include "engine/backend/tests/RenderFixture.h"
#include "engine/render/ClipRect.h"
#include "engine/render/MeshRenderer.h"

namespace engine::test {
namespace {

class ClipPixelTest : public RenderFixture {};

TEST_F(ClipPixelTest, EveryKindOfRendererIsSeenOnlyInsideTheBox) {
  struct Case {
    const char* kind;
    std::function<void(Object*)> make;  // something red over (-2..2, -2..2) under the parent
  };
  const Case cases[] = {
      {"plain sprite", [this](Object* p) { Sprite("red", {0, 0, 0}, {4, 4})->transform().SetParent(&p->transform()); }},
      {"turned sprite",
       [this](Object* p) {
         auto* s = Sprite("red", {0, 0, 0}, {5, 5});
         s->transform().SetLocalEulerAngles({0, 0, 30});
         s->transform().SetParent(&p->transform());
       }},
      {"mesh",
       [](Object* p) {
         auto* m = Object::Create("mesh", p)->AddComponent<MeshRenderer>();
         m->vertices = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
         m->colors.assign(4, Color{1, 0, 0, 1});
         m->triangles = {0, 1, 2, 0, 2, 3};
       }},
      {"particles", [](Object* p) { StillParticle(p, {0, 0, 0}, "test", "red", 4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Object* board = Object::Create("board");
    board->transform().SetPosition({0.5f, 0.5f, 0});
    board->AddComponent<ClipRect>()->rect = {-1.5f, -1.5f, 2, 2};  // world -1..1 both ways
    c.make(board);
    Image img = Shot();
    EXPECT_EQ(At(img, camera, {0, 0, 0}), kRed);
    EXPECT_EQ(At(img, camera, {0.9f, 0.9f, 0}), kRed);
    EXPECT_EQ(At(img, camera, {-0.9f, -0.9f, 0}), kRed);
    for (Vec3 outside : {Vec3{1.2f, 0, 0}, Vec3{-1.2f, 0, 0}, Vec3{0, 1.2f, 0}, Vec3{0, -1.2f, 0}, Vec3{1.5f, 1.5f, 0}})
      EXPECT_EQ(At(img, camera, outside), kBlack) << outside.x << ", " << outside.y;
    Object::DestroyImmediate(board);
  }
}

TEST_F(ClipPixelTest, WhatIsOutsideTheClippedBranchStillDrawsWhole) {
  Object* board = Object::Create("board");
  board->AddComponent<ClipRect>()->rect = {-1, -1, 2, 2};
  Sprite("red", {0, 0, 0}, {4, 4})->transform().SetParent(&board->transform());
  Sprite("blue", {0, 3, 0}, {4, 2});  // beside the board, not beneath it
  Image img = Shot();
  EXPECT_EQ(At(img, camera, {0, 0, 0}), kRed);
  EXPECT_EQ(At(img, camera, {0, 1.5f, 0}), kBlack);
  EXPECT_EQ(At(img, camera, {1.8f, 3, 0}), kBlue);
  // Switched off, the clip confines nothing.
  board->GetComponent<ClipRect>()->SetEnabled(false);
  img = Shot();
  EXPECT_EQ(At(img, camera, {1.8f, 1.8f, 0}), kRed);
}

}  // namespace
}  // namespace engine::test
