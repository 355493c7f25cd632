/*
 * Computes a mesh's bounding box from its vertices and joins meshes into one.
 */
#include "src/foundation/toolkit/Mesh.h"

#include <algorithm>

namespace TLCommon {

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  // Starting from a real vertex keeps the origin out of the box.
  engine::Vec3 lo = vertices[0], hi = vertices[0];
  for (const auto& v : vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  bounds.center = (lo + hi) * 0.5f;
  bounds.size = hi - lo;
}

void Mesh::Append(const Mesh& other) {
  // Taken before the insert: with 10 vertices here, index 2 becomes 12. Bounds are left as they
  // were.
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  uv.insert(uv.end(), other.uv.begin(), other.uv.end());
  for (int t : other.triangles) triangles.push_back(base + t);
}

}  // namespace TLCommon
