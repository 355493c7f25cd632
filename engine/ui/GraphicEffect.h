#pragma once
// Base of what changes how the graphic on the same object is drawn (a shadow). The
// interface pass calls it right before the graphic, with the next free draw order.
#include "engine/core/Component.h"

namespace engine::ui {

class Graphic;

class GraphicEffect : public Component {
 public:
  // Draws its part for `graphic`, taking draw orders from `order` on.
  virtual void ModifyDrawing(Graphic& graphic, int& order) = 0;
  // The graphic was shown or hidden: what the effect draws follows.
  virtual void GraphicVisibilityChanged() {}
};

}  // namespace engine::ui
