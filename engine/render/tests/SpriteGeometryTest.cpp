// The quads sprites reduce to: simple, sliced, tiled, clipped, flipped, anchored.
#include <gtest/gtest.h>

#include "engine/render/SpriteGeometry.h"

namespace engine {
namespace {

SpriteDef Def(int w, int h, float border = 0) {
  SpriteDef d;
  d.name = "s";
  d.width = w;
  d.height = h;
  for (float& b : d.border) b = border;
  return d;
}

float Area(const std::vector<SpriteQuad>& quads) {
  float a = 0;
  for (auto& q : quads) a += (q.max.x - q.min.x) * (q.max.y - q.min.y);
  return a;
}

TEST(SpriteGeometryTest, OwnSizeComesFromPixelsPerUnitUnlessOverridden) {
  SpriteRenderer r;
  SpriteDef d = Def(64, 32);
  EXPECT_EQ(SpriteWorldSize(r, d, 32), Vec2(2, 1));
  r.size = {3, 0};  // only the width overridden
  EXPECT_EQ(SpriteWorldSize(r, d, 32), Vec2(3, 1));
  EXPECT_EQ(SpriteWorldSize(r, d, 0), Vec2(3, 0.32f));  // no pixels-per-unit: a sane default, no division by 0
}

TEST(SpriteGeometryTest, AnchorPlacesTheSpriteAroundTheTransform) {
  struct Case { Vec2 anchor; Vec2 min, max; };
  for (Case c : {Case{{0.5f, 0.5f}, {-1, -0.5f}, {1, 0.5f}}, Case{{0, 0}, {0, 0}, {2, 1}}, Case{{1, 1}, {-2, -1}, {0, 0}}}) {
    SpriteRenderer r;
    r.anchor = c.anchor;
    auto q = BuildSpriteQuads(r, Def(64, 32), 32);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].min, c.min);
    EXPECT_EQ(q[0].max, c.max);
    EXPECT_EQ(q[0].uv, (Rect{0, 0, 1, 1}));
  }
}

TEST(SpriteGeometryTest, SlicedCornersKeepTheirSizeAndShrinkOnlyWhenTheyMustFit) {
  struct Case { Vec2 size; float corner; };
  // 30 px sprite, 10 px borders at 10 px a unit: corners of 1 unit, unless the sprite
  // is smaller than two corners, when they share what there is.
  for (Case c : {Case{{3, 3}, 1}, Case{{10, 7}, 1}, Case{{1, 1}, 0.5f}}) {
    SpriteRenderer r;
    r.drawMode = SpriteRenderer::DrawMode::Sliced;
    r.size = c.size;
    r.anchor = {0, 0};
    auto q = BuildSpriteQuads(r, Def(30, 30, 10), 10);
    ASSERT_GE(q.size(), 4u) << c.size;
    EXPECT_EQ(q.front().min, Vec2(0, 0));
    EXPECT_NEAR(q.front().max.x, c.corner, 1e-5) << c.size;
    EXPECT_NEAR(q.front().max.y, c.corner, 1e-5) << c.size;
    EXPECT_NEAR(q.front().uv.width, 1.0f / 3, 1e-5);  // the corner shows exactly the corner texels
    EXPECT_NEAR(Area(q), c.size.x * c.size.y, 1e-3) << c.size;
  }
}

TEST(SpriteGeometryTest, TiledRepeatsAndCutsTheLastTile) {
  SpriteRenderer r;
  r.drawMode = SpriteRenderer::DrawMode::Tiled;
  r.size = {2.5f, 1};
  r.anchor = {0, 0};
  auto q = BuildSpriteQuads(r, Def(10, 10), 10);
  ASSERT_EQ(q.size(), 3u);
  EXPECT_NEAR(q[2].max.x - q[2].min.x, 0.5f, 1e-5);
  EXPECT_NEAR(q[2].uv.width, 0.5f, 1e-5);  // half a tile shows half the texture, not a squashed one
  EXPECT_NEAR(Area(q), 2.5f, 1e-4);
}

TEST(SpriteGeometryTest, TinyTilesOverAHugeAreaDoNotRunAway) {
  SpriteRenderer r;
  r.drawMode = SpriteRenderer::DrawMode::Tiled;
  r.size = {10000, 10000};
  auto q = BuildSpriteQuads(r, Def(1, 1), 100);
  EXPECT_LE(q.size(), 4096u);
  EXPECT_NEAR(Area(q), 1e8f, 1e4f);
}

TEST(SpriteGeometryTest, ClipRectCutsGeometryAndTextureTogether) {
  struct Case { Rect clip; size_t quads; float area; };
  for (Case c : {Case{{0, 0, 0.25f, 1}, 1, 0.5f}, Case{{0, 0, 0, 1}, 0, 0}, Case{{-1, -1, 5, 5}, 1, 2},
                 Case{{0.5f, 0.5f, 0.5f, 0.5f}, 1, 0.5f}}) {
    SpriteRenderer r;
    r.anchor = {0, 0};
    r.clipRect = c.clip;
    auto q = BuildSpriteQuads(r, Def(64, 32), 32);
    ASSERT_EQ(q.size(), c.quads);
    EXPECT_NEAR(Area(q), c.area, 1e-5);
    if (!q.empty()) {
      EXPECT_NEAR(q[0].uv.width, (q[0].max.x - q[0].min.x) / 2, 1e-5);
    }
  }
}

TEST(SpriteGeometryTest, FlipMirrorsTextureNotPlacement) {
  SpriteRenderer r;
  r.anchor = {0, 0};
  r.flipX = true;
  r.clipRect = {0, 0, 0.5f, 1};  // left half of the area, showing the texture's right half mirrored
  auto q = BuildSpriteQuads(r, Def(64, 32), 32);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_NEAR(q[0].min.x, 1, 1e-5);  // the kept half lands on the right once mirrored
  EXPECT_NEAR(q[0].uv.x, 0.5f, 1e-5);
  EXPECT_NEAR(q[0].uv.width, -0.5f, 1e-5);
}

TEST(SpriteGeometryTest, VanishingSizeDrawsNothing) {
  SpriteRenderer r;
  r.size = {1e-9f, 1};
  EXPECT_TRUE(BuildSpriteQuads(r, Def(10, 10), 10).empty());
  SpriteDef zero = Def(10, 10);
  zero.width = 0;
  r.size = {0, 0};
  EXPECT_TRUE(BuildSpriteQuads(r, zero, 10).empty());
}

}  // namespace
}  // namespace engine
