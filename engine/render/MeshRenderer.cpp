#include "engine/render/MeshRenderer.h"

namespace engine {

int MeshRenderer::ValidTriangleCount() const {
  int n = 0, count = static_cast<int>(vertices.size());
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    bool ok = true;
    for (size_t k = 0; k < 3; ++k) ok = ok && triangles[i + k] >= 0 && triangles[i + k] < count;
    n += ok;
  }
  return n;
}

}  // namespace engine
