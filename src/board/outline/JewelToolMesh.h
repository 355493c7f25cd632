#pragma once
// The board's own outline builders: the frame around every island of cells and every
// hole, pushed a little away from the cells, with a filled backing under each island
// and a mask over each hole. The grid and ribbon steps are the tool kit's; what is the
// board's is the push-out of the contours and the pooled fill and mask pieces.
//
// Coordinates: the centre of cell (x, y) is at (blockSize.x·x, blockSize.y·y); a contour
// point (i, j) names the corner shared by cells (i, j) .. (i + 1, j + 1), which lies at
// (blockSize.x·(i + 0.5), blockSize.y·(j + 0.5)).
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "src/foundation/toolkit/ByteGrid.h"
#include "src/foundation/toolkit/Mesh.h"
#include "src/foundation/toolkit/Point.h"

namespace board {

using LineOffset = TLCommon::LineOffset;

class JewelToolMesh {
 public:
  using Point = foundation::Point;
  using ByteGrid = TLCommon::ByteGrid;
  using Mesh = TLCommon::Mesh;

  // Pool names of the pieces made under `meshParent`.
  static constexpr const char* kFillItem = "BoardMesh";
  static constexpr const char* kMaskItem = "BoardMeshMask";
  // Cells at or beyond this coordinate are refused: the bitmap spans every listed cell.
  static constexpr int kMaxCellCoordinate = 1024;

  // One mesh with every outline (islands first, then holes). With `isBoardBound` each
  // island's outline follows its pushed-out contour and gets a "BoardMesh" fill piece;
  // every hole gets a "BoardMeshMask" piece either way. Cells with a negative or too
  // large coordinate are logged and left out; no cells give an empty mesh.
  static Mesh CreateBoundMeshFromBlocks(const std::vector<Point>& blks, engine::Vec2 blockSize, float round,
                                        float lineWidth, float lineUVScale, LineOffset outsideLineOffset,
                                        LineOffset insideLineOffset, engine::Object* meshParent, bool isBoardBound);
  static Mesh CreateBoundMeshFromRect(const engine::Rect& rect, float lineWidth, float radius, float uvScale,
                                      LineOffset Loffset);
  static Mesh CreateLineMesh(const std::vector<engine::Vec3>& pos, float lineWidth, float uvScale, bool flipY,
                             bool closed, LineOffset Loffset);
  static std::vector<engine::Vec3> MakeRound(const std::vector<engine::Vec3>& vec, float radius);

  // The closed contour `points` in local coordinates, each point pushed away from the
  // cells that hold 1 in `grid`: 0.06 of a cell past the sides, 0.08 below the bottom and
  // 0.12345679 above the top. `invert` is for hole contours, whose corners turn the
  // other way round.
  static std::vector<engine::Vec3> GetOffsetPoints(const std::vector<Point>& points, const ByteGrid& grid,
                                                   engine::Vec3 blockSize, bool invert);

  static ByteGrid CreateBitMapFromBlocks(const std::vector<Point>& blks, uint8_t posVal, uint8_t negVal, int xmax,
                                         int ymax);
  static int ConnectedComponentLabeling(const ByteGrid& data, ByteGrid& labels, int xmax, int ymax, bool use8Way);
  static std::optional<std::vector<Point>> CreateEdgePointsForLabel(const ByteGrid& labels, uint8_t labelIndex);
  static std::set<uint8_t> Get5Neighbors(const ByteGrid& grid, Point cur);
  static std::set<uint8_t> Get3Neighbors(const ByteGrid& grid, Point cur);
  static uint8_t Grid(const ByteGrid& grid, Point point) { return grid.Get(point.x, point.y); }
  static uint8_t Grid(const ByteGrid& grid, int x, int y) { return grid.Get(x, y); }
  static int MarchingSquareVal(const ByteGrid& data, int x, int y, uint8_t v);
  static Point FindFirstOccurance(const ByteGrid& grid, uint8_t val);
  // Whether the cells up-right, down-right, down-left and up-left of the corner point
  // (a contour point, rounded to whole numbers) hold 1.
  static std::array<bool, 4> CheckSurroundingBlocks(const ByteGrid& grid, engine::Vec3 point);
  static void Print(const ByteGrid& board);
};

}  // namespace board
