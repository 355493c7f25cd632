#include "src/scene/sprites/SlicedSprite.h"

#include "src/scene/sprites/TileSlicedGeom.h"

namespace scene {

void SlicedSprite::SetIsTiled(bool tiled) {
  if (tiled == isTiled_) return;
  isTiled_ = tiled;
  Build();
}

void SlicedSprite::SetIsFit(bool fit) {
  if (fit == isFit_) return;
  isFit_ = fit;
  Build();
}

void SlicedSprite::Build() {
  engine::MeshRenderer* m = mesh_.get();
  if (!m) return;
  m->Clear();
  if (!definition_) return;
  const SpriteDefinition& d = *definition_;
  const engine::Vec2 bl{borderLeft, borderBottom}, tr{borderRight, borderTop};
  int vertices = TileSlicedGeom::kStretchedVertices, indices = TileSlicedGeom::kStretchedIndices;
  if (isTiled_) TileSlicedGeom::GetTileSlicedSpriteGeomDesc(vertices, indices, d, dimensions, bl, tr);
  m->vertices.resize(vertices);
  m->uv.resize(vertices);
  m->triangles.resize(indices);
  if (isTiled_) {
    TileSlicedGeom::SetTileSlicedSpriteIndices(m->triangles, 0, 0, d, dimensions, bl, tr);
  } else {
    for (int q = 0; 6 * q < indices; ++q)
      for (int k = 0; k < 6; ++k) m->triangles[6 * q + k] = d.indices[k] + 4 * q;
  }
  engine::Vec3 center, extents;
  if (isTiled_)
    TileSlicedGeom::SetTileSlicedSpriteGeom(m->vertices, m->uv, center, extents, d, scale_, dimensions, bl, tr, anchor,
                                            colliderOffsetZ, colliderExtentZ, isFit_);
  else
    TileSlicedGeom::SetStretchedSlicedSpriteGeom(m->vertices, m->uv, center, extents, d, scale_, dimensions, bl, tr,
                                                 anchor, colliderOffsetZ, colliderExtentZ);
  UpdateColors();
  UpdateMaterial();
  SetBounds(center, extents);
}

}  // namespace scene
