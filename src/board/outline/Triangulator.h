#pragma once
// Ear clipping of a simple polygon given as 2D points in order (either winding).
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace board {

class Triangulator {
 public:
  explicit Triangulator(std::vector<engine::Vec2> points) : m_points(std::move(points)) {}

  // Vertex indices, three per triangle. A polygon the clipping cannot finish (it touches
  // itself) gives the triangles found before it gave up.
  std::vector<int32_t> Triangulate() const;

 private:
  // Signed: positive for counter-clockwise points.
  float Area() const;
  bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
  // P inside or on the triangle ABC (counter-clockwise).
  static bool InsideTriangle(engine::Vec2 A, engine::Vec2 B, engine::Vec2 C, engine::Vec2 P);

  std::vector<engine::Vec2> m_points;
};

}  // namespace board
