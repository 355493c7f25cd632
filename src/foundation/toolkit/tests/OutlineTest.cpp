#include <gtest/gtest.h>

#include <cmath>
#include <queue>

#include "engine/core/Random.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/toolkit/TLTool.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using foundation::Point;
using TLCommon::ByteGrid;
using TLCommon::LineOffset;
using TLCommon::TLTool;

std::vector<Point> Pts(std::initializer_list<std::pair<int, int>> l) {
  std::vector<Point> out;
  for (auto [x, y] : l) out.push_back({x, y});
  return out;
}

// Outline count and sizes of one call: the ribbons are appended one after another, and
// each ribbon of a closed polyline with n points has 2n vertices.
struct Outlines {
  std::vector<std::vector<Point>> outer, holes;
};
Outlines Trace(const std::vector<Point>& cells) {
  int xmax = 0, ymax = 0;
  for (auto p : cells) {
    xmax = std::max(xmax, p.x + 1);
    ymax = std::max(ymax, p.y + 1);
  }
  Outlines o;
  ByteGrid labels, holes;
  int n = TLTool::ConnectedComponentLabeling(TLTool::CreateBitMapFromBlocks(cells, 1, 0, xmax, ymax), labels, xmax, ymax, true);
  for (int l = 1; l <= n; ++l)
    if (auto c = TLTool::CreateEdgePointsForLabel(labels, static_cast<uint8_t>(l))) o.outer.push_back(*c);
  int h = TLTool::ConnectedComponentLabeling(TLTool::CreateBitMapFromBlocks(cells, 0, 1, xmax, ymax), holes, xmax, ymax, false);
  for (int l = 1; l <= h; ++l) {
    bool edge = false;
    for (int x = 0; x < xmax; ++x) edge |= holes.Get(x, 0) == l || holes.Get(x, ymax - 1) == l;
    for (int y = 0; y < ymax; ++y) edge |= holes.Get(0, y) == l || holes.Get(xmax - 1, y) == l;
    if (!edge)
      if (auto c = TLTool::CreateEdgePointsForLabel(holes, static_cast<uint8_t>(l))) o.holes.push_back(*c);
  }
  return o;
}

TEST(OutlineTest, ContoursOfTheWorkedShapes) {
  engine::test::TestApp t;
  {
    auto o = Trace(Pts({{0, 0}}));
    ASSERT_EQ(o.outer.size(), 1u);
    EXPECT_EQ(o.outer[0], Pts({{-1, -1}, {0, -1}, {0, 0}, {-1, 0}, {-1, -1}}));
    EXPECT_TRUE(o.holes.empty());
  }
  {
    auto ring = Pts({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
    auto o = Trace(ring);
    ASSERT_EQ(o.outer.size(), 1u);
    EXPECT_EQ(o.outer[0].size(), 13u);
    ASSERT_EQ(o.holes.size(), 1u);
    EXPECT_EQ(o.holes[0], Pts({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}));
  }
  {
    auto o = Trace(Pts({{0, 0}, {1, 1}}));
    ASSERT_EQ(o.outer.size(), 1u);  // diagonal neighbours are one group
    EXPECT_EQ(o.outer[0], Pts({{-1, -1}, {0, -1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {-1, 0}, {-1, -1}}));
  }
  {
    // A U shape opening at the top edge: its gap touches the edge and is no hole.
    auto o = Trace(Pts({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}}));
    EXPECT_EQ(o.outer.size(), 1u);
    EXPECT_TRUE(o.holes.empty());
  }
  {
    // Two empty cells touching only at a corner, inside a 4x4 block: two holes (4-way).
    std::vector<Point> cells;
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 4; ++y)
        if (!(x == 1 && y == 1) && !(x == 2 && y == 2)) cells.push_back({x, y});
    auto o = Trace(cells);
    EXPECT_EQ(o.outer.size(), 1u);
    EXPECT_EQ(o.holes.size(), 2u);
  }
}

TEST(OutlineTest, LabellingMatchesAFloodFill) {
  engine::test::TestApp t;
  engine::Random::InitState(7);
  for (int round = 0; round < 300; ++round) {
    const int w = 2 + round % 9, h = 2 + (round / 9) % 9;
    const bool eight = round % 2 == 0;
    ByteGrid data(w, h);
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) data.Set(x, y, engine::Random::Range(0, 100) < 45 ? 1 : 0);
    ByteGrid labels;
    int highest = TLTool::ConnectedComponentLabeling(data, labels, w, h, eight);
    // Reference: flood fill; same component <=> same label.
    ByteGrid comp(w, h);
    int comps = 0;
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) {
        if (!data.Get(x, y) || comp.Get(x, y)) continue;
        ++comps;
        std::queue<Point> q;
        q.push({x, y});
        comp.Set(x, y, static_cast<uint8_t>(comps));
        while (!q.empty()) {
          Point p = q.front();
          q.pop();
          for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
              if ((dx == 0 && dy == 0) || (!eight && dx != 0 && dy != 0)) continue;
              int nx = p.x + dx, ny = p.y + dy;
              if (data.Get(nx, ny) && !comp.Get(nx, ny)) {
                comp.Set(nx, ny, static_cast<uint8_t>(comps));
                q.push({nx, ny});
              }
            }
        }
      }
    int maxLabel = 0;
    for (int a = 0; a < w * h; ++a)
      for (int b = 0; b < w * h; ++b) {
        int ax = a / h, ay = a % h, bx = b / h, by = b % h;
        if (!data.Get(ax, ay) || !data.Get(bx, by)) continue;
        ASSERT_EQ(comp.Get(ax, ay) == comp.Get(bx, by), labels.Get(ax, ay) == labels.Get(bx, by))
            << "round " << round << " cells " << Point(ax, ay) << " " << Point(bx, by);
        maxLabel = std::max<int>(maxLabel, labels.Get(ax, ay));
      }
    EXPECT_EQ(highest, maxLabel);
  }
}

TEST(OutlineTest, GridHelpers) {
  engine::test::TestApp t;
  ByteGrid g = TLTool::CreateBitMapFromBlocks(Pts({{1, 0}, {2, 1}}), 7, 2, 3, 2);
  EXPECT_EQ(TLTool::Grid(g, 1, 0), 7);
  EXPECT_EQ(TLTool::Grid(g, {0, 0}), 2);
  EXPECT_EQ(TLTool::Grid(g, -1, 0), 0);
  EXPECT_EQ(TLTool::Grid(g, 3, 0), 0);
  EXPECT_EQ(TLTool::FindFirstOccurance(g, 7), Point(1, 0));
  EXPECT_EQ(TLTool::FindFirstOccurance(g, 9), Point(-1, -1));
  ByteGrid labels(3, 2);
  EXPECT_FALSE(TLTool::CreateEdgePointsForLabel(labels, 4).has_value());
  // Bits 1, 2, 4, 8 for (x, y), (x + 1, y), (x + 1, y + 1), (x, y + 1).
  EXPECT_EQ(TLTool::MarchingSquareVal(g, 1, 0, 7), 1 | 4);
  EXPECT_EQ(TLTool::MarchingSquareVal(g, 0, 0, 2), 1 | 4 | 8);
  TLTool::Print(g);
  EXPECT_TRUE(t.log().Contains("227\n272\n"));
  // A listed cell outside the grid is reported and skipped.
  ByteGrid small = TLTool::CreateBitMapFromBlocks(Pts({{5, 5}}), 1, 0, 2, 2);
  EXPECT_EQ(small, ByteGrid(2, 2));
  EXPECT_TRUE(t.log().Contains("outside the grid"));
}

TEST(OutlineTest, MakeRoundCutsOnlyRightAngles) {
  struct Case {
    std::vector<Vec3> line;
    size_t points;
  };
  const Case cases[] = {
      {{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, 15},      // a square: every point is a corner
      {{{0, 0}, {1, 1}, {2, 0}, {0, 0}}, 1 + 3 + 1 + 1},   // only (1,1) is a right angle
      {{{0, 0}, {2, 0}, {1, 1}, {0, 0}}, 1 + 1 + 3 + 1},   // 45-degree corners stay single points
  };
  for (const auto& c : cases) EXPECT_EQ(TLTool::MakeRound(c.line, 0.1f).size(), c.points);
  auto r = TLTool::MakeRound({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, 0.1f);
  EXPECT_NEAR(r[0].y, 0.0f, 1e-6);
  EXPECT_NEAR(r[0].x, 0.1f, 1e-6);   // toward the previous point (1, 0)
  EXPECT_NEAR(r[1].x, 0.03f, 1e-6);  // the cut's middle
  EXPECT_NEAR(r[1].y, 0.03f, 1e-6);
  EXPECT_NEAR(r[2].y, 0.1f, 1e-6);   // toward the next point (0, 1)
}

TEST(OutlineTest, LineMeshLayout) {
  engine::test::TestApp t;
  struct Case {
    LineOffset off;
    bool flip;
    Vec3 v0, v1;
    float vTex0;
  };
  // Along +x the normal is +y.
  const Case cases[] = {
      {LineOffset::Centered, false, {0, -0.5f, 0}, {0, 0.5f, 0}, 0},
      {LineOffset::Inner, false, {0, -1, 0}, {0, 0, 0}, 0},
      {LineOffset::Outer, true, {0, 0, 0}, {0, 1, 0}, 1},
  };
  for (const auto& c : cases) {
    auto m = TLTool::CreateLineMesh({{0, 0, 0}, {3, 0, 0}}, 1.0f, 1.0f, c.flip, false, c.off);
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 3, 2, 0, 1, 3}));
    EXPECT_EQ(m.vertices[0], c.v0);
    EXPECT_EQ(m.vertices[1], c.v1);
    EXPECT_EQ(m.vertices[2], c.v0 + Vec3(3, 0, 0));
    EXPECT_EQ(m.uv[0], Vec2(0, c.vTex0));
    EXPECT_EQ(m.uv[1], Vec2(0, 1 - c.vTex0));
    EXPECT_EQ(m.uv[3], Vec2(3, 1 - c.vTex0));  // round(3) x 1 repeats
  }
  // The texture repeats a whole number of times: length 2.4 -> 2 repeats x uvScale 2.
  auto m = TLTool::CreateLineMesh({{0, 0, 0}, {1.2f, 0, 0}, {2.4f, 0, 0}}, 1, 2, false, false);
  EXPECT_FLOAT_EQ(m.uv[2].x, 2.0f);
  EXPECT_FLOAT_EQ(m.uv[4].x, 4.0f);
  EXPECT_FLOAT_EQ(m.bounds.size.x, 2.4f);
  // Too few points: asserted, no triangles.
  auto none = TLTool::CreateLineMesh({{1, 1, 0}}, 1, 1, false, false);
  EXPECT_TRUE(none.triangles.empty());
  std::string msg = "TLTool.CreateLineMesh pos lenth fail : 1";
  for (auto& ch : msg)
    if (ch == ' ') ch = '_';
  EXPECT_TRUE(t.log().Contains(msg));
  // Zero-length line: no division by zero in the texture coordinates.
  auto dot = TLTool::CreateLineMesh({{1, 1, 0}, {1, 1, 0}}, 1, 1, false, false);
  EXPECT_FALSE(std::isnan(dot.uv[2].x));
}

TEST(OutlineTest, BoundMeshesFromBlocksAndRects) {
  engine::test::TestApp t;
  struct Case {
    const char* what;
    std::vector<Point> cells;
    size_t vertices;  // 2 per point of every rounded outline
  };
  const Case cases[] = {
      {"one cell", Pts({{0, 0}}), 2 * 15},
      {"ring with a hole", Pts({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}), 2 * (5 * 3 + 8) + 2 * 15},  // start corner counted twice
      {"two separate cells", Pts({{0, 0}, {2, 0}}), 2 * 2 * 15},
      {"nothing", {}, 0},
      {"negative cells are skipped", Pts({{-1, 0}}), 0},
  };
  for (const auto& c : cases) {
    auto m = TLTool::CreateBoundMeshFromBlocks(c.cells, 1.0f, 0.0f, 0.2f, 0.1f, 1.0f, LineOffset::Outer, LineOffset::Inner);
    EXPECT_EQ(m.vertices.size(), c.vertices) << c.what;
    EXPECT_EQ(m.uv.size(), m.vertices.size()) << c.what;
    for (int idx : m.triangles) ASSERT_LT(static_cast<size_t>(idx), m.vertices.size()) << c.what;
  }
  // A single cell of size 2 centred at the origin: its corners lie at +-1.
  auto one = TLTool::CreateBoundMeshFromBlocks(Pts({{0, 0}}), 2.0f, 0, 0.2f, 0.1f, 1, LineOffset::Centered, LineOffset::Centered);
  EXPECT_NEAR(one.bounds.center.x, 0, 1e-5);
  EXPECT_GT(one.bounds.size.x, 2.0f);  // the ribbon straddles the cell's edge
  EXPECT_LE(one.bounds.size.x, 2.1f + 1e-4f);
  auto rect = TLTool::CreateBoundMeshFromRect({0, 0, 4, 2}, 0.2f, 0.5f, 1);
  EXPECT_EQ(rect.vertices.size(), 2u * 15);
  EXPECT_NEAR(rect.bounds.center.x, 2, 1e-4);
  EXPECT_NEAR(rect.bounds.center.y, 1, 1e-4);
}

TEST(OutlineTest, ColourPacking) {
  struct Case {
    uint32_t packed;
    TLCommon::Color32 color;
  };
  const Case cases[] = {
      {0x80FF0000u, {255, 0, 0, 128}},
      {0xFF102030u, {0x10, 0x20, 0x30, 255}},
      {0x00000000u, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TLTool::UIntToColor(c.packed), c.color);
    EXPECT_EQ(TLTool::ColorToUInt(c.color), c.packed);
  }
}

}  // namespace
