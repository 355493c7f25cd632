// Meshes with repeating, scrolling textures; particles and skeletons reach the screen.
#include <unistd.h>

#include "engine/backend/tests/RenderFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/TextMesh.h"

namespace engine::test {
namespace {

class MeshPixelTest : public RenderFixture {
 protected:
  // A 4 x 1 quad from x = -2 to 2 whose texture runs twice across it.
  MeshRenderer* Strip() {
    auto* m = Object::Create("strip")->AddComponent<MeshRenderer>();
    m->vertices = {{-2, -0.5f, 0}, {2, -0.5f, 0}, {2, 0.5f, 0}, {-2, 0.5f, 0}};
    m->uv = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    m->triangles = {0, 1, 2, 0, 2, 3};
    m->collection = "test";
    m->texture = "halves";
    return m;
  }
};

TEST_F(MeshPixelTest, TextureRepeatsAndTheOffsetScrollsIt) {
  struct Case { float offset; uint32_t q0, q1, q2, q3; };
  for (Case c : {Case{0, kRed, kBlue, kRed, kBlue}, Case{0.5f, kBlue, kRed, kBlue, kRed}, Case{-3.5f, kBlue, kRed, kBlue, kRed}}) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset);
    auto* m = Strip();
    m->textureOffset = {c.offset, 0};
    Image img = Shot();
    EXPECT_EQ(At(img, camera, {-1.75f, 0, 0}), c.q0);
    EXPECT_EQ(At(img, camera, {-0.75f, 0, 0}), c.q1);
    EXPECT_EQ(At(img, camera, {0.25f, 0, 0}), c.q2);
    EXPECT_EQ(At(img, camera, {1.25f, 0, 0}), c.q3);
    Object::DestroyImmediate(m->gameObject());
  }
}

TEST_F(MeshPixelTest, VertexColoursWithoutTextureAndBadIndicesAreSkipped) {
  auto* m = Object::Create("tri")->AddComponent<MeshRenderer>();
  m->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  m->colors = {{0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}};
  m->triangles = {0, 1, 2, 0, 2, 99, 0, 2, 3};
  Image img = Shot();
  EXPECT_EQ(At(img, camera, {0.5f, -0.5f, 0}), kGreen);
  EXPECT_EQ(At(img, camera, {-0.5f, 0.5f, 0}), kGreen);
  EXPECT_EQ(At(img, camera, {0, 1.5f, 0}), kBlack);
}

TEST_F(MeshPixelTest, ParticlesAndSkeletonsAreDrawn) {
  auto* e = Object::Create("fx")->AddComponent<ParticleEmitter>();
  e->transform().SetPosition({-1.5f, 2, 0});
  e->startSpeed = 0;
  e->gravity = {0, 0, 0};
  e->startSize = 1;
  e->startLifetime = 100;
  e->startColor = {1, 0, 0, 1};
  e->burstCount = 3;
  e->Play();
  auto* s = Object::Create("skel")->AddComponent<SkeletonAnimation>();
  s->transform().SetPosition({1.5f, -2, 0});
  s->SetSprite("test", "blue");
  s->DefineAnimation("idle", 1);
  s->SetAnimation(0, "idle", true);
  Image img = Shot();
  uint32_t spark = At(img, camera, {-1.5f, 2, 0});  // a soft red dot: bright red at its middle
  EXPECT_GT(spark >> 16, 0xC0u);
  EXPECT_LT(spark & 0xFFFF, 0x2020u);
  EXPECT_EQ(At(img, camera, {1.5f, -2, 0}), kBlue);
}

TEST_F(MeshPixelTest, TrianglesQueuedBeforeACollectionLoadsMidFrameStillDraw) {
  // Triangles of one texture wait to be drawn together; a collection that loads on
  // first sight later in the same frame replaces every sprite texture, and the waiting
  // ones must still find theirs.
  StillParticle(nullptr, {-1, 0, 1}, "test", "red", 1);
  StillParticle(nullptr, {1, 0, 0}, "board", "block_blue", 1);  // the game's collection, not loaded yet
  Image img = Shot();
  EXPECT_EQ(At(img, camera, {-1, 0, 0}), kRed);
  EXPECT_NE(At(img, camera, {1, 0, 0}), kBlack);
}

TEST_F(MeshPixelTest, WrappedTextGrowsDownwardsInsteadOfWider) {
  Object* o = Object::Create("Label");
  auto* text = o->AddComponent<TextMesh>();
  text->text = "one two three four five";
  text->size = 0.5f;
  text->anchor = TextAnchor::UpperCenter;
  o->transform().SetPosition({0, 4, 0});
  auto litRows = [&](const Image& img, int& minX, int& maxX) {
    int rows = 0;
    minX = img.width;
    maxX = -1;
    for (int y = 0; y < img.height; ++y) {
      bool lit = false;
      for (int x = 0; x < img.width; ++x)
        if ((img.At(x, y) & 0xFFFFFF) != 0) { lit = true; minX = std::min(minX, x); maxX = std::max(maxX, x); }
      rows += lit;
    }
    return rows;
  };
  int min1, max1, min2, max2;
  int oneLine = litRows(Shot(), min1, max1);
  text->wrapWidth = 2;  // 40 px
  int wrapped = litRows(Shot(), min2, max2);
  EXPECT_GT(wrapped, 2 * oneLine);
  EXPECT_LE(max2 - min2, 44);
}

TEST_F(MeshPixelTest, ScreenSizeChangeResizesTheShot) {
  t.app().SetScreenSize(60, 80);
  Image img = Shot();
  EXPECT_EQ(img.width, 60);
  EXPECT_EQ(img.height, 80);
}

}  // namespace
}  // namespace engine::test
