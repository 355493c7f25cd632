#include "src/scene/PlaneRoundSpotObject.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "src/scene/PlaneMeshObject.h"

namespace scene {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

void PlaneRoundSpotObject::Start() { BuildMesh(); }

Vec3 PlaneRoundSpotObject::RimPoint(int i, int n, float r) {
  const float a = (i + 0.5f) * 2 * engine::kPi / static_cast<float>(n);
  return Vec3(std::sin(a) * r, std::cos(a) * r, 0);
}

void PlaneRoundSpotObject::BuildMesh() {
  auto* mesh = GetComponent<engine::MeshRenderer>();
  if (!mesh) mesh = gameObject()->AddComponent<engine::MeshRenderer>();
  mesh->Clear();
  const int n = divideCount > 0 ? divideCount : 0;
  auto rim = [n](int i, float r) { return RimPoint(i, n, r); };
  if (innerRadius > 0) {
    for (int i = 0; i < n; ++i) {
      mesh->vertices.push_back(rim(i, innerRadius));
      mesh->vertices.push_back(rim(i, outerRadius));
      mesh->colors.push_back(innerColor);
      mesh->colors.push_back(outerColor);
    }
    for (int i = 0; i < n; ++i) {
      int in = 2 * i, out = 2 * i + 1;
      bool last = i == n - 1;
      int nextOut = last ? 1 : 2 * i + 3, nextIn = last ? 0 : 2 * i + 2;
      mesh->triangles.insert(mesh->triangles.end(), {in, out, nextOut, in, nextOut, nextIn});
    }
  } else if (n > 0) {
    for (int i = 0; i < n; ++i) {
      mesh->vertices.push_back(rim(i, outerRadius));
      mesh->colors.push_back(outerColor);
    }
    mesh->vertices.push_back(Vec3(0, 0, 0));
    mesh->colors.push_back(innerColor);
    for (int i = 0; i < n; ++i) mesh->triangles.insert(mesh->triangles.end(), {n, i, i == n - 1 ? 0 : i + 1});
  }
  mesh->uv.assign(mesh->vertices.size(), Vec2(0, 0));
}

void PlaneRoundSpotObject::SetColor(Color c) {
  if (NearlySameColor(innerColor, c)) return;
  innerColor = outerColor = c;
  BuildMesh();
}

void PlaneRoundSpotObject::SetColorOuterBlur(Color c) {
  if (NearlySameColor(innerColor, c)) return;
  innerColor = c;
  outerColor = Color(c.r, c.g, c.b, 0);
  BuildMesh();
}

}  // namespace scene
