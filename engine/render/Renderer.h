#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Base of everything a camera draws. Draw order inside a camera: larger world z first
// (smaller z is nearer and covers), then ascending sortingOrder, then creation order.
class Renderer : public Component {
 public:
  int sortingOrder = 0;

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }

  // Registers the renderer with the App; a subclass that overrides Awake calls this too.
  void Awake() override;

 protected:
  Color color_ = Color::white();
};

}  // namespace engine
