#include "engine/render/RendererBounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {

struct InstalledMeasurer {
  TextMeasurer measure;
  const void* owner = nullptr;
};

InstalledMeasurer& Measurer() {
  static InstalledMeasurer installed;
  return installed;
}

bool Wide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60);
}

Vec2 EstimateText(const TextMesh& t) {
  float widest = 0, line = 0;
  int lines = 1;
  const float wrap = t.wrapWidth > 0 ? t.wrapWidth : 0;
  for (char32_t c : utf8::Decode(t.text)) {
    if (c == U'\n') {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
      continue;
    }
    const float w = t.size * (Wide(c) ? 1.0f : 0.55f);
    if (wrap > 0 && line + w > wrap && line > 0) {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
    }
    line += w;
  }
  widest = std::max(widest, line);
  return {widest, t.size * (1 + (lines - 1) * t.lineSpacing)};
}

// Grows `box` by the local rectangle [lo, hi] carried through `m`.
void AddRect(const Affine2D& m, Vec2 lo, Vec2 hi, float z, bool& any, WorldBox& box) {
  const Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}};
  for (Vec2 c : corners) {
    Vec3 w = m.Apply({c.x, c.y, z});
    if (!any) {
      box = {w, w};
      any = true;
      continue;
    }
    box.min = {std::min(box.min.x, w.x), std::min(box.min.y, w.y), std::min(box.min.z, w.z)};
    box.max = {std::max(box.max.x, w.x), std::max(box.max.y, w.y), std::max(box.max.z, w.z)};
  }
}

bool SpriteBounds(const Affine2D& m, const std::string& collection, const std::string& name, Vec2 size, Vec2 anchor,
                  WorldBox& box) {
  Vec2 world = size;
  if (!(size.x > 0 && size.y > 0)) {
    auto found = SpriteLibrary::Current().Find(collection, name);
    if (!found) return false;
    SpriteRenderer shape;  // geometry only; never attached to an object
    shape.size = size;
    world = SpriteWorldSize(shape, *found.sprite, found.collection->pixelsPerUnit());
  }
  if (!(world.x > 0 && world.y > 0)) return false;
  bool any = false;
  Vec2 lo{-anchor.x * world.x, -anchor.y * world.y};
  AddRect(m, lo, {lo.x + world.x, lo.y + world.y}, 0, any, box);
  return any;
}

}  // namespace

void SetTextMeasurer(TextMeasurer measurer, const void* owner) { Measurer() = {std::move(measurer), owner}; }

void ClearTextMeasurer(const void* owner) {
  if (Measurer().owner == owner) Measurer() = {};
}

Vec2 MeasureText(const TextMesh& text) { return Measurer().measure ? Measurer().measure(text) : EstimateText(text); }

bool RendererWorldBounds(const Renderer& r, WorldBox& box) {
  const Affine2D m = r.transform().LocalToWorld();
  if (auto* s = dynamic_cast<const SpriteRenderer*>(&r)) {
    if (s->spriteName.empty()) return false;
    return SpriteBounds(m, s->collection, s->spriteName, s->size, s->anchor, box);
  }
  if (auto* k = dynamic_cast<const SkeletonAnimation*>(&r)) {
    if (k->spriteName.empty()) return false;
    return SpriteBounds(m, k->collection, k->spriteName, k->size, {0.5f, 0.5f}, box);
  }
  if (auto* t = dynamic_cast<const TextMesh*>(&r)) {
    if (t->text.empty() || t->size <= 0) return false;
    const Vec2 size = MeasureText(*t);
    const int a = static_cast<int>(t->anchor);
    const float x0 = t->offset.x + ((a % 3 == 0) ? 0 : (a % 3 == 1) ? -size.x / 2 : -size.x);
    const float y0 = t->offset.y + ((a / 3 == 0) ? -size.y : (a / 3 == 1) ? -size.y / 2 : 0);
    bool any = false;
    AddRect(m, {x0, y0}, {x0 + size.x, y0 + size.y}, 0, any, box);
    return any;
  }
  if (auto* mesh = dynamic_cast<const MeshRenderer*>(&r)) {
    bool any = false;
    for (const Vec3& v : mesh->vertices) AddRect(m, {v.x, v.y}, {v.x, v.y}, v.z, any, box);
    return any;
  }
  if (auto* e = dynamic_cast<const ParticleEmitter*>(&r)) {
    bool any = false;
    for (const auto& p : e->particles()) {
      const float h = p.size * 0.5f;
      AddRect(Affine2D{}, {p.position.x - h, p.position.y - h}, {p.position.x + h, p.position.y + h}, p.position.z,
              any, box);
    }
    return any;
  }
  return false;
}

}  // namespace engine
