#pragma once
// The tiled nine-slice: the four corners drawn once, the four edges and the centre
// repeated as whole texture tiles (the last one of a row or column cut where the box
// ends, showing the matching part of its tile) instead of stretched. Borders are
// fractions of the sprite; dimensions are texture pixels.
//
// The counting and the geometry share one tile count: a middle of no width, a box
// narrower than its borders or a count that is not a number counts no middle tiles, so
// the geometry never writes more tiles than the arrays were sized for. A middle of more
// than 1024 tiles counts 1024, stretched to fill.
#include <vector>

#include "engine/core/Math.h"
#include "src/scene/sprites/SpriteDefinition.h"

namespace scene {

class TileSlicedGeom {
 public:
  // Middle tile counts across and up, with fractions; never negative or not a number.
  static engine::Vec2 MiddleTileCounts(const SpriteDefinition& spriteDef, engine::Vec2 dimensions,
                                       engine::Vec2 borderBottomLeft, engine::Vec2 borderTopRight);

  static void GetTileSlicedSpriteGeomDesc(int& numVertices, int& numIndices, const SpriteDefinition& spriteDef,
                                          engine::Vec2 dimensions, engine::Vec2 borderBottomLeft,
                                          engine::Vec2 borderTopRight);
  static void SetTileSlicedSpriteIndices(std::vector<int>& indices, int offset, int vStart,
                                         const SpriteDefinition& spriteDef, engine::Vec2 dimensions,
                                         engine::Vec2 borderBottomLeft, engine::Vec2 borderTopRight);
  // Writes positions and texture coordinates from their first element; `pos` and `uv`
  // hold at least the counted vertices.
  static void SetTileSlicedSpriteGeom(std::vector<engine::Vec3>& pos, std::vector<engine::Vec2>& uv,
                                      engine::Vec3& boundsCenter, engine::Vec3& boundsExtents,
                                      const SpriteDefinition& spriteDef, engine::Vec3 scale, engine::Vec2 dimensions,
                                      engine::Vec2 borderBottomLeft, engine::Vec2 borderTopRight, int anchor,
                                      float colliderOffsetZ, float colliderExtentZ, bool isFit);
  // The plain nine-slice over the same regions: one stretched quad each (9 quads, 36
  // vertices, 54 indices), the box `dimensions` pixels big.
  static constexpr int kStretchedVertices = 36;
  static constexpr int kStretchedIndices = 54;
  static void SetStretchedSlicedSpriteGeom(std::vector<engine::Vec3>& pos, std::vector<engine::Vec2>& uv,
                                           engine::Vec3& boundsCenter, engine::Vec3& boundsExtents,
                                           const SpriteDefinition& spriteDef, engine::Vec3 scale,
                                           engine::Vec2 dimensions, engine::Vec2 borderBottomLeft,
                                           engine::Vec2 borderTopRight, int anchor, float colliderOffsetZ,
                                           float colliderExtentZ);
  // The tiles of one region (box iPos[0]..iPos[1], texture rectangle iUv[0]..iUv[1],
  // `size` tiles across and up) from vertex `vertAndUv`; returns the next vertex.
  static int FillTileSlicedSpriteRect(int vertAndUv, std::vector<engine::Vec3>& oPos, const engine::Vec3 iPos[2],
                                      engine::Vec2 size, engine::Vec3 scale, std::vector<engine::Vec2>& oUv,
                                      const engine::Vec2 iUv[2], bool isFlipped);
  // The four texture coordinates of one tile showing `uvSize` of its rectangle.
  static void DrawTileSlicedSpriteUv(int vertAndUv, std::vector<engine::Vec2>& oUv, const engine::Vec2 iUv[2],
                                     engine::Vec2 uvSize, bool isFlipped);
 private:
  static void NineRegions(std::vector<engine::Vec3>& pos, std::vector<engine::Vec2>& uv, engine::Vec3& boundsCenter,
                          engine::Vec3& boundsExtents, const SpriteDefinition& spriteDef, engine::Vec3 scale,
                          engine::Vec2 dimensions, engine::Vec2 borderBottomLeft, engine::Vec2 borderTopRight,
                          int anchor, float colliderOffsetZ, float colliderExtentZ, bool tiled, bool isFit);
};

}  // namespace scene
