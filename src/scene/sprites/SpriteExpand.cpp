#include "src/scene/sprites/SpriteExpand.h"

#include <cmath>

#include "engine/core/Object.h"

namespace scene {

using engine::Vec2;
using engine::Vec3;

namespace {
// A zero scale shows nothing anyway; dividing by it would only fill the mesh with
// infinities.
float Divisor(float s) { return std::fabs(s) > 1e-6f ? std::fabs(s) : 1.0f; }
Vec2 LerpV(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
}  // namespace

void SpriteExpand::Init() {
  mesh_ = GetComponent<engine::MeshRenderer>();
  sprite_ = GetComponent<BaseSprite>();
  engine::MeshRenderer* m = mesh_.get();
  if (!m || m->vertices.size() < 4 || m->uv.size() < 4) {
    mesh_.reset();  // no plain quad to expand
    return;
  }
  for (int k = 0; k < 4; ++k) {
    vertices_[k] = m->vertices[k];
    uvs_[k] = m->uv[k];
  }
  progressVertices_.assign(16, Vec3{});
  progressUvs_.assign(16, Vec2{});
  progressTriangles_.assign(54, 0);
  progressColors_.assign(16, engine::Color::white());
  const BaseSprite* s = sprite_.get();
  flipTextureY_ = s && s->definition() && s->definition()->rotated();
  Commit();
}

void SpriteExpand::Commit() {
  engine::MeshRenderer* m = mesh_.get();
  if (!m) return;
  const auto& V = vertices_;
  const engine::Rect mr = marginRate, r = uvRate;
  const Vec3 ls = transform().localScale();
  const float sx = Divisor(ls.x), sy = Divisor(ls.y);
  const float right = 1 - (mr.x + mr.width), top = 1 - (mr.y + mr.height);

  auto& P = progressVertices_;
  P[0] = V[0];
  P[3] = V[1];
  P[12] = V[2];
  P[15] = V[3];
  P[1] = V[0] + (V[1] - V[0]) * (mr.x / sx);
  P[2] = V[1] + (V[0] - V[1]) * (right / sx);
  P[13] = V[2] + (V[3] - V[2]) * (mr.x / sx);
  P[14] = V[3] + (V[2] - V[3]) * (right / sx);
  P[4] = V[0] + (V[2] - V[0]) * (mr.y / sy);
  P[8] = V[2] + (V[0] - V[2]) * (top / sy);
  P[7] = V[1] + (V[3] - V[1]) * (mr.y / sy);
  P[11] = V[3] + (V[1] - V[3]) * (top / sy);
  P[5] = {P[1].x, P[4].y, 0};
  P[6] = {P[2].x, P[4].y, 0};
  P[9] = {P[1].x, P[8].y, 0};
  P[10] = {P[2].x, P[8].y, 0};

  // The texture rectangle narrowed to uvRate (bilinear, so either axis may go first).
  const Vec2 a0 = LerpV(uvs_[0], uvs_[1], r.x), a1 = LerpV(uvs_[0], uvs_[1], r.x + r.width);
  const Vec2 a2 = LerpV(uvs_[2], uvs_[3], r.x), a3 = LerpV(uvs_[2], uvs_[3], r.x + r.width);
  const Vec2 U[4] = {LerpV(a0, a2, r.y), LerpV(a1, a3, r.y), LerpV(a0, a2, r.y + r.height),
                     LerpV(a1, a3, r.y + r.height)};

  auto& Q = progressUvs_;
  Q[0] = U[0];
  Q[3] = U[1];
  Q[12] = U[2];
  Q[15] = U[3];
  Q[1] = LerpV(U[0], U[1], mr.x);
  Q[2] = LerpV(U[1], U[0], right);
  Q[13] = LerpV(U[2], U[3], mr.x);
  Q[14] = LerpV(U[3], U[2], right);
  Q[4] = LerpV(U[0], U[2], mr.y);
  Q[8] = LerpV(U[2], U[0], top);
  Q[7] = LerpV(U[1], U[3], mr.y);
  Q[11] = LerpV(U[3], U[1], top);
  if (!flipTextureY_) {
    Q[5] = {Q[1].x, Q[4].y};
    Q[6] = {Q[2].x, Q[4].y};
    Q[9] = {Q[1].x, Q[8].y};
    Q[10] = {Q[2].x, Q[8].y};
  } else {
    Q[5] = {Q[4].x, Q[1].y};
    Q[6] = {Q[4].x, Q[2].y};
    Q[9] = {Q[8].x, Q[1].y};
    Q[10] = {Q[8].x, Q[2].y};
  }

  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const int b = 4 * row + col, at = 18 * row + 6 * col;
      const int quad[6] = {b, b + 4, b + 5, b, b + 5, b + 1};
      for (int k = 0; k < 6; ++k) progressTriangles_[at + k] = quad[k];
    }

  if (const BaseSprite* s = sprite_.get()) progressColors_.assign(16, s->color());

  m->vertices = progressVertices_;
  m->uv = progressUvs_;
  m->colors = progressColors_;
  m->triangles = progressTriangles_;
}

}  // namespace scene
