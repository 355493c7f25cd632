#pragma once
// The world-space box of an interface rectangle, from its four world corners
// (bottom-left, top-left, top-right, bottom-right).
#include <array>

#include "engine/core/Math.h"

namespace SvcModule::Utility {

// An axis-aligned box by centre and half-size.
struct Bounds {
  engine::Vec3 center;
  engine::Vec3 extents;
  engine::Vec3 size() const { return extents * 2.0f; }
};

class LayoutRectExtension {
 public:
  // Centre: midpoint of bottom-left and top-right in x and y (z 0); half-size: half
  // their difference (z 0).
  static Bounds GetBounds(const std::array<engine::Vec3, 4>& worldCorners) {
    const engine::Vec3& bl = worldCorners[0];
    const engine::Vec3& tr = worldCorners[2];
    return {{(bl.x + tr.x) * 0.5f, (bl.y + tr.y) * 0.5f, 0}, {(tr.x - bl.x) * 0.5f, (tr.y - bl.y) * 0.5f, 0}};
  }
};

}  // namespace SvcModule::Utility
