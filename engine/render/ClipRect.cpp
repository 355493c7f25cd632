#include "engine/render/ClipRect.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void ClipRect::Awake() {
  if (auto* reg = RenderRegistry::Of(App::TryCurrent())) reg->Add(this);
}

Rect ClipRect::WorldRect() const {
  const Affine2D m = transform().LocalToWorld();
  const Vec3 corners[4] = {m.Apply({rect.x, rect.y, 0}), m.Apply({rect.xMax(), rect.y, 0}),
                           m.Apply({rect.x, rect.yMax(), 0}), m.Apply({rect.xMax(), rect.yMax(), 0})};
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vec3& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
