#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Confines drawing to a rectangle: every renderer on this object or anywhere beneath it
// is seen only inside `rect`, given in this object's local units and turned into the
// world box that holds its four corners. Clips met further up the hierarchy intersect
// with it. Both back ends apply it as a scissor, so screenshots show what the window
// shows. A disabled clip, or one on an inactive object, confines nothing.
class ClipRect : public Component {
 public:
  Rect rect{-0.5f, -0.5f, 1, 1};  // lower-left corner, width, height; local units

  void Awake() override;  // registers the clip; an override calls ClipRect::Awake()
  Rect WorldRect() const;
};

// The overlap of two boxes; zero width or height when they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine
