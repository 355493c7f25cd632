// The frame geometry: contours pushed clear of the cells, fill and mask pieces per
// island and hole, and the combined outline mesh.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/resources/Templates.h"
#include "src/board/outline/JewelToolMesh.h"
#include "src/board/outline/tests/OutlineFixture.h"
#include "src/foundation/toolkit/TLTool.h"

namespace board::test {
namespace {

using engine::Vec3;

constexpr float kTop = 0.12345679f;
constexpr float kEps = 1e-4f;

void ExpectNear(Vec3 got, Vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, kEps) << what;
  EXPECT_NEAR(got.y, want.y, kEps) << what;
  EXPECT_NEAR(got.z, want.z, kEps) << what;
}

JewelToolMesh::ByteGrid Bitmap(const std::vector<Point>& cells, int w, int h) {
  return JewelToolMesh::CreateBitMapFromBlocks(cells, 1, 0, w, h);
}

// Bounds of a set of points in the plane.
struct Box {
  float xMin, xMax, yMin, yMax;
};
Box BoxOf(const std::vector<Vec3>& v) {
  Box b{v[0].x, v[0].x, v[0].y, v[0].y};
  for (const Vec3& p : v) {
    b.xMin = std::min(b.xMin, p.x), b.xMax = std::max(b.xMax, p.x);
    b.yMin = std::min(b.yMin, p.y), b.yMax = std::max(b.yMax, p.y);
  }
  return b;
}

// The summed unsigned area of a mesh's triangles.
float CoveredArea(const engine::MeshRenderer& m) {
  float sum = 0;
  for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
    Vec3 a = m.vertices[m.triangles[i]], b = m.vertices[m.triangles[i + 1]], c = m.vertices[m.triangles[i + 2]];
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  return sum;
}

void ExpectBox(const std::vector<Vec3>& v, Box want) {
  Box b = BoxOf(v);
  EXPECT_NEAR(b.xMin, want.xMin, kEps);
  EXPECT_NEAR(b.xMax, want.xMax, kEps);
  EXPECT_NEAR(b.yMin, want.yMin, kEps);
  EXPECT_NEAR(b.yMax, want.yMax, kEps);
}

// Every side, edge and corner class of the push-out, with cells 2 wide and 3 high so a
// mixed-up axis shows. Cell centres are at (2x, 3y); corner (i, j) at (2i + 1, 3j + 1.5).
TEST(OffsetPoints, PushesEachContourPointAwayFromTheCells) {
  struct Case {
    const char* name;
    std::vector<Point> cells;
    int w, h;
    bool invert;
    std::vector<Vec3> want;  // one per contour point, the closing repeat included
  };
  const float sx = 0.12f, top = 3 * kTop, bottom = 0.24f;
  const std::vector<Case> cases = {
      {"a row of two: corners and the bottom and top edges", {{0, 0}, {1, 0}}, 2, 1, false,
       {{-1 - sx, -1.5f - bottom, 0}, {1, -1.5f - bottom, 0}, {3 + sx, -1.5f - bottom, 0}, {3 + sx, 1.5f + top, 0},
        {1, 1.5f + top, 0}, {-1 - sx, 1.5f + top, 0}, {-1 - sx, -1.5f - bottom, 0}}},
      {"a column of two: the left and right edges", {{0, 0}, {0, 1}}, 1, 2, false,
       {{-1 - sx, -1.5f - bottom, 0}, {1 + sx, -1.5f - bottom, 0}, {1 + sx, 1.5f, 0}, {1 + sx, 4.5f + top, 0},
        {-1 - sx, 4.5f + top, 0}, {-1 - sx, 1.5f, 0}, {-1 - sx, -1.5f - bottom, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JewelToolMesh::ByteGrid labels;
    const auto board = Bitmap(c.cells, c.w, c.h);
    ASSERT_EQ(JewelToolMesh::ConnectedComponentLabeling(board, labels, c.w, c.h, true), 1);
    auto contour = JewelToolMesh::CreateEdgePointsForLabel(labels, 1);
    ASSERT_TRUE(contour);
    auto got = JewelToolMesh::GetOffsetPoints(*contour, board, {2, 3, 0}, c.invert);
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t k = 0; k < got.size(); ++k) ExpectNear(got[k], c.want[k], "point " + std::to_string(k));
  }
}

// Around a hole the corners turn the other way: the hole shrinks by the same margins the
// cells around it keep (their top margin at its bottom, their bottom margin at its top).
TEST(OffsetPoints, HoleCornersPushIntoTheHole) {
  const auto cells = OutlineFixture::Cells({"###", "#.#", "###"});
  const auto board = Bitmap(cells, 3, 3);
  JewelToolMesh::ByteGrid gaps;
  ASSERT_EQ(JewelToolMesh::ConnectedComponentLabeling(JewelToolMesh::CreateBitMapFromBlocks(cells, 0, 1, 3, 3), gaps, 3,
                                                      3, false),
            1);
  auto contour = JewelToolMesh::CreateEdgePointsForLabel(gaps, 1);
  ASSERT_TRUE(contour);
  ASSERT_THAT(*contour, ::testing::ElementsAre(Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}, Point{0, 0}));
  auto got = JewelToolMesh::GetOffsetPoints(*contour, board, {1, 1, 0}, true);
  const std::vector<Vec3> want = {
      {0.56f, 0.5f + kTop, 0}, {1.44f, 0.5f + kTop, 0}, {1.44f, 1.42f, 0}, {0.56f, 1.42f, 0}, {0.56f, 0.5f + kTop, 0}};
  ASSERT_EQ(got.size(), want.size());
  for (size_t k = 0; k < got.size(); ++k) ExpectNear(got[k], want[k], "point " + std::to_string(k));
}

TEST(OffsetPoints, TooShortAContourKeepsItsCorners) {
  const JewelToolMesh::ByteGrid grid(1, 1, 1);
  auto got = JewelToolMesh::GetOffsetPoints({{0, 0}, {1, 0}}, grid, {1, 1, 0}, false);
  ASSERT_EQ(got.size(), 2u);
  ExpectNear(got[1], {1.5f, 0.5f, 0}, "second point");
}

TEST(SurroundingBlocks, ReadsTheFourCellsAroundACorner) {
  // Cells (1, 1) and (0, 0) of a 2 x 2 grid, around the corner point (0, 0).
  const auto grid = Bitmap({{1, 1}, {0, 0}}, 2, 2);
  struct Case { Vec3 point; std::array<bool, 4> want; };  // up-right, down-right, down-left, up-left
  for (const Case& c : {Case{{0, 0, 0}, {true, false, true, false}}, Case{{-1, -1, 0}, {true, false, false, false}},
                        Case{{1, 1, 0}, {false, false, true, false}}, Case{{0.9f, -0.1f, 0}, {false, false, false, true}}}) {
    SCOPED_TRACE(::testing::Message() << "corner " << c.point.x << "," << c.point.y);
    EXPECT_EQ(JewelToolMesh::CheckSurroundingBlocks(grid, c.point), c.want);
  }
}

class BoundMeshTest : public OutlineFixture {
 protected:
  JewelToolMesh::Mesh Build(const std::vector<Point>& cells, bool isBoardBound, float round = 0.07f,
                            float width = 0.15f) {
    parent = engine::Object::Create("frame");
    return JewelToolMesh::CreateBoundMeshFromBlocks(cells, {1, 1}, round, width, 3, LineOffset::Centered,
                                                    LineOffset::Centered, parent, isBoardBound);
  }
  // The centre line of a ribbon: the midpoints of its vertex pairs.
  static Vec3 Middle(const JewelToolMesh::Mesh& m, int pair) {
    return (m.vertices[2 * pair] + m.vertices[2 * pair + 1]) * 0.5f;
  }
  engine::Object* parent = nullptr;
};

// A closed outline of n contour points with c of them at right-angle corners (the
// closing repeat counted) has n + 2c rounded points and two vertices each.
constexpr size_t Vertices(size_t points, size_t corners) { return 2 * (points + 2 * corners); }

TEST_F(BoundMeshTest, CountsOfOutlinesFillsAndMasks) {
  struct Case {
    const char* name;
    std::vector<Point> cells;
    size_t fills, masks, vertices;
  };
  const std::vector<Case> cases = {
      // 37 contour points, 4 corners plus the repeated start.
      {"full board: one outline with 4 rounded corners, one fill, no mask", FullBoard(), 1, 0, Vertices(37, 5)},
      {"a hole in the middle: one mask and a second outline", [] {
         auto c = FullBoard();
         c.erase(std::find(c.begin(), c.end(), Point{4, 4}));
         return c;
       }(), 1, 1, Vertices(37, 5) + Vertices(5, 5)},
      {"an empty cell on the border is a notch, not a hole", Cells({"###", "#.#", "#.#"}), 1, 0, Vertices(17, 9)},
      {"islands touching at a corner are one outline", Cells({".#", "#."}), 1, 0, Vertices(9, 9)},
      {"two islands apart: two outlines", Cells({"#.#"}), 2, 0, 2 * Vertices(5, 5)},
      {"gaps touching at a corner are two holes", Cells({"####", "#.##", "##.#", "####"}), 1, 2,
       Vertices(17, 5) + 2 * Vertices(5, 5)},
      {"no cells: nothing", {}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = Build(c.cells, true);
    EXPECT_EQ(Pieces(parent, JewelToolMesh::kFillItem).size(), c.fills);
    EXPECT_EQ(Pieces(parent, JewelToolMesh::kMaskItem).size(), c.masks);
    EXPECT_EQ(mesh.vertices.size(), c.vertices);
    EXPECT_EQ(mesh.uv.size(), mesh.vertices.size());
    EXPECT_EQ(mesh.triangles.size(), c.vertices == 0 ? 0 : 3 * (c.vertices - 2 * (c.fills + c.masks)));
    engine::Object::DestroyImmediate(parent);
  }
}

TEST_F(BoundMeshTest, FillAndMaskFollowThePushedOutContours) {
  auto cells = FullBoard();
  cells.erase(std::find(cells.begin(), cells.end(), Point{4, 4}));
  Build(cells, true);
  auto fills = Pieces(parent, JewelToolMesh::kFillItem);
  auto masks = Pieces(parent, JewelToolMesh::kMaskItem);
  ASSERT_EQ(fills.size(), 1u);
  ASSERT_EQ(masks.size(), 1u);
  ExpectBox(fills[0]->filter->vertices, {-0.56f, 8.56f, -0.58f, 8.5f + kTop});
  ExpectBox(masks[0]->filter->vertices, {3.56f, 4.44f, 3.5f + kTop, 4.42f});
  // The mask lies nearer than the fill, both in the frame's plane otherwise.
  ExpectNear(fills[0]->transform().localPosition(), {0, 0, BoardMeshHandler::kFillZ}, "fill position");
  ExpectNear(masks[0]->transform().localPosition(), {0, 0, BoardMeshHandler::kMaskZ}, "mask position");
  // 36 distinct contour points; ear clipping leaves n - 2 triangles on a simple polygon,
  // and together they cover it once.
  EXPECT_EQ(fills[0]->filter->vertices.size(), 36u);
  EXPECT_EQ(fills[0]->filter->triangles.size(), 3u * 34);
  EXPECT_NEAR(CoveredArea(*fills[0]->filter), 9.12f * (9 + 0.08f + kTop), 1e-3f);
  EXPECT_EQ(masks[0]->filter->triangles.size(), 3u * 2);
  EXPECT_NEAR(CoveredArea(*masks[0]->filter), 0.88f * (1 - 0.08f - kTop), 1e-4f);
}

TEST_F(BoundMeshTest, OutlineIsCentredOnTheRoundedPushedOutContour) {
  auto cells = FullBoard();
  cells.erase(std::find(cells.begin(), cells.end(), Point{4, 4}));
  auto mesh = Build(cells, true);
  // The outer ribbon starts at the lower-left corner (-0.56, -0.58), cut round by 0.07
  // toward the previous point, which lies above it.
  ExpectNear(Middle(mesh, 0), {-0.56f, -0.58f + 0.07f, 0}, "outer start");
  EXPECT_NEAR(Vec3::Distance(mesh.vertices[0], mesh.vertices[1]), 0.15f, kEps);
  // Straight edges stand half the line width either side of the pushed-out contour.
  EXPECT_NEAR(mesh.bounds.min().x, -0.56f - 0.075f, kEps);
  EXPECT_NEAR(mesh.bounds.max().y, 8.5f + kTop + 0.075f, kEps);
  EXPECT_NEAR(mesh.bounds.min().y, -0.58f - 0.075f, kEps);
  // The hole's ribbon comes after the outer one, its texture flipped across the line.
  const int holeStart = static_cast<int>(Vertices(37, 5)) / 2;
  ExpectNear(Middle(mesh, holeStart), {3.56f, 3.5f + kTop + 0.07f, 0}, "hole start");
  EXPECT_EQ(mesh.uv[0].y, 0);
  EXPECT_EQ(mesh.uv[1].y, 1);
  EXPECT_EQ(mesh.uv[2 * holeStart].y, 1);
  EXPECT_EQ(mesh.uv[2 * holeStart + 1].y, 0);
  // Triangles of the hole's ribbon index its own vertices.
  const int firstHoleTriangle = 3 * (2 * holeStart - 2);
  EXPECT_GE(mesh.triangles[firstHoleTriangle], 2 * holeStart);
}

TEST_F(BoundMeshTest, WithoutBoardBoundTheOutlineFollowsTheCellCornersAndHolesStillGetMasks) {
  auto mesh = Build(Cells({"###", "#.#", "###"}), false, 0.1f);
  EXPECT_TRUE(Pieces(parent, JewelToolMesh::kFillItem).empty());
  EXPECT_EQ(Pieces(parent, JewelToolMesh::kMaskItem).size(), 1u);
  ExpectNear(Middle(mesh, 0), {-0.5f, -0.5f + 0.1f, 0}, "outer start");
  EXPECT_NEAR(mesh.bounds.min().x, -0.5f - 0.075f, kEps);
}

TEST_F(BoundMeshTest, CellsOutOfRangeAreLoggedAndLeftOut) {
  auto mesh = Build({{0, 0}, {-1, 2}, {3, JewelToolMesh::kMaxCellCoordinate}}, true);
  EXPECT_EQ(mesh.vertices.size(), Vertices(5, 5));
  EXPECT_EQ(Pieces(parent, JewelToolMesh::kFillItem).size(), 1u);
  EXPECT_TRUE(t.log().Contains("cell [-1,2] is outside the frame's range"));
  EXPECT_TRUE(t.log().Contains("cell [3,1024] is outside the frame's range"));
}

TEST_F(BoundMeshTest, MissingPieceTemplatesLeaveTheOutlineWhole) {
  engine::Templates::Unregister(std::string("pool/") + JewelToolMesh::kFillItem);
  auto mesh = Build(FullBoard(), true);
  EXPECT_EQ(mesh.vertices.size(), Vertices(37, 5));
  EXPECT_EQ(parent->transform().childCount(), 0);
  EXPECT_TRUE(t.log().Contains("pool/BoardMesh_is_not_located"));
}

TEST(RectOutline, RoundsTheCornersByTheRadius) {
  auto mesh = JewelToolMesh::CreateBoundMeshFromRect({1, 2, 3, 1}, 0.2f, 0.1f, 3, LineOffset::Centered);
  // The first corner (1, 2) cut round toward its previous point (4, 2).
  ASSERT_EQ(mesh.vertices.size(), Vertices(5, 5));
  ExpectNear((mesh.vertices[0] + mesh.vertices[1]) * 0.5f, {1.1f, 2, 0}, "start");
  EXPECT_NEAR(Vec3::Distance(mesh.vertices[0], mesh.vertices[1]), 0.2f, kEps);
}

}  // namespace
}  // namespace board::test
