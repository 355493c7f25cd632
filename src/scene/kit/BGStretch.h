#pragma once
// Scales a background to cover the camera's view, keeping the proportions of its
// material's main texture and letting the longer side overflow.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace scene {

class BGStretch : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;

  void Start() override { StretchScale(); }
  void StretchScale();
};

}  // namespace scene
