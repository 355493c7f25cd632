#pragma once
// A box that pointer rays can hit. `center` and `size` are in the object's local space;
// the box follows the object's transform (position, z rotation, scale). Rays run along
// the view axis, so a hit is a test in x/y and the box's depth only orders hits.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class BoxCollider : public Component {
 public:
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};

  void Awake() override;

  // True when the world point's x/y falls inside the box (edges included).
  bool ContainsXY(Vec2 world) const;
  // World z of the box's face nearest the camera and of the far face.
  float nearZ() const;
  float farZ() const;
  // Axis-aligned world bounds of the box in x/y.
  Rect WorldBounds() const;
};

}  // namespace engine
