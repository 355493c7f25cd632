#include "src/scene/sprites/TileSlicedGeom.h"

#include <algorithm>
#include <cmath>

namespace scene {

using engine::Clamp01;
using engine::Vec2;
using engine::Vec3;

namespace {

struct PixelBorders {
  float wpx, hpx, l, r, b, t;
};

PixelBorders Borders(const SpriteDefinition& d, Vec2 bl, Vec2 tr) {
  PixelBorders p{};
  p.wpx = d.untrimmedBoundsSize.x / d.texelSize.x;
  p.hpx = d.untrimmedBoundsSize.y / d.texelSize.y;
  p.l = bl.x * p.wpx;
  p.r = tr.x * p.wpx;
  p.b = bl.y * p.hpx;
  p.t = tr.y * p.hpx;
  return p;
}

// A box thousands of tiles long would exhaust memory; past this many a row's tiles are
// stretched to fill it instead.
constexpr float kMaxTilesPerAxis = 1024;

float Count(float span, float middle) {
  const float n = span / middle;
  return std::isfinite(n) && n > 0 ? std::min(n, kMaxTilesPerAxis) : 0;
}

int Tiles(float n) { return static_cast<int>(std::ceil(n)); }

Vec2 LerpUv(Vec2 a, Vec2 b, float fu, float fv) { return {engine::Lerp(a.x, b.x, fu), engine::Lerp(a.y, b.y, fv)}; }

}  // namespace

Vec2 TileSlicedGeom::MiddleTileCounts(const SpriteDefinition& d, Vec2 dimensions, Vec2 bl, Vec2 tr) {
  const PixelBorders p = Borders(d, bl, tr);
  return {Count(dimensions.x - p.l - p.r, p.wpx - p.l - p.r), Count(dimensions.y - p.b - p.t, p.hpx - p.b - p.t)};
}

void TileSlicedGeom::GetTileSlicedSpriteGeomDesc(int& numVertices, int& numIndices, const SpriteDefinition& d,
                                                 Vec2 dimensions, Vec2 bl, Vec2 tr) {
  const Vec2 n = MiddleTileCounts(d, dimensions, bl, tr);
  const int cx = Tiles(n.x) + 2, cy = Tiles(n.y) + 2;
  numVertices = 4 * cx * cy;
  numIndices = 6 * cx * cy;
}

void TileSlicedGeom::SetTileSlicedSpriteIndices(std::vector<int>& indices, int offset, int vStart,
                                                const SpriteDefinition& d, Vec2 dimensions, Vec2 bl, Vec2 tr) {
  int numVertices = 0, numIndices = 0;
  GetTileSlicedSpriteGeomDesc(numVertices, numIndices, d, dimensions, bl, tr);
  if (static_cast<int>(indices.size()) < offset + numIndices) indices.resize(offset + numIndices);
  for (int q = 0; 6 * q < numIndices; ++q)
    for (int k = 0; k < 6; ++k) indices[offset + 6 * q + k] = d.indices[k] + vStart + 4 * q;
}

void TileSlicedGeom::SetTileSlicedSpriteGeom(std::vector<Vec3>& pos, std::vector<Vec2>& uv, Vec3& boundsCenter,
                                             Vec3& boundsExtents, const SpriteDefinition& d, Vec3 scale,
                                             Vec2 dimensions, Vec2 bl, Vec2 tr, int anchor, float colliderOffsetZ,
                                             float colliderExtentZ, bool isFit) {
  NineRegions(pos, uv, boundsCenter, boundsExtents, d, scale, dimensions, bl, tr, anchor, colliderOffsetZ,
              colliderExtentZ, true, isFit);
}

void TileSlicedGeom::SetStretchedSlicedSpriteGeom(std::vector<Vec3>& pos, std::vector<Vec2>& uv, Vec3& boundsCenter,
                                                  Vec3& boundsExtents, const SpriteDefinition& d, Vec3 scale,
                                                  Vec2 dimensions, Vec2 bl, Vec2 tr, int anchor,
                                                  float colliderOffsetZ, float colliderExtentZ) {
  NineRegions(pos, uv, boundsCenter, boundsExtents, d, scale, dimensions, bl, tr, anchor, colliderOffsetZ,
              colliderExtentZ, false, false);
}

void TileSlicedGeom::NineRegions(std::vector<Vec3>& pos, std::vector<Vec2>& uv, Vec3& boundsCenter,
                                 Vec3& boundsExtents, const SpriteDefinition& d, Vec3 scale, Vec2 dimensions, Vec2 bl,
                                 Vec2 tr, int anchor, float colliderOffsetZ, float colliderExtentZ, bool tiled,
                                 bool isFit) {
  const PixelBorders p = Borders(d, bl, tr);
  const float lw = p.l * d.texelSize.x, rw = p.r * d.texelSize.x;
  const float bw = p.b * d.texelSize.y, tw = p.t * d.texelSize.y;
  const float ww = d.positions[3].x - d.positions[0].x, hw = d.positions[3].y - d.positions[0].y;
  const float mw = ww - lw - rw, mh = hw - bw - tw;

  Vec2 n = tiled ? MiddleTileCounts(d, dimensions, bl, tr) : Vec2{1, 1};
  float width = dimensions.x * d.texelSize.x, height = dimensions.y * d.texelSize.y;
  if (isFit) {
    n = {std::ceil(n.x), std::ceil(n.y)};
    width = lw + rw + n.x * mw;
    height = bw + tw + n.y * mh;
  }

  const float ox = (anchor % 3 == 0) ? 0 : (anchor % 3 == 1) ? -width / 2 : -width;
  const float oy = (anchor / 3 == 0) ? 0 : (anchor / 3 == 1) ? -height / 2 : -height;
  boundsCenter = {scale.x * (width / 2 + ox), scale.y * (height / 2 + oy), colliderOffsetZ};
  boundsExtents = {scale.x * width / 2, scale.y * height / 2, colliderExtentZ};

  const float col[4] = {0, Clamp01(lw / ww), Clamp01((ww - rw) / ww), 1};
  const float row[4] = {0, Clamp01(bw / hw), Clamp01((hw - tw) / hw), 1};
  const float xs[4] = {ox, ox + lw, ox + width - rw, ox + width};
  const float ys[4] = {oy, oy + bw, oy + height - tw, oy + height};

  // Regions in the order they are written: four corners, bottom and top edges, left and
  // right edges, then the centre; each with its column, row and tile counts.
  struct Region {
    int c, r;
    Vec2 size;
  };
  const Region regions[] = {{0, 0, {1, 1}},   {2, 0, {1, 1}},   {0, 2, {1, 1}},   {2, 2, {1, 1}},  {1, 0, {n.x, 1}},
                            {1, 2, {n.x, 1}}, {0, 1, {1, n.y}}, {2, 1, {1, n.y}}, {1, 1, {n.x, n.y}}};
  int v = 0;
  for (const Region& g : regions) {
    const Vec3 box[2] = {{xs[g.c], ys[g.r], 0}, {xs[g.c + 1], ys[g.r + 1], 0}};
    Vec2 uvs[2];
    if (d.rotated()) {
      uvs[0] = LerpUv(d.uvMin(), d.uvMax(), row[g.r], col[g.c]);
      uvs[1] = LerpUv(d.uvMin(), d.uvMax(), row[g.r + 1], col[g.c + 1]);
    } else {
      uvs[0] = LerpUv(d.uvMin(), d.uvMax(), col[g.c], row[g.r]);
      uvs[1] = LerpUv(d.uvMin(), d.uvMax(), col[g.c + 1], row[g.r + 1]);
    }
    v = FillTileSlicedSpriteRect(v, pos, box, g.size, scale, uv, uvs, d.rotated());
  }
}

int TileSlicedGeom::FillTileSlicedSpriteRect(int vertAndUv, std::vector<Vec3>& oPos, const Vec3 iPos[2], Vec2 size,
                                             Vec3 scale, std::vector<Vec2>& oUv, const Vec2 iUv[2], bool isFlipped) {
  const int across = Tiles(size.x), up = Tiles(size.y);
  for (int i = 0; i < up; ++i) {
    for (int j = 0; j < across; ++j) {
      if (vertAndUv + 4 > static_cast<int>(std::min(oPos.size(), oUv.size()))) return vertAndUv;
      const float x0 = Clamp01(j / size.x), x1 = Clamp01((j + 1) / size.x);
      const float y0 = Clamp01(i / size.y), y1 = Clamp01((i + 1) / size.y);
      const float fx[4] = {x0, x1, x0, x1}, fy[4] = {y0, y0, y1, y1};
      for (int k = 0; k < 4; ++k) {
        const float px = engine::Lerp(iPos[0].x, iPos[1].x, fx[k]), py = engine::Lerp(iPos[0].y, iPos[1].y, fy[k]);
        oPos[vertAndUv + k] = {px * scale.x, py * scale.y, 0};
      }
      DrawTileSlicedSpriteUv(vertAndUv, oUv, iUv, {Clamp01(size.x - j), Clamp01(size.y - i)}, isFlipped);
      vertAndUv += 4;
    }
  }
  return vertAndUv;
}

void TileSlicedGeom::DrawTileSlicedSpriteUv(int vertAndUv, std::vector<Vec2>& oUv, const Vec2 iUv[2], Vec2 uvSize,
                                            bool isFlipped) {
  const float a = uvSize.x, b = uvSize.y;
  const Vec2 plain[4] = {{0, 0}, {a, 0}, {0, b}, {a, b}};
  const Vec2 turned[4] = {{0, 0}, {0, a}, {b, 0}, {b, a}};
  const Vec2* fr = isFlipped ? turned : plain;
  for (int k = 0; k < 4; ++k) oUv[vertAndUv + k] = LerpUv(iUv[0], iUv[1], fr[k].x, fr[k].y);
}

}  // namespace scene
