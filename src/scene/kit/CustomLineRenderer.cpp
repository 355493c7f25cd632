#include "src/scene/kit/CustomLineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace scene {

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kTiny = 0.00001f;

Vec3 UnitOrZero(Vec3 v) {
  const float length = v.Length();
  return length > kTiny ? v / length : Vec3{};
}
}  // namespace

void CustomLineRenderer::Awake() {
  m_Mesh = GetComponent<engine::MeshRenderer>();
  if (!m_Mesh) m_Mesh = gameObject()->AddComponent<engine::MeshRenderer>();
}

void CustomLineRenderer::SetVertexCount(int aCount) {
  const int n = std::clamp(aCount, 0, kMaxPoints);
  m_Points.resize(n);
  // Each segment between points i and i + 1 is the quad of vertices 2i .. 2i + 3, cut
  // into two triangles.
  m_Indices.clear();
  for (int i = 0; i + 1 < n; ++i) {
    const int v = 2 * i;
    m_Indices.insert(m_Indices.end(), {v, v + 2, v + 1, v + 1, v + 2, v + 3});
  }
  if (engine::MeshRenderer* m = m_Mesh.get()) {
    m->Clear();
    m->vertices.assign(2 * n, Vec3{});
    m->uv.assign(2 * n, Vec2{});
    m->triangles = m_Indices;
  }
  isDirty_ = true;
}

void CustomLineRenderer::SetPosition(int aIndex, Vec3 aPosition) {
  if (aIndex < 0 || aIndex >= static_cast<int>(m_Points.size())) return;
  m_Points[aIndex].position = aPosition;
  isDirty_ = true;
}

void CustomLineRenderer::SetWidth(int aIndex, float aWidth) {
  if (aIndex < 0 || aIndex >= static_cast<int>(m_Points.size())) return;
  m_Points[aIndex].width = aWidth;
  isDirty_ = true;
}

void CustomLineRenderer::SetWidth(float aStartWidth, float aEndWidth) {
  const int n = static_cast<int>(m_Points.size());
  for (int i = 0; i < n; ++i) {
    const float t = n > 1 ? engine::Clamp01(static_cast<float>(i) / (n - 1)) : 0;
    m_Points[i].width = aStartWidth + (aEndWidth - aStartWidth) * t;
  }
  isDirty_ = true;
}

void CustomLineRenderer::SetScale(float s) {
  scale = s;
  isDirty_ = true;
}

void CustomLineRenderer::Rebuild() {
  engine::MeshRenderer* m = m_Mesh.get();
  if (!isDirty_ || !m) return;
  const int n = static_cast<int>(m_Points.size());
  float total = 0;
  if (n > 0) m_Points[0].dist = 0;
  for (int i = 1; i < n; ++i) {
    total += Vec3::Distance(m_Points[i - 1].position, m_Points[i].position);
    m_Points[i].dist = total;
  }
  // Whole repeats of the texture over the line's length; a line of no length has none.
  const float repeats = std::floor(total + 0.5f) * scale;
  for (auto& p : m_Points) p.dist = total > 0 ? repeats * p.dist / total : 0;

  m->vertices.assign(2 * n, Vec3{});
  m->uv.assign(2 * n, Vec2{});
  Vec3 previousSide{};
  for (int i = 0; i + 1 < n; ++i) {
    const CustomLineVertex& a = m_Points[i];
    const CustomLineVertex& b = m_Points[i + 1];
    const Vec3 d = b.position - a.position;
    const Vec3 side = d.Length() > kTiny ? UnitOrZero({-d.y, d.x, 0}) : Vec3{};
    const Vec3 joint = UnitOrZero(previousSide + side);
    m->vertices[2 * i] = a.position - joint * (a.width / 2);
    m->vertices[2 * i + 1] = a.position + joint * (a.width / 2);
    m->uv[2 * i] = {a.dist, 0};
    m->uv[2 * i + 1] = {a.dist, 1};
    if (i + 2 == n) {
      m->vertices[2 * i + 2] = b.position - side * (b.width / 2);
      m->vertices[2 * i + 3] = b.position + side * (b.width / 2);
      m->uv[2 * i + 2] = {b.dist, 0};
      m->uv[2 * i + 3] = {b.dist, 1};
    }
    previousSide = side;
  }
  m->triangles = m_Indices;
  isDirty_ = false;
}

}  // namespace scene
