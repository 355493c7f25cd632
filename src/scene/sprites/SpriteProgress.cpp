#include "src/scene/sprites/SpriteProgress.h"

#include "engine/core/Object.h"
#include "src/scene/sprites/BaseSprite.h"

namespace scene {

void SpriteProgress::Start() {
  mesh_ = GetComponent<engine::MeshRenderer>();
  if (engine::MeshRenderer* m = mesh_.get()) {
    vertices_ = m->vertices;
    uvs_ = m->uv;
    uvs_.resize(vertices_.size());
  }
  const BaseSprite* s = GetComponent<BaseSprite>();
  flipTextureY_ = s && s->definition() && s->definition()->rotated();
  progressVertices_ = vertices_;
  progressUvs_ = uvs_;
  Commit();
}

void SpriteProgress::Commit() {
  engine::MeshRenderer* m = mesh_.get();
  if (max == min || !m) return;
  progressVertices_ = vertices_;
  progressUvs_ = uvs_;
  const float t = engine::Clamp01((value - min) / (max - min));
  auto& v = progressVertices_;
  auto& uv = progressUvs_;
  // The texture axis that runs along the cut: u across unless the sprite is turned.
  auto along = [&](engine::Vec2& p, bool acrossCut) -> float& { return acrossCut != flipTextureY_ ? p.x : p.y; };
  for (size_t q = 0; q + 4 <= v.size(); q += 4) {
    if (eStyle == eSTYLE::eLANDSCAPE) {
      v[q + 1].x = engine::Lerp(v[q].x, v[q + 1].x, t);
      v[q + 3].x = engine::Lerp(v[q + 2].x, v[q + 3].x, t);
      along(uv[q + 1], true) = engine::Lerp(along(uv[q], true), along(uv[q + 1], true), t);
      along(uv[q + 3], true) = engine::Lerp(along(uv[q + 2], true), along(uv[q + 3], true), t);
    } else {
      v[q + 2].y = engine::Lerp(v[q].y, v[q + 2].y, t);
      v[q + 3].y = engine::Lerp(v[q + 1].y, v[q + 3].y, t);
      along(uv[q + 2], false) = engine::Lerp(along(uv[q], false), along(uv[q + 2], false), t);
      along(uv[q + 3], false) = engine::Lerp(along(uv[q + 1], false), along(uv[q + 3], false), t);
    }
  }
  m->vertices = progressVertices_;
  m->uv = progressUvs_;
}

}  // namespace scene
