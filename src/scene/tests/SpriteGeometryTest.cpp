// The interface sprites' geometry: the tiled nine-slice, the progress quad, the
// expanding nine-slice and the progress cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/testing/TestApp.h"
#include "src/scene/sprites/ProgressSprite.h"
#include "src/scene/sprites/SlicedSprite.h"
#include "src/scene/sprites/SpriteExpand.h"
#include "src/scene/sprites/SpriteProgress.h"
#include "src/scene/sprites/TileSlicedGeom.h"

namespace scene {
namespace {

using engine::Vec2;
using engine::Vec3;

// A 10 x 10 pixel sprite, ten pixels to a unit: one unit square centred on the origin.
SpriteDefinition Def(int flipped = 0) {
  SpriteDefinition d = SpriteDefinition::Centred("ui", "panel", 10, 10, 10);
  d.flipped = flipped;
  return d;
}

struct Built {
  int vertices = 0, indices = 0;
  std::vector<Vec3> pos;
  std::vector<Vec2> uv;
  Vec3 center, extents;
};

Built Tile(Vec2 dims, Vec2 bl, Vec2 tr, bool fit, int anchor = 0, Vec3 scale = {1, 1, 1}, int flipped = 0) {
  const SpriteDefinition d = Def(flipped);
  Built b;
  TileSlicedGeom::GetTileSlicedSpriteGeomDesc(b.vertices, b.indices, d, dims, bl, tr);
  b.pos.assign(b.vertices, Vec3{});
  b.uv.assign(b.vertices, Vec2{});
  TileSlicedGeom::SetTileSlicedSpriteGeom(b.pos, b.uv, b.center, b.extents, d, scale, dims, bl, tr, anchor, 0.25f, 0.5f,
                                          fit);
  return b;
}

// The x bounds of the tiles of the bottom edge (they follow the four corners).
std::vector<std::pair<float, float>> BottomEdgeTiles(const Built& b, int tiles) {
  std::vector<std::pair<float, float>> out;
  for (int t = 0; t < tiles; ++t) out.push_back({b.pos[16 + 4 * t].x, b.pos[16 + 4 * t + 1].x});
  return out;
}

TEST(TileSlicedGeomTest, CountsAndBoxes) {
  const Vec2 b2{0.2f, 0.2f}, b5{0.5f, 0.5f};
  const struct {
    const char* name;
    Vec2 dims, bl, tr;
    bool fit;
    int columns, rows;
    float width;  // of the box, local units
  } cases[] = {
      {"the sprite's own size", {10, 10}, b2, b2, false, 3, 3, 1.0f},
      {"borders and two and a half middles", {19, 10}, b2, b2, false, 5, 3, 1.9f},
      {"the same fitted to whole tiles", {19, 10}, b2, b2, true, 5, 3, 2.2f},
      {"a middle of no width", {30, 10}, b5, b5, false, 2, 2, 3.0f},
      {"a middle of no width, fitted", {10, 10}, b5, b5, true, 2, 2, 1.0f},
      {"narrower than both borders", {3, 10}, b2, b2, false, 2, 3, 0.3f},
  };
  for (const auto& c : cases) {
    const Built b = Tile(c.dims, c.bl, c.tr, c.fit);
    EXPECT_EQ(b.vertices, 4 * c.columns * c.rows) << c.name;
    EXPECT_EQ(b.indices, 6 * c.columns * c.rows) << c.name;
    EXPECT_NEAR(b.extents.x * 2, c.width, 1e-5) << c.name;
    EXPECT_TRUE(std::isfinite(b.extents.y) && std::isfinite(b.center.x)) << c.name;
    for (const Vec3& p : b.pos) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.name;
  }
}

TEST(TileSlicedGeomTest, TheLastTileIsCutWithHalfItsTextureUnlessFitted) {
  const Built cut = Tile({19, 10}, {0.2f, 0.2f}, {0.2f, 0.2f}, false);
  auto tiles = BottomEdgeTiles(cut, 3);
  EXPECT_NEAR(tiles[0].first, 0.2f, 1e-5);
  EXPECT_NEAR(tiles[2].first, 1.4f, 1e-5);
  EXPECT_NEAR(tiles[2].second, 1.7f, 1e-5) << "half a middle tile wide";
  // The middle of the texture runs from u 0.2 to 0.8; the cut tile shows its first half.
  EXPECT_NEAR(cut.uv[16 + 8].x, 0.2f, 1e-5);
  EXPECT_NEAR(cut.uv[16 + 8 + 1].x, 0.5f, 1e-5);
  EXPECT_NEAR(cut.uv[16 + 1].x, 0.8f, 1e-5) << "a whole tile shows the whole middle";

  const Built fit = Tile({19, 10}, {0.2f, 0.2f}, {0.2f, 0.2f}, true);
  tiles = BottomEdgeTiles(fit, 3);
  EXPECT_NEAR(tiles[2].second - tiles[2].first, 0.6f, 1e-5);
  EXPECT_NEAR(fit.uv[16 + 8 + 1].x, 0.8f, 1e-5);
}

TEST(TileSlicedGeomTest, IndicesRepeatTheDefinitionsQuadPerTile) {
  const SpriteDefinition d = Def();
  std::vector<int> indices;
  TileSlicedGeom::SetTileSlicedSpriteIndices(indices, 6, 100, d, {10, 10}, {0.2f, 0.2f}, {0.2f, 0.2f});
  ASSERT_EQ(indices.size(), 60u);
  EXPECT_EQ(std::vector<int>(indices.begin() + 6, indices.begin() + 12), (std::vector<int>{100, 103, 101, 102, 103, 100}));
  EXPECT_EQ(indices.back(), d.indices[5] + 100 + 4 * 8);
}

TEST(TileSlicedGeomTest, RotationAnchorAndScale) {
  const Vec2 b2{0.2f, 0.2f};
  const Built plain = Tile({10, 10}, {0.2f, 0.1f}, b2, false);
  const Built turned = Tile({10, 10}, {0.2f, 0.1f}, b2, false, 0, {1, 1, 1}, 1);
  // The lower-left corner's upper-right texture point: (left border, bottom border) as
  // drawn, the two swapped when the atlas turned the sprite.
  EXPECT_NEAR(plain.uv[3].x, 0.2f, 1e-5);
  EXPECT_NEAR(plain.uv[3].y, 0.1f, 1e-5);
  EXPECT_NEAR(turned.uv[0].x, 0, 1e-5);
  EXPECT_NEAR(turned.uv[3].x, 0.1f, 1e-5);
  EXPECT_NEAR(turned.uv[3].y, 0.2f, 1e-5);

  for (Vec2 dims : {Vec2{10, 10}, Vec2{37, 23}}) {
    const Built centred = Tile(dims, b2, b2, false, 4);
    EXPECT_NEAR(centred.center.x, 0, 1e-5);
    EXPECT_NEAR(centred.center.y, 0, 1e-5);
    EXPECT_FLOAT_EQ(centred.center.z, 0.25f);
  }

  const Built one = Tile({19, 10}, b2, b2, false), two = Tile({19, 10}, b2, b2, false, 0, {2, 1, 1});
  ASSERT_EQ(one.vertices, two.vertices) << "the scale leaves the tile counts";
  for (int i = 0; i < one.vertices; ++i) {
    EXPECT_FLOAT_EQ(two.pos[i].x, 2 * one.pos[i].x);
    EXPECT_FLOAT_EQ(two.pos[i].y, one.pos[i].y);
  }
  EXPECT_FLOAT_EQ(two.extents.x, 2 * one.extents.x);
  EXPECT_FLOAT_EQ(two.extents.y, one.extents.y);
}

TEST(SlicedSpriteTest, TheFlagsRebuildOnlyOnAChangeAndTheMeshIsWhatWasCounted) {
  engine::test::TestApp t;
  auto* sprite = engine::Object::Create("panel")->AddComponent<SlicedSprite>();
  sprite->borderLeft = sprite->borderRight = 0.5f;
  sprite->borderBottom = sprite->borderTop = 0.2f;
  sprite->dimensions = {14, 30};
  sprite->SetDefinition(Def());
  EXPECT_EQ(sprite->GetCurrentVertexCount(), TileSlicedGeom::kStretchedVertices);
  sprite->SetIsTiled(true);
  sprite->SetIsFit(true);
  int vertices = 0, indices = 0;
  TileSlicedGeom::GetTileSlicedSpriteGeomDesc(vertices, indices, Def(), {14, 30}, {0.5f, 0.2f}, {0.5f, 0.2f});
  EXPECT_EQ(sprite->GetCurrentVertexCount(), vertices);
  EXPECT_EQ(static_cast<int>(sprite->mesh()->triangles.size()), indices);
  EXPECT_EQ(sprite->mesh()->ValidTriangleCount() * 3, indices);
  for (const Vec3& p : sprite->mesh()->vertices) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_TRUE(std::isfinite(sprite->bounds().extents.x)) << "a fitted box with no middle stays a number";

  sprite->mesh()->vertices.clear();
  sprite->SetIsFit(true);  // the same value: no rebuild
  EXPECT_EQ(sprite->GetCurrentVertexCount(), 0);
}

TEST(ProgressSpriteTest, ThePercentCutsTheQuadFromTheLeft) {
  engine::test::TestApp t;
  auto* bar = engine::Object::Create("bar")->AddComponent<ProgressSprite>();
  bar->SetDefinition(Def());
  const struct {
    float percent;
    bool leftDraw;
    float right;        // x of the cut edge
    float u0, u1;       // texture span shown
  } cases[] = {{0, false, -0.5f, 1, 1},    {150, false, 0.5f, 0, 1}, {50, false, 0, 0.5f, 1},
               {50, true, 0, 0, 0.5f},     {-20, true, -0.5f, 0, 0}, {100, true, 0.5f, 0, 1}};
  for (const auto& c : cases) {
    bar->SetIsLeftDraw(c.leftDraw);
    bar->SetPercent(c.percent);
    const auto& v = bar->mesh()->vertices;
    const auto& uv = bar->mesh()->uv;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].x, -0.5f) << c.percent;
    EXPECT_NEAR(v[1].x, c.right, 1e-6) << c.percent;
    EXPECT_NEAR(v[3].x, c.right, 1e-6) << c.percent;
    EXPECT_NEAR(uv[0].x, c.u0, 1e-6) << c.percent << c.leftDraw;
    EXPECT_NEAR(uv[1].x, c.u1, 1e-6) << c.percent << c.leftDraw;
    EXPECT_FLOAT_EQ(bar->Percent(), c.percent) << "stored as given";
  }
  bar->renderLayer = 3;
  bar->SetPercent(10);
  EXPECT_FLOAT_EQ(bar->bounds().center.z, -0.03f);
  EXPECT_FLOAT_EQ(bar->bounds().extents.x, 0.5f) << "the bounds are the whole sprite's";
}

TEST(SpriteProgressTest, ValuesCutEveryQuadAlongItsAxis) {
  engine::test::TestApp t;
  const struct {
    SpriteProgress::eSTYLE style;
    float value, min, max;
    float edge;  // x of the right edge (landscape) or y of the top (portrait)
  } cases[] = {{SpriteProgress::eSTYLE::eLANDSCAPE, -3, 0, 10, -0.5f},
               {SpriteProgress::eSTYLE::eLANDSCAPE, 5, 0, 10, 0},
               {SpriteProgress::eSTYLE::ePORTRATE, 2.5f, 0, 10, -0.25f},
               {SpriteProgress::eSTYLE::eLANDSCAPE, 1, 4, 4, 0.5f}};
  for (const auto& c : cases) {
    auto* o = engine::Object::Create("gauge");
    o->AddComponent<PlainSprite>()->SetDefinition(Def());
    auto* p = o->AddComponent<SpriteProgress>();
    p->eStyle = c.style;
    p->value = c.value;
    p->min = c.min;
    p->max = c.max;
    t.Step();  // starts both
    const auto& v = o->GetComponent<engine::MeshRenderer>()->vertices;
    const float edge = c.style == SpriteProgress::eSTYLE::eLANDSCAPE ? v[3].x : v[3].y;
    EXPECT_NEAR(edge, c.edge, 1e-6) << c.value;
    engine::Object::Destroy(o);
  }
}

TEST(SpriteExpandTest, BordersKeepTheirWorldSizeWhenTheObjectIsStretched) {
  engine::test::TestApp t;
  auto* o = engine::Object::Create("button");
  o->transform().SetLocalScale({2, 1, 1});
  o->AddComponent<PlainSprite>()->SetDefinition(Def());
  o->AddComponent<SpriteExpand>();
  t.Step();
  const auto& mesh = *o->GetComponent<engine::MeshRenderer>();
  ASSERT_EQ(mesh.vertices.size(), 16u);
  ASSERT_EQ(mesh.triangles.size(), 54u);
  const auto world = [&](int i) { return o->transform().TransformPoint(mesh.vertices[i]).x; };
  EXPECT_NEAR(world(1) - world(0), 0.1f, 1e-5) << "the left border as at scale 1";
  EXPECT_NEAR(world(3) - world(2), 0.1f, 1e-5);
  EXPECT_NEAR(mesh.uv[1].x, 0.1f, 1e-5) << "the texture's border is not divided";
  EXPECT_NEAR(mesh.vertices[4].y - mesh.vertices[0].y, 0.1f, 1e-5);
  EXPECT_EQ(std::vector<int>(mesh.triangles.begin(), mesh.triangles.begin() + 6), (std::vector<int>{0, 4, 5, 0, 5, 1}));
  EXPECT_EQ(mesh.ValidTriangleCount(), 18);
}

}  // namespace
}  // namespace scene
