/*
 * Turns a list of cells into one frame mesh. The cells become a bitmap, connected areas get
 * labels, and each label's contour is turned into points, rounded and made into a ribbon that is
 * appended to the result; this runs once for the islands and once for the enclosed gaps.
 * Pushed-out contours also fill pooled pieces, before rounding. GetOffsetPoints decides the push
 * from the cell bitmap and the direction of the contour, while the grid and ribbon steps are
 * handed to the tool kit unchanged.
 */
#include "src/board/outline/JewelToolMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "src/board/outline/BoardMeshHandler.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/pool/TLPool.h"
#include "src/foundation/toolkit/TLTool.h"

namespace board {
namespace {

using engine::Vec3;
using SvcPlatform::Diagnostics::Debugger;
using TLCommon::TLTool;

// Margins of the frame, in fractions of a cell: it stands clear of the sides, a little
// further below the bottom and further still above the top.
constexpr float kSide = 0.06f;
constexpr float kBottom = 0.08f;
constexpr float kTop = 0.12345679f;

// For an edge, the side of the cells that the point lies on; for a corner, the corner of the
// traced area, which around a hole is the hole itself.
enum class Place { LeftEdge, RightEdge, TopEdge, BottomEdge, UpLeft, UpRight, DownLeft, DownRight };

// With cells of 100 by 100, point (-1, -1) gives (-50, -50), the lower left corner of cell (0, 0).
Vec3 Corner(JewelToolMesh::Point p, float bx, float by) { return {bx * (p.x + 0.5f), by * (p.y + 0.5f), 0}; }

// With cells of 100 by 100, UpLeft gives about (-6, 12.3) around an island and (6, -8) with
// `invert`, which points into the hole. Edges ignore `invert`, as GetOffsetPoints picks them by
// where the cells are.
Vec3 Offset(Place place, bool invert, float bx, float by) {
  const float left = -kSide * bx, right = kSide * bx, up = kTop * by, down = -kBottom * by;
  switch (place) {
    case Place::LeftEdge: return {left, 0, 0};
    case Place::RightEdge: return {right, 0, 0};
    case Place::TopEdge: return {0, up, 0};
    case Place::BottomEdge: return {0, down, 0};
    // Around a hole a corner of the contour is a corner of the cells the other way round.
    case Place::UpLeft: return invert ? Vec3{right, down, 0} : Vec3{left, up, 0};
    case Place::UpRight: return invert ? Vec3{left, down, 0} : Vec3{right, up, 0};
    case Place::DownLeft: return invert ? Vec3{right, up, 0} : Vec3{left, down, 0};
    case Place::DownRight: return invert ? Vec3{left, up, 0} : Vec3{right, down, 0};
  }
  return {};
}

}  // namespace

JewelToolMesh::Mesh JewelToolMesh::CreateBoundMeshFromBlocks(const std::vector<Point>& blks, engine::Vec2 blockSize,
                                                             float round, float lineWidth, float lineUVScale,
                                                             LineOffset outsideLineOffset, LineOffset insideLineOffset,
                                                             engine::Object* meshParent, bool isBoardBound) {
  Mesh combined;
  std::vector<Point> cells;
  cells.reserve(blks.size());
  for (const Point& p : blks) {
    if (p.x < 0 || p.y < 0 || p.x >= kMaxCellCoordinate || p.y >= kMaxCellCoordinate) {
      Debugger::LogError("JewelToolMesh.CreateBoundMeshFromBlocks: cell " + p.ToString() +
                         " is outside the frame's range; left out");
      continue;
    }
    cells.push_back(p);
  }
  if (cells.empty()) return combined;

  // One past the highest cell: a single cell (3, 1) gives 4 by 2. The grid starts at 0, so empty
  // columns before the first cell are part of it.
  int xmax = 0, ymax = 0;
  for (const Point& p : cells) {
    xmax = std::max(xmax, p.x + 1);
    ymax = std::max(ymax, p.y + 1);
  }
  const Vec3 cellSize{blockSize.x, blockSize.y, 0};

  // Islands: 8-way, so cells touching at a corner share one outline.
  const ByteGrid board = CreateBitMapFromBlocks(cells, 1, 0, xmax, ymax);
  ByteGrid islands;
  const int islandCount = ConnectedComponentLabeling(board, islands, xmax, ymax, true);
  for (int label = 1; label <= islandCount; ++label) {
    auto contour = CreateEdgePointsForLabel(islands, static_cast<uint8_t>(label));
    if (!contour) continue;
    std::vector<Vec3> line;
    if (isBoardBound) {
      line = GetOffsetPoints(*contour, board, cellSize, false);
      // The fill gets the contour with its corners still square; when the pool gives no piece, the
      // outline is drawn all the same.
      if (auto* fill = TLPool::GetItem<BoardMeshHandler>(kFillItem, meshParent)) fill->SetMesh(line, false);
    } else {
      for (const Point& p : *contour) line.push_back(Corner(p, blockSize.x, blockSize.y));
    }
    combined.Append(CreateLineMesh(MakeRound(line, round), lineWidth, lineUVScale, false, true, outsideLineOffset));
  }

  // Holes: 4-way, and only what the border does not reach; a gap open to the border is a notch.
  ByteGrid gaps;
  // The values are swapped, so the empty cells are what gets labelled. The 4-way rule matches the
  // 8-way islands: two cells touching at a corner close the gap between them, which with 8-way
  // would leak out diagonally.
  const int gapCount = ConnectedComponentLabeling(CreateBitMapFromBlocks(cells, 0, 1, xmax, ymax), gaps, xmax, ymax, false);
  // Every gap starts as a hole and the border loops strike out those they meet; erasing a label
  // that is not in the set does nothing. In a 3 by 3 block with (1, 1) empty the gap stays; with
  // (1, 0) empty too, the row y = 0 removes it.
  std::set<int> holes;
  for (int label = 1; label <= gapCount; ++label) holes.insert(label);
  for (int y = 0; y < ymax; ++y) {
    holes.erase(Grid(gaps, 0, y));
    holes.erase(Grid(gaps, xmax - 1, y));
  }
  for (int x = 0; x < xmax; ++x) {
    holes.erase(Grid(gaps, x, 0));
    holes.erase(Grid(gaps, x, ymax - 1));
  }
  for (int label : holes) {
    auto contour = CreateEdgePointsForLabel(gaps, static_cast<uint8_t>(label));
    if (!contour) continue;
    // `board` is passed rather than `gaps`, because the push must lead away from the cells, and
    // those are the 1s of that grid.
    std::vector<Vec3> line = GetOffsetPoints(*contour, board, cellSize, true);
    if (auto* mask = TLPool::GetItem<BoardMeshHandler>(kMaskItem, meshParent)) mask->SetMesh(line, true);
    combined.Append(CreateLineMesh(MakeRound(line, round), lineWidth, lineUVScale, true, true, insideLineOffset));
  }

  combined.RecalculateBounds();
  return combined;
}

JewelToolMesh::Mesh JewelToolMesh::CreateBoundMeshFromRect(const engine::Rect& rect, float lineWidth, float radius,
                                                           float uvScale, LineOffset Loffset) {
  return TLTool::CreateBoundMeshFromRect(rect, lineWidth, radius, uvScale, Loffset);
}

JewelToolMesh::Mesh JewelToolMesh::CreateLineMesh(const std::vector<Vec3>& pos, float lineWidth, float uvScale,
                                                  bool flipY, bool closed, LineOffset Loffset) {
  return TLTool::CreateLineMesh(pos, lineWidth, uvScale, flipY, closed, Loffset);
}

std::vector<Vec3> JewelToolMesh::MakeRound(const std::vector<Vec3>& vec, float radius) {
  return TLTool::MakeRound(vec, radius);
}

std::vector<Vec3> JewelToolMesh::GetOffsetPoints(const std::vector<Point>& points, const ByteGrid& grid,
                                                 Vec3 blockSize, bool invert) {
  const float bx = blockSize.x, by = blockSize.y;
  const int n = static_cast<int>(points.size());
  std::vector<Vec3> out;
  out.reserve(points.size());
  // A closed contour repeats its first point: at least two points and a third to turn.
  if (n < 3) {
    for (const Point& p : points) out.push_back(Corner(p, bx, by));
    return out;
  }
  Place place = Place::LeftEdge;
  for (int k = 0; k < n; ++k) {
    const Point cur = points[k];
    // The last point repeats the first, so the neighbours at both ends skip the copy. First and
    // last point then get the same push and the contour stays closed.
    const Point prev = k == 0 ? points[n - 2] : points[k - 1];
    const Point next = k == n - 1 ? points[1] : points[k + 1];
    if (prev.x == next.x) {
      // The cell up and right of the corner tells the side. At x = -1 no column lies further left,
      // so the cells can only be on the right.
      const bool cellsRight = Grid(grid, cur.x + 1, cur.y + 1) == 1 || cur.x == -1;
      place = cellsRight ? Place::LeftEdge : Place::RightEdge;
    } else if (prev.y == next.y) {
      const bool cellsAbove = Grid(grid, cur.x + 1, cur.y + 1) == 1 || cur.y == -1;
      place = cellsAbove ? Place::BottomEdge : Place::TopEdge;
    } else {
      // A corner is told by prev minus next, for a walk that keeps the traced area on its left.
      // Around cell (0, 0), prev (0, 0), cur (-1, 0) and next (-1, -1) give (1, 1), the upper left
      // corner.
      const int dx = prev.x - next.x, dy = prev.y - next.y;
      if (dx == 1 && dy == 1) {
        place = Place::UpLeft;
      } else if (dx == 1 && dy == -1) {
        place = Place::UpRight;
      } else if (dx == -1 && dy == 1) {
        place = Place::DownLeft;
      } else if (dx == -1 && dy == -1) {
        place = Place::DownRight;
      } else {
        Debugger::Assert(false, "JewelToolMesh.GetOffsetPoints: direction is invalid.");
      }
    }
    out.push_back(Corner(cur, bx, by) + Offset(place, invert, bx, by));
  }
  Debugger::Assert(out.size() == points.size(), "JewelToolMatch.GetOffsetPoints: vecs and pointoffets don't match.");
  return out;
}

JewelToolMesh::ByteGrid JewelToolMesh::CreateBitMapFromBlocks(const std::vector<Point>& blks, uint8_t posVal,
                                                              uint8_t negVal, int xmax, int ymax) {
  return TLTool::CreateBitMapFromBlocks(blks, posVal, negVal, xmax, ymax);
}

int JewelToolMesh::ConnectedComponentLabeling(const ByteGrid& data, ByteGrid& labels, int xmax, int ymax,
                                              bool use8Way) {
  return TLTool::ConnectedComponentLabeling(data, labels, xmax, ymax, use8Way);
}

std::optional<std::vector<JewelToolMesh::Point>> JewelToolMesh::CreateEdgePointsForLabel(const ByteGrid& labels,
                                                                                        uint8_t labelIndex) {
  return TLTool::CreateEdgePointsForLabel(labels, labelIndex);
}

std::set<uint8_t> JewelToolMesh::Get5Neighbors(const ByteGrid& grid, Point cur) {
  return TLTool::Get5Neighbors(grid, cur);
}

std::set<uint8_t> JewelToolMesh::Get3Neighbors(const ByteGrid& grid, Point cur) {
  return TLTool::Get3Neighbors(grid, cur);
}

int JewelToolMesh::MarchingSquareVal(const ByteGrid& data, int x, int y, uint8_t v) {
  return TLTool::MarchingSquareVal(data, x, y, v);
}

JewelToolMesh::Point JewelToolMesh::FindFirstOccurance(const ByteGrid& grid, uint8_t val) {
  return TLTool::FindFirstOccurance(grid, val);
}

std::array<bool, 4> JewelToolMesh::CheckSurroundingBlocks(const ByteGrid& grid, Vec3 point) {
  // Rounding takes a float such as 1.9999 to 2; a plain cast would give 1 and look at the wrong
  // cells.
  const int i = static_cast<int>(std::lround(point.x)), j = static_cast<int>(std::lround(point.y));
  return {Grid(grid, i + 1, j + 1) == 1, Grid(grid, i + 1, j) == 1, Grid(grid, i, j) == 1, Grid(grid, i, j + 1) == 1};
}

void JewelToolMesh::Print(const ByteGrid& board) { TLTool::Print(board); }

}  // namespace board
