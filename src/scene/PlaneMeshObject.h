#pragma once
// A textured quad over a rectangle, drawn by the MeshRenderer on the same object.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace scene {

class PlaneMeshObject : public engine::Component {
 public:
  engine::Rect region{-1, -1, 2, 2};
  engine::Rect uv{0, 0, 1, 1};
  engine::Vec3 scale{1, 1, 1};
  // Corner colours; used only when exactly four are set.
  std::optional<std::vector<engine::Color>> colors;

  void Start() override;
  // Rebuilds the mesh into the object's MeshRenderer (one is added when missing).
  void BuildMesh();

  // The first corner colour, or opaque white when none are set.
  engine::Color color() const;
  // Recolours every corner and rebuilds; nothing when no colours are set or the colour
  // is (nearly) the same.
  void SetColor(engine::Color c);
};

// Whether two colours are the same to the eye: summed squared differences below 1e-10.
bool NearlySameColor(engine::Color a, engine::Color b);

}  // namespace scene
