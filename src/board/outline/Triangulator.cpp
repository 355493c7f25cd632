/*
 * Cuts a simple polygon into triangles by clipping ears. Triangulate keeps the remaining corners
 * as a list of point indices, asks Snip whether three neighbours form an ear, and drops the middle
 * one when they do, so n points give n - 2 triangles.
 */
#include "src/board/outline/Triangulator.h"

#include <algorithm>
#include <limits>

namespace board {

using engine::Vec2;

std::vector<int32_t> Triangulator::Triangulate() const {
  std::vector<int32_t> indices;
  const int n = static_cast<int>(m_points.size());
  if (n < 3) return indices;

  std::vector<int> V(n);
  const bool counterClockwise = Area() > 0;
  // Snip accepts only left turns as ears, so a clockwise outline is walked backwards.
  for (int i = 0; i < n; ++i) V[i] = counterClockwise ? i : (n - 1) - i;

  int nv = n;
  int count = 2 * nv;  // tries left before the polygon counts as broken
  for (int v = nv - 1; nv > 2;) {
    if ((count--) <= 0) return indices;
    int u = v;
    if (nv <= u) u = 0;
    v = u + 1;
    if (nv <= v) v = 0;
    int w = v + 1;
    if (nv <= w) w = 0;
    if (Snip(u, v, w, nv, V)) {
      indices.push_back(V[u]);
      indices.push_back(V[v]);
      indices.push_back(V[w]);
      V.erase(V.begin() + v);
      --nv;
      count = 2 * nv;
    }
  }
  // Makes the triangles clockwise: for a counter-clockwise square, 3 0 1 1 2 3 becomes 3 2 1 1 0
  // 3.
  std::reverse(indices.begin(), indices.end());
  return indices;
}

float Triangulator::Area() const {
  const int n = static_cast<int>(m_points.size());
  float a = 0;
  // A unit square taken counter-clockwise sums to 2, giving area 1; clockwise it gives -1.
  for (int p = n - 1, q = 0; q < n; p = q++) a += m_points[p].x * m_points[q].y - m_points[q].x * m_points[p].y;
  return a * 0.5f;
}

bool Triangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
  const Vec2 A = m_points[V[u]], B = m_points[V[v]], C = m_points[V[w]];
  // Collinear or reflex: not an ear.
  if (std::numeric_limits<float>::denorm_min() > (B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x)) return false;
  for (int p = 0; p < n; ++p) {
    if (p == u || p == v || p == w) continue;
    if (InsideTriangle(A, B, C, m_points[V[p]])) return false;
  }
  return true;
}

bool Triangulator::InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P) {
  const float ax = C.x - B.x, ay = C.y - B.y;
  const float bx = A.x - C.x, by = A.y - C.y;
  const float cx = B.x - A.x, cy = B.y - A.y;
  const float apx = P.x - A.x, apy = P.y - A.y;
  const float bpx = P.x - B.x, bpy = P.y - B.y;
  const float cpx = P.x - C.x, cpy = P.y - C.y;
  const float aCrossBp = ax * bpy - ay * bpx;
  const float cCrossAp = cx * apy - cy * apx;
  const float bCrossCp = bx * cpy - by * cpx;
  // Points on an edge count as inside. A, B, C must run counter-clockwise, which Snip checks
  // before it calls.
  return aCrossBp >= 0 && bCrossCp >= 0 && cCrossAp >= 0;
}

}  // namespace board
