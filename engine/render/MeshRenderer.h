#pragma once
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Triangles in the object's local space, optionally textured with a sprite of a
// collection. Texture coordinates repeat outside 0..1, and `textureOffset` scrolls them
// (a moving dashed outline).
class MeshRenderer : public Renderer {
 public:
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;          // one per vertex, or empty
  std::vector<Color> colors;     // one per vertex, or empty (white)
  std::vector<int> triangles;    // three vertex indices per triangle
  std::string collection;        // texture: a sprite by name; empty: untextured
  std::string texture;
  Vec2 textureOffset{0, 0};
  Vec2 textureScale{1, 1};

  void Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
  }
  // Whole triangles whose indices all name a vertex; the rest are not drawn.
  int ValidTriangleCount() const;
};

}  // namespace engine
