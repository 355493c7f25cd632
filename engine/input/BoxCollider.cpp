#include "engine/input/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/input/ColliderRegistry.h"

namespace engine {

void BoxCollider::Awake() {
  if (App* app = App::TryCurrent()) app->Service<ColliderRegistry>().Add(this);
}

bool BoxCollider::ContainsXY(Vec2 world) const {
  Affine2D m = transform().LocalToWorld();
  // A collapsed transform (scale 0 on an axis) covers no area.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  Vec3 local = m.Inverse().Apply(Vec3(world.x, world.y, 0));
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
  float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  return std::fabs(local.x - center.x) <= hx && std::fabs(local.y - center.y) <= hy;
}

float BoxCollider::nearZ() const {
  Affine2D m = transform().LocalToWorld();
  float c = m.Apply(center).z, h = std::fabs(size.z * m.sz) * 0.5f;
  return c - h;
}

float BoxCollider::farZ() const {
  Affine2D m = transform().LocalToWorld();
  float c = m.Apply(center).z, h = std::fabs(size.z * m.sz) * 0.5f;
  return c + h;
}

Rect BoxCollider::WorldBounds() const {
  Affine2D m = transform().LocalToWorld();
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  Vec3 corners[4] = {{center.x - hx, center.y - hy, 0}, {center.x + hx, center.y - hy, 0},
                     {center.x - hx, center.y + hy, 0}, {center.x + hx, center.y + hy, 0}};
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (Vec3 c : corners) {
    Vec3 w = m.Apply(c);
    x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
