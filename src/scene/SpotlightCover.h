#pragma once
// The spotlight's cover with its hole cut out: every frame while the spotlight shows, the
// cover's mesh becomes the ring between the hole's rim (the spot's outline, or a circle
// round the custom spot's picture) and a rim far outside the view, so the scene shows
// through the hole on every back end.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace scene {

class SpotlightCover : public engine::Component {
 public:
  void LateUpdate() override { Rebuild(); }
  void Rebuild();

  // The hole's rim in world space, in order round its centre; empty without a spot.
  static std::vector<engine::Vec3> HoleRim(engine::Object* spot, engine::Vec3& center);
};

}  // namespace scene
