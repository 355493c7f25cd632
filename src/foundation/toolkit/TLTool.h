#pragma once
// The tool kit: seeded random numbers, outline ribbons around groups of grid cells and
// around rectangles (bitmap, connected-component labelling, marching-squares contours,
// rounded corners, ribbon meshes), small grid helpers and colour packing.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "src/foundation/toolkit/ByteGrid.h"
#include "src/foundation/toolkit/Mesh.h"
#include "src/foundation/toolkit/Point.h"
#include "src/foundation/toolkit/Texture2D.h"

namespace TLCommon {

using foundation::Color32;

class TLTool {
 public:
  using Point = foundation::Point;

  // ---- random ----
  // False at start: Rand uses the engine's random source. Setting Seed turns it on.
  static bool UseSeed();
  static void SetUseSeed(bool use);
  static int32_t Seed();
  static void SetSeed(int32_t seed);
  // Integer in [min, max); min (= max) when they are equal.
  static int32_t Rand(int32_t min, int32_t max);
  // One generator step on the caller's state, updated in place; 0 to 32767.
  static int32_t MS_Rand(int32_t& seed);
  // action(index) for begin..end inclusive in random order, until it returns false.
  static void ExecuteForEachRandomIndex(int32_t beginIndex, int32_t endIndex, const std::function<bool(int32_t)>& action);
  // The sum of the vendor id's bytes: itself for 0, 0 for -1, modulo max otherwise.
  static int32_t GetUniqueIndex(int32_t max);

  // ---- grids ----
  static ByteGrid CreateBitMapFromBlocks(const std::vector<Point>& blks, uint8_t posVal, uint8_t negVal, int xmax, int ymax);
  // Fills `labels` (resized to xmax x ymax); returns the highest label used (0: none).
  static int ConnectedComponentLabeling(const ByteGrid& data, ByteGrid& labels, int xmax, int ymax, bool use8Way);
  // Closed contour of one label in window points (first point repeated at the end).
  static std::optional<std::vector<Point>> CreateEdgePointsForLabel(const ByteGrid& labels, uint8_t labelIndex);
  static std::set<uint8_t> Get5Neighbors(const ByteGrid& grid, Point cur);
  static std::set<uint8_t> Get3Neighbors(const ByteGrid& grid, Point cur);
  static uint8_t Grid(const ByteGrid& grid, Point p) { return grid.Get(p.x, p.y); }
  static uint8_t Grid(const ByteGrid& grid, int x, int y) { return grid.Get(x, y); }
  static int MarchingSquareVal(const ByteGrid& data, int x, int y, uint8_t v);
  static Point FindFirstOccurance(const ByteGrid& grid, uint8_t val);
  static void Print(const ByteGrid& board);

  // ---- meshes ----
  static Mesh CreateLineMesh(const std::vector<engine::Vec3>& pos, float lineWidth, float uvScale, bool flipY, bool closed,
                             LineOffset Loffset = LineOffset::Centered);
  static Mesh CreateBoundMeshFromRect(const engine::Rect& rc, float lineWidth, float radius, float uvScale,
                                      LineOffset Loffset = LineOffset::Centered);
  static std::vector<engine::Vec3> MakeRound(const std::vector<engine::Vec3>& vec, float radius);
  // `border` has no effect.
  static Mesh CreateBoundMeshFromBlocks(const std::vector<Point>& blks, float blockSizeX, float blockSizeY, float border,
                                        float round, float lineWidth, float lineUVScale, LineOffset outsideLineOffset,
                                        LineOffset insideLineOffset);
  static Mesh CreateBoundMeshFromBlocks(const std::vector<Point>& blks, float blockSize, float border, float round,
                                        float lineWidth, float lineUVScale, LineOffset outsideLineOffset,
                                        LineOffset insideLineOffset) {
    return CreateBoundMeshFromBlocks(blks, blockSize, blockSize, border, round, lineWidth, lineUVScale,
                                     outsideLineOffset, insideLineOffset);
  }

  // ---- screen and colour ----
  static engine::Vec2 GetScreenPixelSize();
  // width x height, every pixel `color`, uploaded.
  static foundation::Texture2D CreateDummyTexture(int width, int height, engine::Color color);
  // Overwrites the whole of `_this` with `textures` laid out on an xCount x yCount grid,
  // the first at the top left, then left to right and row by row downward, each scaled
  // to its cell by nearest sampling; what no texture covers is transparent black.
  // Absent arguments or a grid under 1 x 1 are asserted and change nothing; more
  // textures than cells raise std::out_of_range before anything is written.
  static void MergeTexture2D(foundation::Texture2D* _this, const std::vector<const foundation::Texture2D*>* textures,
                             int xCount, int yCount);
  // Every alpha byte to 255, colours kept, uploaded; an absent texture is asserted.
  static void ConvertToNonTransparent(foundation::Texture2D* _this);
  static Color32 UIntToColor(uint32_t color);  // 0xAARRGGBB
  static uint32_t ColorToUInt(Color32 color);

  static void ResetForTesting();
};

}  // namespace TLCommon
