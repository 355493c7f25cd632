#include "src/scene/PlaneMeshObject.h"

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace scene {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

bool NearlySameColor(Color a, Color b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void PlaneMeshObject::Start() { BuildMesh(); }

void PlaneMeshObject::BuildMesh() {
  auto* mesh = GetComponent<engine::MeshRenderer>();
  if (!mesh) mesh = gameObject()->AddComponent<engine::MeshRenderer>();
  float rx = region.x * scale.x, ry = region.y * scale.y;
  float rw = (region.x + region.width) * scale.x, rh = (region.y + region.height) * scale.y;
  mesh->Clear();
  mesh->vertices = {Vec3(rx, ry, 0), Vec3(rx, rh, 0), Vec3(rw, ry, 0), Vec3(rw, rh, 0)};
  mesh->uv = {Vec2(uv.x, uv.y), Vec2(uv.x, uv.y + uv.height), Vec2(uv.x + uv.width, uv.y),
              Vec2(uv.x + uv.width, uv.y + uv.height)};
  mesh->triangles = {0, 1, 3, 0, 3, 2};
  if (colors && colors->size() == 4) mesh->colors = *colors;
}

Color PlaneMeshObject::color() const {
  if (!colors || colors->empty()) return Color::white();
  return colors->front();
}

void PlaneMeshObject::SetColor(Color c) {
  if (!colors || NearlySameColor(color(), c)) return;
  for (Color& entry : *colors) entry = c;
  BuildMesh();
}

}  // namespace scene
