#pragma once
// A triangle mesh as the tool kit builds it: what engine::MeshRenderer draws
// (copy vertices, uv and triangles into the renderer), plus its bounds.
#include <vector>

#include "engine/core/Math.h"

namespace TLCommon {

struct Bounds {
  engine::Vec3 center;
  engine::Vec3 size;
  engine::Vec3 min() const { return center - size * 0.5f; }
  engine::Vec3 max() const { return center + size * 0.5f; }
};

struct Mesh {
  std::vector<engine::Vec3> vertices;
  std::vector<engine::Vec2> uv;  // one per vertex
  std::vector<int> triangles;    // three vertex indices each
  Bounds bounds;

  void RecalculateBounds();
  // Appends `other`, moving its triangle indices past this mesh's vertices.
  void Append(const Mesh& other);
};

// Where a ribbon lies relative to its polyline.
enum class LineOffset { Centered = 0, Inner = 1, Outer = 2 };

}  // namespace TLCommon
