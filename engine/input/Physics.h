#pragma once
// Rays from a camera through a screen point onto box colliders.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class BoxCollider;
class Camera;
class Object;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vec3 point;           // where the ray enters the box (its near face)
  float distance = 0;   // from the camera along the view axis
  Object* gameObject() const;
};

class Physics {
 public:
  // The hit nearest the camera (smallest world z) among enabled colliders on active
  // objects whose layer is in `layerMask` and that lie ahead of the camera. Equally
  // near boxes: the one made later wins, as it is drawn over the other.
  static std::optional<RaycastHit> Raycast(const Camera& camera, Vec2 screenPx, uint32_t layerMask = ~0u);
  // Every such hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Camera& camera, Vec2 screenPx, uint32_t layerMask = ~0u);
};

}  // namespace engine
